#include "PictureBox.h"

#include "ImageSurface.h"
#include "QtConversions.h"
#include "WindowLook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

// The box's drawing area, fitted to the box again whenever it is cleared, in case the
// screen's device-pixel ratio has changed.
class PictureBox::Surface final : public ImageSurface {
public:
    Surface(PictureBox& box, const QColor& background)
        : ImageSurface(background, box.font(), [&box] { box.update(); })
        , m_box(box)
    {
    }

    void clearSurface() override
    {
        m_box.fitToBox();
        ImageSurface::clearSurface();
    }

    void setDescription(std::string_view text) override
    {
        m_box.setAccessibleDescription(fromUtf8(text));
    }

private:
    PictureBox& m_box;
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
    return m_surface->image();
}

// Drawing stays in the coordinates of the original size; the image's ratio scales it to
// the box as it now is.
void PictureBox::fitToBox()
{
    const qreal screenRatio = devicePixelRatioF();
    m_surface->setForeground(palette().color(QPalette::WindowText));
    m_surface->fit(contentsRect().size() * screenRatio, screenRatio * m_scale);
}

void PictureBox::setScale(qreal scale)
{
    m_scale = scale;
    setLineWidth(static_cast<int>(std::lround(pictureBorderPixels * scale)));
    fitToBox();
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
    fitToBox();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // Device pixel for device pixel, whatever the scale.
    const QImage& image = m_surface->image();
    painter.drawImage(
        QRectF(contentsRect().topLeft(), QSizeF(image.size()) / devicePixelRatioF()), image);
    // Keyboard users see where the focus is; the mark lies on the frame, not the graph.
    if (hasFocus()) {
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
