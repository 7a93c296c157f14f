#include "PictureBox.h"
#include "SolutionSteps.h"
#include "TextFormats.h"
#include "Translations.h"
#include "WindowDriver.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <optional>
#include <set>

namespace {

const QColor runColour(0, 128, 0);
const QColor riseColour(160, 0, 160);
const QColor axisColour(0, 0, 255);

const QColor background(255, 255, 192);

} // namespace

// "Cómo se resuelve" on the real window: the menu entry and F1 open the steps beside the
// window, its buttons and keys go through them while the graph shows each, and leaving
// gives back the graph alone.
class TestSolutionDialog : public QObject {
    Q_OBJECT

private:
    std::optional<Translations> m_translations;
    std::optional<WindowDriver> m_window;

    QDialog* dialog() const
    {
        return m_window->form().findChild<QDialog*>(QStringLiteral("SolutionDialog"));
    }

    template <typename T> T* inDialog(const char* name) const
    {
        return dialog()->findChild<T*>(QLatin1String(name));
    }

    QString heading() const { return inDialog<QLabel>("heading")->text(); }

    void openOnExample()
    {
        m_window->form().show();
        QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
        m_window->newExample(7, 8, 18, 13, 22);
        QTest::keyClick(m_window->control<QWidget>("Picture1"), Qt::Key_F1);
        QVERIFY(dialog()->isVisible());
        activateDialog();
    }

    // As the window manager does for a new window; Qt's offscreen screens leave it to us.
    void activateDialog() const
    {
        QApplication::setActiveWindow(dialog());
        QVERIFY(QTest::qWaitForWindowActive(dialog()));
    }

