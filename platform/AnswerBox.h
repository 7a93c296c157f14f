#pragma once

#include <QPlainTextEdit>

#include <memory>

class TextBox;

// A multi-line answer box without scroll bars, where Tab moves the focus on rather than
// typing a tab. The program writes to it only through its TextBox.
class AnswerBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit AnswerBox(QWidget* parent = nullptr);
    ~AnswerBox() override;

    TextBox& textBox();

private:
    class Writer;
    std::unique_ptr<Writer> m_writer;
};
