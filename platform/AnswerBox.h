#pragma once

#include <QPlainTextEdit>

#include <memory>

class QInputMethodEvent;
class QKeyEvent;
class QMimeData;
class QPaintEvent;
class QTextBlock;
class TextBox;
struct FittedInsertion;

// A multi-line answer box without scroll bars, where Tab moves the focus on rather than
// typing a tab. The program writes to it, reads what the student typed and marks lines
// only through its TextBox. A marked line has a light green or light red background and a
// tick or a cross at its right end, and shows its note as a tooltip; the marks go at the first
// change of the text. Whatever the program writes, the student's last typed text stays one undo
// away; Ctrl+Y redoes as Ctrl+Shift+Z does. A box takes only what fits in its room (see
// AnswerBoxRoom.h); what does not fit is left out, and the box says so.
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
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where a line lies in the viewport.
    QRectF lineArea(const QTextBlock& block) const;
    // The part of `text` that fits in place of the selection.
    FittedInsertion fitted(const QString& text) const;
    void sayTextWasCut();

    class Writer;
    std::unique_ptr<Writer> m_writer;
};
