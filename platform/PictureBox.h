#pragma once

#include <QFrame>

#include <memory>

class DrawingSurface;

// A sunken picture box whose drawing area is a DrawingSurface. The drawing is kept in an
// image at the screen's device-pixel ratio and painted from it on every paint event, so
// it survives covering, minimising and resizing and stays crisp on high-DPI screens.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    explicit PictureBox(const QColor& background, QWidget* parent = nullptr);
    ~PictureBox() override;

    DrawingSurface& surface();
    // What the drawing area shows, in device pixels.
    const QImage& image();
    // Scales the box's border and its drawing, which must then be drawn again, against
    // the original size (1).
    void setScale(qreal scale);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitToBox();

    class Surface;
    qreal m_scale = 1;
    std::unique_ptr<Surface> m_surface;
};
