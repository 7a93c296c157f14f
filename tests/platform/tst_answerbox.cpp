#include "AnswerBox.h"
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
        const int right = image.width() - 2; // past the text, the mark still covers the line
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
