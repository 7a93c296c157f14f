#include "AnswerBox.h"

#include "AnswerBoxRoom.h"
#include "QtCatalogue.h"
#include "QtConversions.h"
#include "TextBox.h"
#include "WindowLook.h"

#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

namespace {

// Between the frame and the text, in pixels at the original size.
constexpr qreal documentMargin = 2;

bool isRedo(const QKeyEvent* event)
{
    return event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

QPointF pointIn(const QRectF& square, qreal x, qreal y)
{
    return square.topLeft() + QPointF(x * square.width(), y * square.height());
}

// A tick or a cross drawn in a square: the shape tells the verdict without colour.
void paintSign(QPainter& painter, const QRectF& square, bool right)
{
    QPainterPath path;
    if (right) {
        path.moveTo(pointIn(square, 0.1, 0.55));
        path.lineTo(pointIn(square, 0.4, 0.85));
        path.lineTo(pointIn(square, 0.9, 0.15));
    } else {
        path.moveTo(pointIn(square, 0.15, 0.15));
        path.lineTo(pointIn(square, 0.85, 0.85));
        path.moveTo(pointIn(square, 0.85, 0.15));
        path.lineTo(pointIn(square, 0.15, 0.85));
    }
    painter.setPen(QPen(toQColor(right ? rightMarkSign : wrongMarkSign), std::max(1.5, square.width() / 7),
        Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

} // namespace

class AnswerBox::Writer final : public TextBox {
public:
    explicit Writer(AnswerBox& box)
        : m_box(box)
    {
        QTextDocument* document = m_box.document();
        QObject::connect(document, &QTextDocument::contentsChanged, &m_box, [this] {
            if (m_programChanging)
                return;
            clearMarks();
            m_programTextOnTop = false;
        });
        QObject::connect(document, &QTextDocument::undoCommandAdded, &m_box, [this] {
            if (!m_programChanging)
                m_programTextOnTop = false;
        });
    }

    void setText(std::string_view text) override
    {
        const QString plain = fromUtf8(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QTextDocument* document = m_box.document();
        if (plain == m_box.toPlainText() && (!m_marks.empty() || document->isUndoAvailable())) {
            // Nothing changes, so no undo step is added and the marks stay.
            document->setModified(false);
            return;
        }
        programChange([&] {
            if (!document->isUndoAvailable()) {
                m_box.setPlainText(plain); // nothing the student typed is there to keep
                return;
            }
            // What the student typed stays one undo step away: the program's own last text,
            // while it is the newest change, gives way to the new one rather than stacking.
            // A change of margin leaves a step of its own that changes no text.
            const QString programText = m_box.toPlainText();
            while (m_programTextOnTop && document->isUndoAvailable()
                && m_box.toPlainText() == programText)
                document->undo();
            QTextCursor cursor(document);
            cursor.beginEditBlock();
            cursor.select(QTextCursor::Document);
            cursor.insertText(plain);
            cursor.endEditBlock();
            document->setModified(false);
        });
        m_programTextOnTop = document->isUndoAvailable();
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

    // A tick or a cross at the right end of each marked line, in the room the answer texts
    // leave there, so that marking moves no text.
    void paintSigns(QPainter& painter) const
    {
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal side = m_box.fontMetrics().height();
        for (const LineMark& mark : m_marks) {
            const QTextBlock block = m_box.document()->findBlockByNumber(mark.line);
            if (!block.isValid())
                continue;
            const QRectF cell(
                m_box.viewport()->width() - side, m_box.lineArea(block).top(), side, side);
            paintSign(
                painter, cell.marginsRemoved(QMarginsF(1, 1, 1, 1) * (side / 10)), mark.right);
        }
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
            selection.format.setBackground(toQColor(mark.right ? rightMarkTint : wrongMarkTint));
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
    bool m_programTextOnTop = false; // the program's last text is the newest undo step
};

AnswerBox::AnswerBox(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_writer(std::make_unique<Writer>(*this))
{
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setScale(1);
}

void AnswerBox::setScale(qreal scale)
{
    // The margin is a format of the document, and changing it leaves an undo step that
    // changes no text: no step at all while there is nothing to undo, and no typing seen.
    m_writer->programChange([&] {
        const bool hadUndo = document()->isUndoAvailable();
        const bool modified = document()->isModified();
        document()->setDocumentMargin(documentMargin * scale);
        if (!hadUndo)
            document()->clearUndoRedoStacks();
        document()->setModified(modified);
    });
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

bool AnswerBox::event(QEvent* event)
{
    // Ctrl+Y is no shortcut of the window's while the box has the focus.
    if (event->type() == QEvent::ShortcutOverride && isRedo(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void AnswerBox::keyPressEvent(QKeyEvent* event)
{
    if (isRedo(event)) {
        redo();
        return;
    }
    const bool typesText = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || (!event->text().isEmpty() && event->text().front().isPrint());
    if (typesText && fitted(event->text()).cut) {
        sayTextWasCut();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void AnswerBox::inputMethodEvent(QInputMethodEvent* event)
{
    const FittedInsertion fits = fitted(event->commitString());
    if (fits.cut) {
        event->setCommitString(QString::fromStdU16String(fits.text));
        sayTextWasCut();
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void AnswerBox::insertFromMimeData(const QMimeData* source)
{
    const FittedInsertion fits = fitted(source->text());
    QMimeData fitting;
    fitting.setText(QString::fromStdU16String(fits.text));
    QPlainTextEdit::insertFromMimeData(&fitting);
    if (fits.cut)
        sayTextWasCut();
}

void AnswerBox::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    m_writer->paintSigns(painter);
}

FittedInsertion AnswerBox::fitted(const QString& text) const
{
    const QTextCursor cursor = textCursor();
    return fittedInsertion(toPlainText().toStdU16String(),
        static_cast<std::size_t>(cursor.selectionStart()),
        static_cast<std::size_t>(cursor.selectionEnd()), text.toStdU16String());
}

void AnswerBox::sayTextWasCut()
{
    QToolTip::showText(viewport()->mapToGlobal(cursorRect().bottomLeft()),
        fromUtf8(textCutNote(QtCatalogue())), this);
}
