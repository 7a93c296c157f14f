#include "WindowDesign.h"

#include <QtTest>

#include <set>

// What the window's design promises of its own table, whichever front end lays it out.
class TestWindowDesign : public QObject {
    Q_OBJECT

    static const ControlDesign& design(std::string_view name)
    {
        for (const ControlDesign& control : windowControls)
            if (control.name == name)
                return control;
        qFatal("no control %s", std::string(name).c_str());
    }

    static int overlap(std::string_view upper, std::string_view lower)
    {
        const TwipsRect& above = design(upper).place;
        return above.top + above.height - design(lower).place.top;
    }

private slots:
    void everyControlOnceAndInside()
    {
        std::set<std::string_view> names;
        for (const ControlDesign& control : windowControls) {
            QVERIFY(names.insert(control.name).second);
            QVERIFY(control.place.left >= 0 && control.place.top >= 0);
            QVERIFY(control.place.left + control.place.width <= clientWidthTwips);
            QVERIFY(control.place.top + control.place.height <= clientHeightTwips);
        }
        QCOMPARE(names.size(), std::size_t(13));
    }

    // Keyboard order: the graph first, then "Nuevo Ejemplo", the total, "Calcula", the
    // velocities, the distances and times.
    void focusOrder()
    {
        std::vector<std::string_view> focusable;
        for (const ControlDesign& control : windowControls)
            if (control.kind != ControlKind::Label)
                focusable.push_back(control.name);
        const std::vector<std::string_view> expected
            = {"Picture1", "Command1", "Text1", "Command2", "Text2", "Text3"};
        QVERIFY(focusable == expected);
    }

    void headingsOverlapTheirBoxesBy15Twips_data()
    {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addRow("Label4 over Text3") << "Label4"
                                           << "Text3";
        QTest::addRow("Label5 over Text1") << "Label5"
                                           << "Text1";
        QTest::addRow("Label1 over Label6") << "Label1"
                                            << "Label6";
    }

    void headingsOverlapTheirBoxesBy15Twips()
    {
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QCOMPARE(overlap(upper.toStdString(), lower.toStdString()), 15);
    }

    void eachHeadingNamesAnAnswerBox()
    {
        std::set<std::string_view> headed;
        for (const ControlDesign& control : windowControls)
            if (!control.heads.empty()) {
                QCOMPARE(control.kind, ControlKind::Label);
                QCOMPARE(design(control.heads).kind, ControlKind::AnswerBox);
                headed.insert(control.heads);
            }
        QCOMPARE(headed.size(), std::size_t(3));
    }

    void onlyTheTitleIsRed()
    {
        for (const ControlDesign& control : windowControls)
            QCOMPARE(control.textColour.has_value(), control.name == "Label1");
        QVERIFY(*design("Label1").textColour == (Rgb{255, 0, 0}));
    }
};

QTEST_APPLESS_MAIN(TestWindowDesign)
#include "tst_windowdesign.moc"
