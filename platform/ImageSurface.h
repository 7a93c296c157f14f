#pragma once

#include "DrawingSurface.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <functional>

// A drawing surface on an image, drawn as the window's picture box draws: in the
// coordinates of the picture's original size, which the image's device-pixel ratio
// scales, with every line covering whole pixels and text in the given font.
class ImageSurface : public DrawingSurface {
public:
    // `changed` is called whenever what the image shows is about to change.
    ImageSurface(const QColor& background, const QFont& font, std::function<void()> changed = {});
    ~ImageSurface() override;

    // A new, blank image when the size in device pixels or the ratio differs.
    void fit(QSize pixels, qreal devicePixelRatio);
    // What is drawn so far.
    const QImage& image();
    void setForeground(const QColor& colour) { m_foreground = colour; }

    void clearSurface() override;
    void drawLine(float x1, float y1, float x2, float y2, std::optional<Rgb> colour) override;
    void moveTo(float x, float y) override;
    void plotPoint(float x, float y, Rgb colour) override;
    void printAtCurrent(std::string_view text) override;

private:
    void erase();
    QPainter& activePainter();
    void finishPainting();

    QColor m_background;
    QColor m_foreground = Qt::black;
    QFont m_font;
    std::function<void()> m_changed;
    QImage m_image;
    QPainter m_painter; // after the image, so it is finished before the image goes
    QPointF m_current;
};
