#include "PictureBox.h"

#include "DrawingSurface.h"
#include "Twips.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

QColor toQColor(Rgb colour)
{
    return {colour.red, colour.green, colour.blue};
}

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
    Surface(PictureBox& box, const QColor& background)
        : m_box(box)
        , m_background(background)
    {
    }

    const QImage& finishedImage()
    {
        finishPainting();
        return m_image;
    }

    // A new, blank image when the box's drawing area or device-pixel ratio has changed.
    void fitToBox()
    {
        const qreal ratio = m_box.devicePixelRatioF();
        const QSize size = m_box.contentsRect().size() * ratio;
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
            Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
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
            m_painter.setFont(m_box.font());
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
    QImage m_image;
    QPainter m_painter; // after the image, so it is finished before the image goes
    QPointF m_current;
};

PictureBox::PictureBox(const QColor& background, QWidget* parent)
    : QFrame(parent)
    , m_surface(std::make_unique<Surface>(*this, background))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(borderWidth);
    setFocusPolicy(Qt::StrongFocus);
}

PictureBox::~PictureBox() = default;

DrawingSurface& PictureBox::surface()
{
    return *m_surface;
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
    painter.drawImage(contentsRect().topLeft(), m_surface->finishedImage());
    // Keyboard users see where the focus is; the mark lies on the frame, not the graph.
    if (hasFocus()) {
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
