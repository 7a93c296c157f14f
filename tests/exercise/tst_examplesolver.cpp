/*
 * Checks solveExample and stageVelocities on examples built by exampleOf from t1 d1 t2 d2 t3. Each
 * velocity is a distance change over a time change, and the last stage returns to 0 m.
 * totalDistance adds the absolute changes. Floats are compared bit for bit, and each case also
 * checks that only the four answers change and that solving again stores the same values.
 */
#include "ExampleSolver.h"
#include "ExampleState.h"
#include "ExampleStateFields.h"
#include "Examples.h"

#include <QtTest>

#include <bit>
#include <cstdint>

namespace {

// The single nearest to an exact ratio.
float nearest(double numerator, double denominator)
{
    return static_cast<float>(numerator / denominator);
}

// QCOMPARE lets floats a few units in the last place apart pass; the answers must be
// the nearest singles exactly, as the checking of typed answers relies on them.
std::uint32_t bitsOf(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

} // namespace

class TestExampleSolver : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QList<int>>("example"); // t1 d1 t2 d2 t3
        QTest::addColumn<float>("vel1");
        QTest::addColumn<float>("vel2");
        QTest::addColumn<float>("vel3");
        QTest::addColumn<float>("totalDistance");

        // 6 m in 5 s gives 6/5, (8-6)/(10-5) gives 2/5, and -8 m over 13-10 s gives -8/3; the
        // total is 6 + 2 + 8 = 16.
        QTest::addRow("ordinary 5,6 10,8 13") << QList<int>{5, 6, 10, 8, 13} << nearest(6, 5)
                                              << nearest(2, 5) << nearest(-8, 3) << 16.0f;
        // d2 equals d1, so stage 2 has velocity 0 and adds nothing to the total of 8 + 0 + 8.
        QTest::addRow("rest 4,8 9,8 13")
            << QList<int>{4, 8, 9, 8, 13} << 2.0f << 0.0f << -2.0f << 16.0f;
        QTest::addRow("worked 4,6 10,9 14")
            << QList<int>{4, 6, 10, 9, 14} << 1.5f << 0.5f << -2.25f << 18.0f;
        QTest::addRow("slowest start 17,4")
            << QList<int>{17, 4, 28, 6, 34} << nearest(4, 17) << nearest(2, 11) << -1.0f << 12.0f;
        // Stage 3 falls 14 m in 8-6 = 2 s, so vel3 is -7, and the total is 9 + 5 + 14 = 28.
        QTest::addRow("steepest return 14 in 2 s")
            << QList<int>{3, 9, 6, 14, 8} << 3.0f << nearest(5, 3) << -7.0f << 28.0f;
        QTest::addRow("slowest rest return")
            << QList<int>{3, 4, 6, 4, 12} << nearest(4, 3) << 0.0f << nearest(-2, 3) << 8.0f;
    }

    void answers()
    {
        QFETCH(QList<int>, example);
        QFETCH(float, vel1);
        QFETCH(float, vel2);
        QFETCH(float, vel3);
        QFETCH(float, totalDistance);

        ExampleState state = exampleOf(example[0], example[1], example[2], example[3], example[4]);
        const ExampleState before = state;
        QVERIFY(solveExample(state));
        QCOMPARE(bitsOf(state.vel1), bitsOf(vel1));
        QCOMPARE(bitsOf(state.vel2), bitsOf(vel2));
        QCOMPARE(bitsOf(state.vel3), bitsOf(vel3));
        QCOMPARE(bitsOf(state.totalDistance), bitsOf(totalDistance));

        // Only the four answers change, and solving again stores the same values.
        ExampleState answersOnly = before;
        answersOnly.vel1 = state.vel1;
        answersOnly.vel2 = state.vel2;
        answersOnly.vel3 = state.vel3;
        answersOnly.totalDistance = state.totalDistance;
        // Relies on ExampleState equality: state may differ from before only in the four answer
        // fields.
        QCOMPARE(state, answersOnly);
        const ExampleState once = state;
        QVERIFY(solveExample(state));
        QCOMPARE(state, once);
    }

    void stageVelocitiesAreExactQuotients()
    {
        // Each stage comes back as an integer numerator and denominator; stage 2 here is
        // (8-6)/(10-5) = 2/5.
        const auto velocities = stageVelocities(exampleOf(5, 6, 10, 8, 13));
        const std::vector<std::pair<int, int>> expected{{6, 5}, {2, 5}, {-8, 3}};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(velocities[i].numerator, expected[i].first);
            QCOMPARE(velocities[i].denominator, expected[i].second);
        }
    }

    void noExampleYetChangesNothing()
    {
        ExampleState state;
        state.originX = 250;
        state.unitTwips = 120;
        state.vel1 = 9.0f; // whatever is there stays
        const ExampleState before = state;
        // With the stage fields still zero, solveExample returns false and leaves every field,
        // including the leftover vel1, as it was.
        QVERIFY(!solveExample(state));
        QCOMPARE(state, before);
    }
};

QTEST_APPLESS_MAIN(TestExampleSolver)
#include "tst_examplesolver.moc"
