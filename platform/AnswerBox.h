#pragma once

#include <QPlainTextEdit>

#include <memory>

class QTextBlock;
class TextBox;

// A multi-line answer box without scroll bars, where Tab moves the focus on rather than
// typing a tab. The program writes to it, reads what the student typed and marks lines
// only through its TextBox. A marked line has a light green or light red background and
// shows its note as a tooltip; the marks go at the first change of the text.
class AnswerBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit AnswerBox(QWidget* parent = nullptr);
    ~AnswerBox() override;

    TextBox& textBox();
    // Scales the margin around the text against the original size (1); the font comes
    // from the window.
    void setScale(qreal scale);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    // Where a line lies in the viewport.
    QRectF lineArea(const QTextBlock& block) const;

    class Writer;
    std::unique_ptr<Writer> m_writer;
};
