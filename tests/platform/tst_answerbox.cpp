#include "AnswerBox.h"
#include "TextBox.h"

#include <QtTest>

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
};

QTEST_MAIN(TestAnswerBox)
#include "tst_answerbox.moc"
