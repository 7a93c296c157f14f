#pragma once

#include <QPushButton>

// A push button whose caption wraps at word boundaries, so that a long caption fits a
// narrow button on two lines instead of being cut off. Enter presses it when it has the
// focus, as Space does; the window has no default button for Enter elsewhere.
class WrappingButton : public QPushButton {
    Q_OBJECT

public:
    explicit WrappingButton(const QString& caption, QWidget* parent = nullptr);

    // Where the caption is drawn, wrapped within the button's contents.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
