#pragma once

#include <QPushButton>

// A push button whose caption wraps at word boundaries, so that a long caption fits a
// narrow button on two lines instead of being cut off.
class WrappingButton : public QPushButton {
    Q_OBJECT

public:
    explicit WrappingButton(const QString& caption, QWidget* parent = nullptr);

    // Where the caption is drawn, wrapped within the button's contents.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
