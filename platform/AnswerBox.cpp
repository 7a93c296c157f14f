#include "AnswerBox.h"

#include "QtConversions.h"
#include "TextBox.h"

#include <QHelpEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

namespace {

// Between the frame and the text, in pixels at the original size.
constexpr qreal documentMargin = 2;
const QColor rightBackground(200, 240, 200);
const QColor wrongBackground(250, 205, 205);

} // namespace

class AnswerBox::Writer final : public TextBox {
public:
    explicit Writer(AnswerBox& box)
        : m_box(box)
    {
        QObject::connect(m_box.document(), &QTextDocument::contentsChanged, &m_box, [this] {
            if (!m_programChanging)
                clearMarks();
        });
    }

    void setText(std::string_view text) override
    {
        const QString plain = fromUtf8(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        const bool sameText = plain == m_box.toPlainText();
        if (sameText && !m_marks.empty())
            return; // the marked answers are already there, cursor and all
        programChange([&] {
            QTextDocument* document = m_box.document();
            if (document->isModified()) {
                // What the student typed stays one undo step away.
                QTextCursor cursor(document);
                cursor.beginEditBlock();
                cursor.select(QTextCursor::Document);
                cursor.insertText(plain);
                cursor.endEditBlock();
                document->setModified(false);
            } else {
                m_box.setPlainText(plain);
            }
        });
        clearMarks();
    }

    std::string typedText() const override
    {
        if (!m_box.document()->isModified())
            return {};
        return m_box.toPlainText().toStdString();
    }

    void markLines(const std::vector<LineMark>& marks, std::string_view summary) override
    {
        m_marks = marks;
        m_box.setAccessibleDescription(fromUtf8(summary));
        showMarks();
    }

    // Runs a change made by the program, not the student: it takes no marks away itself.
    template <typename Change> void programChange(Change change)
    {
        m_programChanging = true;
        change();
        m_programChanging = false;
    }

    // The note of the mark on the line at a point of the viewport, if any.
    QString noteAt(const QPoint& position) const
    {
        for (const LineMark& mark : m_marks) {
            const QTextBlock block = m_box.document()->findBlockByNumber(mark.line);
            if (block.isValid() && m_box.lineArea(block).contains(position))
                return fromUtf8(mark.note);
        }
        return {};
    }

private:
    void showMarks()
    {
        QList<QTextEdit::ExtraSelection> selections;
        for (const LineMark& mark : m_marks) {
            const QTextBlock block = m_box.document()->findBlockByNumber(mark.line);
            if (!block.isValid())
                continue;
            QTextEdit::ExtraSelection selection;
            selection.cursor = QTextCursor(block);
            selection.format.setBackground(mark.right ? rightBackground : wrongBackground);
            selection.format.setProperty(QTextFormat::FullWidthSelection, true);
            selections.append(selection);
        }
        m_box.setExtraSelections(selections);
    }

    void clearMarks()
    {
        if (m_marks.empty())
            return;
        m_marks.clear();
        m_box.setExtraSelections({});
        m_box.setAccessibleDescription({});
    }

    AnswerBox& m_box;
    std::vector<LineMark> m_marks;
    bool m_programChanging = false;
};

AnswerBox::AnswerBox(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_writer(std::make_unique<Writer>(*this))
{
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(documentMargin);
}

void AnswerBox::setScale(qreal scale)
{
    m_writer->programChange([&] { document()->setDocumentMargin(documentMargin * scale); });
}

AnswerBox::~AnswerBox() = default;

QRectF AnswerBox::lineArea(const QTextBlock& block) const
{
    return blockBoundingGeometry(block).translated(contentOffset());
}

TextBox& AnswerBox::textBox()
{
    return *m_writer;
}

bool AnswerBox::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QPlainTextEdit::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    QString note = m_writer->noteAt(help->pos());
    // A note quotes what the student typed, which must show as typed, never as markup.
    if (Qt::mightBeRichText(note))
        note = QStringLiteral("<p style='white-space:pre'>%1</p>").arg(note.toHtmlEscaped());
    if (note.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), note, viewport());
    return true;
}
