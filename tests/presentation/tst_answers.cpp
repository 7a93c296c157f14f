#include "Answers.h"
#include "ExampleSolver.h"
#include "Examples.h"
#include "TextFormats.h"
#include "WindowDesign.h"

#include <QtTest>

// What each answer's description says of it must agree with itself: the box's text, the
// values, the judge and a sheet's lines to write on all count the same lines.
class TestAnswers : public QObject {
    Q_OBJECT

private slots:
    void linesAgree_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addRow("total distance") << int(Answer::TotalDistance);
        QTest::addRow("velocities") << int(Answer::Velocities);
        QTest::addRow("distances and times") << int(Answer::DistancesAndTimes);
    }

    void linesAgree()
    {
        QFETCH(int, answer);
        const AnswerDescription& description = describe(Answer(answer));
        ExampleState example = exampleOf(4, 6, 10, 9, 14);
        QVERIFY(solveExample(example));
        const QString text = QString::fromStdString(description.text(example, spanishText()));
        QCOMPARE(std::size_t(text.count("\r\n") + 1), description.lines);
        QCOMPARE(description.lineValues(example, spanishText()).size(), description.lines);
        QCOMPARE(description.judge(example, "").size(), description.lines);
    }

    // Each answer's box is a box of the window, headed by the answer's heading.
    void boxesAndHeadingsAreTheWindows()
    {
        for (const Answer answer : allAnswers) {
            const AnswerDescription& description = describe(answer);
            const auto heading
                = std::ranges::find(windowControls, description.box, &ControlDesign::heads);
            QVERIFY(heading != std::end(windowControls));
            QCOMPARE(heading->text, description.heading);
        }
    }

    // Sheets and quizzes list the answers as the window shows them, from the top.
    void fromTheTop()
    {
        QVERIFY(answersFromTheTop()
            == (std::array{Answer::Velocities, Answer::DistancesAndTimes, Answer::TotalDistance}));
    }

    // The quiz's blanks are exact: a velocity as its quotient, the ends and the total whole.
    void valuesOfTheWorkedExample()
    {
        ExampleState example = exampleOf(4, 6, 10, 9, 14);
        QVERIFY(solveExample(example));
        const auto velocities = describe(Answer::Velocities).lineValues(example, spanishText(","));
        QCOMPARE(velocities[1][0].numerator * 2, velocities[1][0].denominator); // 0.5
        QCOMPARE(velocities[1][0].shown, "0,50");
        const auto ends = describe(Answer::DistancesAndTimes).lineValues(example, spanishText());
        QCOMPARE(ends[2][1].numerator, 14);
        QCOMPARE(ends[2][1].shown, "14");
        QCOMPARE(ends[0][0].shown, "6.00");
        const auto total = describe(Answer::TotalDistance).lineValues(example, spanishText());
        QCOMPARE(total[0][0].numerator, 18);
        QCOMPARE(total[0][0].shown, "18.0");
    }
};

QTEST_APPLESS_MAIN(TestAnswers)
#include "tst_answers.moc"
