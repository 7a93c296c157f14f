#include "ImageSurface.h"

#include "QtConversions.h"
#include "Twips.h"

#include <cmath>

namespace {

// The logical pixel that holds a point given in twips.
qreal toPixel(float twips)
{
    return std::floor(static_cast<qreal>(twips) / twipsPerPixel);
}

} // namespace

// Drawing operations share one painter, begun by the first of them and finished when
// the image is asked for or cleared: beginning a painter costs more than most lines do.
ImageSurface::ImageSurface(
    const QColor& background, const QFont& font, std::function<void()> changed)
    : m_background(background)
    , m_font(font)
    , m_changed(std::move(changed))
{
}

ImageSurface::~ImageSurface() = default;

void ImageSurface::fit(QSize pixels, qreal devicePixelRatio)
{
    if (m_image.size() == pixels && m_image.devicePixelRatio() == devicePixelRatio)
        return;
    finishPainting();
    m_image = QImage(pixels, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(devicePixelRatio);
    erase();
}

const QImage& ImageSurface::image()
{
    finishPainting();
    return m_image;
}

void ImageSurface::clearSurface()
{
    erase();
}

void ImageSurface::drawLine(float x1, float y1, float x2, float y2, std::optional<Rgb> colour)
{
    // Unscaled, Qt fills the pixel right of and below each point of a one-pixel line;
    // scaled, the pen is one logical pixel wide about the line, which must therefore
    // run through pixel centres. Either way every pixel is covered whole.
    const qreal shift = m_image.devicePixelRatio() == 1 ? 0 : 0.5;
    const QPointF toPixelCentre(shift, shift);
    const QPointF from(toPixel(x1), toPixel(y1));
    m_current = {toPixel(x2), toPixel(y2)};
    QPainter& painter = activePainter();
    painter.setPen(QPen(colour ? toQColor(*colour) : m_foreground, 1));
    painter.drawLine(from + toPixelCentre, m_current + toPixelCentre);
}

void ImageSurface::moveTo(float x, float y)
{
    m_current = {toPixel(x), toPixel(y)};
}

void ImageSurface::plotPoint(float x, float y, Rgb colour)
{
    m_current = {toPixel(x), toPixel(y)};
    activePainter().fillRect(QRectF(m_current, QSizeF(1, 1)), toQColor(colour));
}

void ImageSurface::printAtCurrent(std::string_view text)
{
    QPainter& painter = activePainter();
    painter.setPen(m_foreground);
    painter.drawText(QRectF(m_current, QSizeF(m_image.size()) / m_image.devicePixelRatio()),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, fromUtf8(text));
}

void ImageSurface::erase()
{
    finishPainting();
    m_image.fill(m_background);
    m_current = {};
    if (m_changed)
        m_changed();
}

QPainter& ImageSurface::activePainter()
{
    if (!m_painter.isActive()) {
        m_painter.begin(&m_image);
        m_painter.setFont(m_font);
        if (m_changed)
            m_changed();
    }
    return m_painter;
}

void ImageSurface::finishPainting()
{
    if (m_painter.isActive())
        m_painter.end();
}
