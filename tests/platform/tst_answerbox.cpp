#include "AnswerBox.h"
#include "AnswerBoxRoom.h"
#include "TextBox.h"

#include <QClipboard>
#include <QTextBlock>
#include <QToolTip>
#include <QtTest>

namespace {

// The middle of a line's first character, in viewport coordinates.
QPoint centreOfLine(const AnswerBox& box, int line)
{
    return box.cursorRect(QTextCursor(box.document()->findBlockByNumber(line))).center();
}

const QString cutNote
    = "No cabe más: cada cuadro admite hasta 10\u00a0000 caracteres, y 500 por línea.";
const QString otherTip = "otra nota";
constexpr auto longestLine = static_cast<qsizetype>(longestAnswerLine);

// Shows a tooltip of another text, so that a new one shows as a change.
void showOtherTip(QWidget& widget)
{
    QToolTip::showText(widget.mapToGlobal(QPoint(1, 1)), otherTip, &widget);
}

} // namespace

class TestAnswerBox : public QObject {
    Q_OBJECT

private slots:
    void setTextReplacesTheWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("lines");
        QTest::addRow("single space") << " "
                                      << " " << 1;
        QTest::addRow("CR LF starts a line")
            << "veloc 1 = 1.50 m/s\r\nveloc 2 = 0.50\r\nveloc 3 = -2.25"
            << "veloc 1 = 1.50 m/s\nveloc 2 = 0.50\nveloc 3 = -2.25" << 3;
        QTest::addRow("accents") << "Distancia: 4,00 m ñ á"
                                 << "Distancia: 4,00 m ñ á" << 1;
    }

    void setTextReplacesTheWholeText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(int, lines);
        AnswerBox box;
        box.setPlainText("what the student typed\nover two lines");
        box.textBox().setText(text.toStdString());
        QCOMPARE(box.toPlainText(), shown);
        QCOMPARE(box.document()->blockCount(), lines);
    }

    void tabMovesTheFocusOn()
    {
        QWidget window;
        auto* box = new AnswerBox(&window);
        auto* next = new AnswerBox(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        QTest::keyClicks(box, "12");
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(box->toPlainText(), "12");
        QCOMPARE(QApplication::focusWidget(), next);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    void typedTextIsWhatTheStudentChanged()
    {
        AnswerBox box;
        QCOMPARE(box.textBox().typedText(), "");
        box.textBox().setText(" ");
        QCOMPARE(box.textBox().typedText(), "");
        box.selectAll();
        QTest::keyClicks(&box, "1,5");
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, "v2 = 0.5");
        QCOMPARE(box.textBox().typedText(), "1,5\nv2 = 0.5");
        box.textBox().setText("veloc 1 = 1.50 m/s");
        QCOMPARE(box.textBox().typedText(), "");
    }

    // The replacement of typed text is one undo step; the program's own text has no undo.
    void undoBringsBackTheTypedText()
    {
        AnswerBox box;
        box.textBox().setText(" ");
        box.selectAll();
        QTest::keyClicks(&box, "mi respuesta");
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, "y otra linea");
        box.textBox().setText("veloc 1 = 1.50 m/s\r\nveloc 2 = 0.50");
        QCOMPARE(box.toPlainText(), "veloc 1 = 1.50 m/s\nveloc 2 = 0.50");
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.toPlainText(), "mi respuesta\ny otra linea");
        QCOMPARE(box.textBox().typedText(), "mi respuesta\ny otra linea");

        AnswerBox untouched;
        untouched.textBox().setText(" ");
        untouched.textBox().setText("recorrido total= 18.0 m");
        QVERIFY(!untouched.document()->isUndoAvailable());
    }

    // However often the program writes, the student's last typed text is one undo away;
    // a write of the same text adds no step.
    void typedTextStaysOneUndoAway_data()
    {
        QTest::addColumn<QStringList>("writes");
        QTest::addRow("two new examples") << QStringList{" ", " "};
        QTest::addRow("answers, then a new example") << QStringList{"18 m", " "};
        QTest::addRow("answers twice, then two examples") << QStringList{"18 m", "18 m", " ", " "};
        QTest::addRow("a new scale between") << QStringList{"18 m", "scale", " "};
    }

    void typedTextStaysOneUndoAway()
    {
        QFETCH(QStringList, writes);
        AnswerBox box;
        box.textBox().setText(" ");
        box.selectAll();
        QTest::keyClicks(&box, "mi respuesta");
        for (const QString& write : writes) {
            if (write == "scale")
                box.setScale(2);
            else
                box.textBox().setText(write.toStdString());
        }
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.toPlainText(), "mi respuesta");
        QCOMPARE(box.textBox().typedText(), "mi respuesta");
    }

    void sameTextAddsNoUndoStep()
    {
        AnswerBox box;
        box.textBox().setText(" ");
        QTest::keyClicks(&box, "1");
        box.textBox().setText("18 m");
        const int steps = box.document()->availableUndoSteps();
        box.textBox().setText("18 m");
        QCOMPARE(box.document()->availableUndoSteps(), steps);
    }

    void redoKeys_data()
    {
        QTest::addColumn<QKeyCombination>("redo");
        QTest::addRow("Ctrl+Y") << QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
        QTest::addRow("Ctrl+Shift+Z")
            << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    }

    void redoKeys()
    {
        QFETCH(QKeyCombination, redo);
        AnswerBox box;
        box.textBox().setText(" ");
        QTest::keyClicks(&box, "0,5");
        box.textBox().setText("veloc 1 = 0.50");
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.toPlainText(), "0,5 ");
        QKeyEvent override(QEvent::ShortcutOverride, redo.key(), redo.keyboardModifiers());
        QApplication::sendEvent(&box, &override);
        QVERIFY(override.isAccepted());
        QTest::keyClick(&box, redo.key(), redo.keyboardModifiers());
        QCOMPARE(box.toPlainText(), "veloc 1 = 0.50");
    }

    // What does not fit is left out, and the box says so.
    void longTextIsCut_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("paste");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("cut");
        const QString line(longestLine, 'x');
        QTest::addRow("short") << ""
                               << "1,5\r\n0,5"
                               << "1,5\n0,5" << false;
        QTest::addRow("one long line") << "" << QString(1 << 20, '7') << QString(500, '7') << true;
        QTest::addRow("many lines")
            << "" << QString(QString(59, '7') + '\n').repeated(1 << 14)
            << QString(QString(59, '7') + '\n').repeated(166) + QString(40, '7') << true;
        QTest::addRow("onto a line") << "ab" << line << "ab" + line.left(498) << true;
        QTest::addRow("a pair kept whole")
            << "" << QString(499, 'x') + QString::fromUtf8("\U0001F600") << QString(499, 'x')
            << true;
        QTest::addRow("just fits") << "" << line << line << false;
    }

    void longTextIsCut()
    {
        QFETCH(QString, before);
        QFETCH(QString, paste);
        QFETCH(QString, after);
        QFETCH(bool, cut);
        AnswerBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClicks(&box, before);
        QGuiApplication::clipboard()->setText(paste);
        showOtherTip(box);
        box.paste();
        QCOMPARE(box.toPlainText(), after);
        QCOMPARE(QToolTip::text(), cut ? cutNote : otherTip);
        QToolTip::hideText();
    }

    void typingStopsAtTheLimit()
    {
        AnswerBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setPlainText(QString(longestLine, '1'));
        box.moveCursor(QTextCursor::End);
        showOtherTip(box);
        QTest::keyClicks(&box, "2");
        QCOMPARE(box.toPlainText(), QString(longestLine, '1'));
        QCOMPARE(QToolTip::text(), cutNote);
        showOtherTip(box);
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.toPlainText(), QString(longestLine - 1, '1'));
        QCOMPARE(QToolTip::text(), otherTip);

        QInputMethodEvent composed;
        composed.setCommitString("34");
        QApplication::sendEvent(&box, &composed);
        QCOMPARE(box.toPlainText(), QString(longestLine - 1, '1') + "3");
        QCOMPARE(QToolTip::text(), cutNote);
        QToolTip::hideText();
    }

    // A tick at the end of a right line and a cross at the end of a wrong one, painted over
    // the room the answer texts leave there, so that no text moves.
    void signsNeedNoColour()
    {
        AnswerBox box;
        box.resize(150, 100);
        box.setCursorWidth(0);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.textBox().setText("veloc 1 = 1.50 m/s\r\nveloc 2 = 0.50\r\nveloc 3 = -2.25");
        const QImage unmarked = box.viewport()->grab().toImage();
        const QRect viewportBefore = box.viewport()->geometry();
        const QPoint lineBefore = centreOfLine(box, 2);
        box.textBox().markLines(
            {{0, true, "Tu respuesta: 1.5"}, {2, false, "Tu respuesta: 2"}}, "resumen");

        const QImage image = box.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = image.devicePixelRatio();
        const qreal side = box.fontMetrics().height();
        // The ink in a cell of a 3 x 3 grid over the square at the right end of a line.
        const auto inkIn = [&](int line, int column, int row) {
            const qreal top = centreOfLine(box, line).y() - side / 2;
            const QRectF cell(box.viewport()->width() - side + column * side / 3,
                top + row * side / 3, side / 3, side / 3);
            const QRect pixels(
                (cell.topLeft() * ratio).toPoint(), (cell.bottomRight() * ratio).toPoint());
            int ink = 0;
            for (int y = pixels.top(); y < pixels.bottom(); ++y)
                for (int x = pixels.left(); x < pixels.right(); ++x)
                    ink += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
            return ink;
        };
        // A tick leaves the top left empty and reaches the top right; a cross fills both.
        QCOMPARE(inkIn(0, 0, 0), 0);
        QVERIFY(inkIn(0, 2, 0) > 0);
        QVERIFY(inkIn(0, 1, 2) > 0);
        QVERIFY(inkIn(2, 0, 0) > 0);
        QVERIFY(inkIn(2, 2, 0) > 0);
        QVERIFY(inkIn(2, 1, 1) > 0);
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 3; ++row)
                QCOMPARE(inkIn(1, column, row), 0);
        // No text moves.
        QCOMPARE(box.viewport()->geometry(), viewportBefore);
        QCOMPARE(centreOfLine(box, 2), lineBefore);
        // The signs are never text.
        box.selectAll();
        box.copy();
        QCOMPARE(QGuiApplication::clipboard()->text(),
            "veloc 1 = 1.50 m/s\nveloc 2 = 0.50\nveloc 3 = -2.25");

        // Without marks the box is as it was.
        QTest::keyClick(&box, Qt::Key_Right);
        QTest::keyClicks(&box, "x");
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.viewport()->grab().toImage(), unmarked);
    }

    void marksColourWholeLines()
    {
        AnswerBox box;
        box.resize(150, 100);
        box.textBox().setText("veloc 1 = 1.50 m/s\r\nveloc 2 = 0.50\r\nveloc 3 = -2.25");
        box.textBox().markLines(
            {{0, true, "Tu respuesta: 1.5"}, {2, false, "Tu respuesta: 2"}}, "resumen");

        const QImage image = box.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = image.devicePixelRatio();
        const auto rowOf
            = [&](int line) { return static_cast<int>(centreOfLine(box, line).y() * ratio); };
        // Past the text and short of the sign, the mark still covers the line.
        const int right
            = static_cast<int>((box.viewport()->width() - box.fontMetrics().height()) * ratio) - 2;
        QCOMPARE(image.pixelColor(right, rowOf(0)), QColor(200, 240, 200));
        QCOMPARE(image.pixelColor(right, rowOf(1)), box.palette().color(QPalette::Base));
        QCOMPARE(image.pixelColor(right, rowOf(2)), QColor(250, 205, 205));
        QCOMPARE(box.accessibleDescription(), "resumen");
        // Marks are never text.
        box.selectAll();
        box.copy();
        QCOMPARE(QGuiApplication::clipboard()->text(),
            "veloc 1 = 1.50 m/s\nveloc 2 = 0.50\nveloc 3 = -2.25");
    }

    void marksStayWithTheirText_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("marksStay");
        QTest::addRow("same text written again") << "same" << true;
        QTest::addRow("other text written") << "other" << false;
        QTest::addRow("a key typed") << "key" << false;
        QTest::addRow("undo") << "undo" << false;
    }

    void marksStayWithTheirText()
    {
        QFETCH(QString, change);
        QFETCH(bool, marksStay);
        AnswerBox box;
        box.textBox().setText(" ");
        QTest::keyClicks(&box, "18");
        box.textBox().setText("recorrido total= 18.0 m");
        box.textBox().markLines({{0, true, "Tu respuesta: 18"}}, "Línea 1: correcta");
        if (change == "same")
            box.textBox().setText("recorrido total= 18.0 m");
        else if (change == "other")
            box.textBox().setText(" ");
        else if (change == "key")
            QTest::keyClick(&box, Qt::Key_Backspace);
        else
            QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.extraSelections().size(), marksStay ? 1 : 0);
        QCOMPARE(box.accessibleDescription(), marksStay ? "Línea 1: correcta" : "");
    }

    void notesShowOnHover_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("tooltip");
        QTest::addRow("marked line") << 0 << "Tu respuesta: 1,5";
        QTest::addRow("unmarked line") << 1 << "";
        QTest::addRow("markup shown as typed")
            << 2 << "<p style='white-space:pre'>Tu respuesta: &lt;b&gt;2&lt;/b&gt;</p>";
    }

    void notesShowOnHover()
    {
        QFETCH(int, line);
        QFETCH(QString, tooltip);
        AnswerBox box;
        box.resize(113, 49);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.textBox().setText("a\r\nb\r\nc");
        box.textBox().markLines(
            {{0, true, "Tu respuesta: 1,5"}, {2, false, "Tu respuesta: <b>2</b>"}}, "");
        const QPoint at = centreOfLine(box, line);
        QHelpEvent hover(QEvent::ToolTip, at, box.viewport()->mapToGlobal(at));
        QApplication::sendEvent(box.viewport(), &hover);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tooltip);
        QToolTip::hideText();
    }
};

QTEST_MAIN(TestAnswerBox)
#include "tst_answerbox.moc"
