#include "PictureBox.h"

#include "DrawingSurface.h"
#include "QtConversions.h"
#include "Twips.h"
#include "WindowLook.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace {

// The logical pixel that holds a point given in twips.
qreal toPixel(float twips)
{
    return std::floor(static_cast<qreal>(twips) / twipsPerPixel);
}

} // namespace

// Drawing operations share one painter, begun by the first of them and finished when
// the box paints or is cleared: beginning a painter, like asking for a repaint, costs
// more than most lines do, and one repaint shows everything drawn before it.
class PictureBox::Surface final : public DrawingSurface {
public:
    // The font is the box's at its original size, as drawing is in those coordinates.
    Surface(PictureBox& box, const QColor& background)
        : m_box(box)
        , m_background(background)
        , m_font(box.font())
    {
    }

    const QImage& finishedImage()
    {
        finishPainting();
        return m_image;
    }

    // A new, blank image when the box's drawing area, its scale or the screen's
    // device-pixel ratio has changed. Drawing stays in the coordinates of the original
    // size; the image's ratio scales it to the box as it now is.
    void fitToBox()
    {
        const qreal screenRatio = m_box.devicePixelRatioF();
        const QSize size = m_box.contentsRect().size() * screenRatio;
        const qreal ratio = screenRatio * m_box.m_scale;
        if (m_image.size() == size && m_image.devicePixelRatio() == ratio)
            return;
        finishPainting();
        m_image = QImage(size, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(ratio);
        erase();
    }

    void clearSurface() override
    {
        fitToBox();
        erase();
    }

    void drawLine(float x1, float y1, float x2, float y2, std::optional<Rgb> colour) override
    {
        // Unscaled, Qt fills the pixel right of and below each point of a one-pixel line;
        // scaled, the pen is one logical pixel wide about the line, which must therefore
        // run through pixel centres. Either way every pixel is covered whole.
        const qreal shift = m_image.devicePixelRatio() == 1 ? 0 : 0.5;
        const QPointF toPixelCentre(shift, shift);
        const QPointF from(toPixel(x1), toPixel(y1));
        m_current = {toPixel(x2), toPixel(y2)};
        QPainter& painter = activePainter();
        painter.setPen(QPen(colour ? toQColor(*colour) : foreground(), 1));
        painter.drawLine(from + toPixelCentre, m_current + toPixelCentre);
    }

    void setDescription(std::string_view text) override
    {
        m_box.setAccessibleDescription(fromUtf8(text));
    }

    void plotPoint(float x, float y, Rgb colour) override
    {
        m_current = {toPixel(x), toPixel(y)};
        activePainter().fillRect(QRectF(m_current, QSizeF(1, 1)), toQColor(colour));
    }

    void printAtCurrent(std::string_view text) override
    {
        QPainter& painter = activePainter();
        painter.setPen(foreground());
        painter.drawText(QRectF(m_current, QSizeF(m_image.size()) / m_image.devicePixelRatio()),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, fromUtf8(text));
    }

private:
    void erase()
    {
        finishPainting();
        m_image.fill(m_background);
        m_current = {};
        m_box.update();
    }

    QPainter& activePainter()
    {
        if (!m_painter.isActive()) {
            m_painter.begin(&m_image);
            m_painter.setFont(m_font);
            m_box.update();
        }
        return m_painter;
    }

    void finishPainting()
    {
        if (m_painter.isActive())
            m_painter.end();
    }

    QColor foreground() const { return m_box.palette().color(QPalette::WindowText); }

    PictureBox& m_box;
    QColor m_background;
    QFont m_font;
    QImage m_image;
    QPainter m_painter; // after the image, so it is finished before the image goes
    QPointF m_current;
};

PictureBox::PictureBox(const QColor& background, QWidget* parent)
    : QFrame(parent)
    , m_surface(std::make_unique<Surface>(*this, background))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(pictureBorderPixels);
    setFocusPolicy(Qt::StrongFocus);
}

PictureBox::~PictureBox() = default;

DrawingSurface& PictureBox::surface()
{
    return *m_surface;
}

const QImage& PictureBox::image()
{
    return m_surface->finishedImage();
}

void PictureBox::setScale(qreal scale)
{
    m_scale = scale;
    setLineWidth(static_cast<int>(std::lround(pictureBorderPixels * scale)));
    m_surface->fitToBox();
}

// The Menu key and Shift+F10 open the context menu, as on other desktops.
void PictureBox::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier)
        || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        QContextMenuEvent menu(
            QContextMenuEvent::Keyboard, rect().center(), mapToGlobal(rect().center()));
        QApplication::sendEvent(this, &menu);
        return;
    }
    QFrame::keyPressEvent(event);
}

// The box keeps its place in the window, so this only happens when it is first laid out.
void PictureBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_surface->fitToBox();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // Device pixel for device pixel, whatever the scale.
    const QImage& image = m_surface->finishedImage();
    painter.drawImage(
        QRectF(contentsRect().topLeft(), QSizeF(image.size()) / devicePixelRatioF()), image);
    // Keyboard users see where the focus is; the mark lies on the frame, not the graph.
    if (hasFocus()) {
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
