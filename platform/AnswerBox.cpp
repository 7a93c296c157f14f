#include "AnswerBox.h"

#include "TextBox.h"

class AnswerBox::Writer final : public TextBox {
public:
    explicit Writer(AnswerBox& box)
        : m_box(box)
    {
    }

    void setText(std::string_view text) override
    {
        QString plain = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        m_box.setPlainText(plain.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }

private:
    AnswerBox& m_box;
};

AnswerBox::AnswerBox(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_writer(std::make_unique<Writer>(*this))
{
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(2);
}

AnswerBox::~AnswerBox() = default;

TextBox& AnswerBox::textBox()
{
    return *m_writer;
}