    // The distinct colours of a column of the drawing area between two rows, in logical
    // pixels, read in device pixels.
    std::set<QRgb> columnColours(int x, int fromRow, int toRow) const
    {
        const QImage& image = m_window->control<PictureBox>("Picture1")->image();
        const qreal ratio = image.devicePixelRatio();
        std::set<QRgb> colours;
        for (int y = qRound(fromRow * ratio); y < qRound(toRow * ratio); ++y)
            colours.insert(image.pixel(qRound(x * ratio), y) & 0xFFFFFF);
        return colours;
    }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        m_translations.emplace(QStringLiteral("es"));
        m_window.emplace(*m_translations);
    }

    void cleanup()
    {
        m_window.reset();
        m_translations.reset();
    }

    void waitsForTheFirstExample()
    {
        m_window->form().show();
        QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
        QVERIFY(!m_window->menuAction("Cómo &se resuelve")->isEnabled());
        QTest::keyClick(m_window->control<QWidget>("Picture1"), Qt::Key_F1);
        QVERIFY(!dialog()->isVisible());
    }

    void opens_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("F1 on the graph") << "Picture1";
        QTest::addRow("F1 in an answer box") << "Text2";
        QTest::addRow("F1 on a button") << "Command2";
        QTest::addRow("menu entry") << "menu";
    }

    void opens()
    {
        QFETCH(QString, how);
        m_window->form().show();
        QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
        m_window->newExample(7, 8, 18, 13, 22);
        if (how == "menu") {
            m_window->menuAction("Cómo &se resuelve")->trigger();
        } else {
            QWidget* focus = m_window->control<QWidget>(qPrintable(how));
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_F1);
        }
        QVERIFY(dialog()->isVisible());
        QCOMPARE(dialog()->windowTitle(), "Cómo se resuelve");
        QCOMPARE(heading(), "Paso 1 de 10");
        QCOMPARE(inDialog<QLabel>("sentence")->text(),
            QString::fromStdString(
                solutionStepSentence(m_window->form().example(), 0, spanishText())));
        QVERIFY(!inDialog<QPushButton>("previous")->isEnabled());
        // The dialog's focus, which it has whenever it is the active window.
        QCOMPARE(dialog()->focusWidget(), inDialog<QPushButton>("next"));
        // Beside the window, not over it, where the screen has room.
        const QRect screen = m_window->form().screen()->availableGeometry();
        const QSize window = m_window->form().frameGeometry().size();
        const QSize own = dialog()->frameGeometry().size();
        if (screen.width() > window.width() + own.width()
            || screen.height() > window.height() + own.height())
            QVERIFY(!dialog()->frameGeometry().intersects(m_window->form().frameGeometry()));
    }

    void steps_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("heading");
        QTest::addRow("next button") << QStringList{"next"} << "Paso 2 de 10";
        QTest::addRow("Enter") << QStringList{"Return"} << "Paso 2 de 10";
        QTest::addRow("right arrow") << QStringList{"Right"} << "Paso 2 de 10";
        QTest::addRow("Page Down twice") << QStringList{"PageDown", "PageDown"} << "Paso 3 de 10";
        QTest::addRow("there and back")
            << QStringList{"Right", "Right", "Left", "previous", "PageUp"} << "Paso 1 de 10";
        QTest::addRow("no step before the first") << QStringList{"Left"} << "Paso 1 de 10";
        QStringList toTheEnd;
        for (int i = 0; i < 12; ++i)
            toTheEnd << "Right";
        QTest::addRow("no step after the last") << toTheEnd << "Paso 10 de 10";
    }

    void steps()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, heading);
        openOnExample();
        const QMap<QString, Qt::Key> keys{{"Return", Qt::Key_Return}, {"Right", Qt::Key_Right},
            {"Left", Qt::Key_Left}, {"PageDown", Qt::Key_PageDown}, {"PageUp", Qt::Key_PageUp}};
        for (const QString& action : actions) {
            if (keys.contains(action))
                QTest::keyClick(dialog()->focusWidget(), keys[action]);
            else
                QTest::mouseClick(inDialog<QPushButton>(qPrintable(action)), Qt::LeftButton);
        }
        QCOMPARE(this->heading(), heading);
        const bool last = heading == "Paso 10 de 10";
        QCOMPARE(inDialog<QPushButton>("next")->isEnabled(), !last);
        // The focus never rests on a button that cannot be pressed.
        QVERIFY(dialog()->focusWidget()->isEnabled());
        QVERIFY(m_window->control<QWidget>("Picture1")
                    ->accessibleDescription()
                    .contains(" " + heading + ". "));
    }

    // The step's marks in real pixels: the run and the rise in their own colours, a line of
    // whole pixels at any pixel ratio, the axis whole; leaving gives back the graph alone.
    void marksOnTheGraph()
    {
        m_window->form().show();
        QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
        m_window->newExample(7, 8, 18, 13, 22);
        const QImage graphAlone = m_window->control<PictureBox>("Picture1")->image().copy();
        QTest::keyClick(m_window->control<QWidget>("Picture1"), Qt::Key_F1);
        activateDialog();
        QTest::keyClick(dialog()->focusWidget(), Qt::Key_Right);
        const QImage& marked = m_window->control<PictureBox>("Picture1")->image();
        const qreal ratio = marked.devicePixelRatio();
        // Stage 1's rise is two pixels wide at t1 = 7 s (250 + 7 * 120 twips), from the axis
        // (2000 twips) up to d1 = 8 m (2000 - 8 * 120), where the motion's line goes on: its
        // right half holds no tick value, and no blend of colours at any pixel ratio.
        const std::set<QRgb> rise = columnColours(1105 / 15, 1040 / 15 + 1, 2000 / 15);
        QCOMPARE(rise, std::set<QRgb>({riseColour.rgb() & 0xFFFFFF, background.rgb() & 0xFFFFFF}));
        bool runSeen = false;
        const int axisRow = qRound((2000 / 15) * ratio);
        for (int x = qRound(20 * ratio); x < qRound(70 * ratio); ++x) {
            QCOMPARE(marked.pixelColor(x, axisRow), axisColour);
            runSeen = runSeen || marked.pixelColor(x, axisRow - qRound(2 * ratio)) == runColour;
        }
        QVERIFY(runSeen);

        QTest::keyClick(dialog()->focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(m_window->control<PictureBox>("Picture1")->image(), graphAlone);
    }

    void newExampleLeavesTheSolution()
    {
        openOnExample();
        m_window->click("Command1");
        QVERIFY(!dialog()->isVisible());
        QVERIFY(!m_window->control<QWidget>("Picture1")->accessibleDescription().contains("Paso"));
    }

    void followsTheLanguage()
    {
        openOnExample();
        QTest::keyClick(dialog()->focusWidget(), Qt::Key_Right);
        m_translations->setLanguage(QStringLiteral("en"));
        QTRY_COMPARE(heading(), "Step 2 of 10");
        QCOMPARE(dialog()->windowTitle(), "How it is solved");
        QCOMPARE(inDialog<QPushButton>("next")->text(), "&Next");
    }
};

QTEST_MAIN(TestSolutionDialog)
#include "tst_solutiondialog.moc"
