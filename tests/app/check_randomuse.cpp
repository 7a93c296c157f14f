// Random use of the real window, as a restless student would: clicks, typing, pastes of
// a megabyte, focus moves, resizes, minimising. After every "Calcula" the boxes hold
// exactly the answers to the example whose graph is on the surface.
#include "AnswerBoxRoom.h"
#include "ExpectedAnswers.h"
#include "Form1.h"
#include "ScriptedRandomSource.h"
#include "Translations.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <optional>
#include <random>
#include <set>

namespace {

constexpr int actionsPerSeed = 2000;
constexpr int largePastesPerSeed = 2;
constexpr auto longestText = static_cast<qsizetype>(longestAnswerText);
constexpr auto longestLine = static_cast<qsizetype>(longestAnswerLine);

struct Example {
    int t1, d1, t2, d2, t3;
};

// The example the generator must make from these five numbers, worked out here in
// whole numbers; the rest rule replaces d2 on every third example.
Example exampleFrom(const std::vector<float>& u, bool rest)
{
    const auto draw = [&](std::size_t i, int k) { return int(std::floor(double(u[i]) * k)); };
    Example example{};
    example.t1 = draw(0, 15) + 3;
    example.d1 = draw(1, 6) + 4;
    example.t2 = draw(2, 9) + example.t1 + 3;
    example.d2 = rest ? example.d1 : draw(3, 4) + example.d1 + 2;
    example.t3 = draw(4, 5) + example.t2 + 2;
    return example;
}

QString megabyteOfLines()
{
    QString text;
    const QString line = QStringLiteral("velocidad = distancia / tiempo, ñandú, 速度 0123456789\n");
    while (text.size() < 1024 * 1024)
        text += line;
    return text;
}

} // namespace

class CheckRandomUse : public QObject {
    Q_OBJECT

private slots:
    void randomUse_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (const unsigned seed : {1u, 20261213u, 4242u})
            QTest::addRow("seed %u", seed) << seed;
    }

    void randomUse()
    {
        QFETCH(unsigned, seed);
        QLocale::setDefault(QLocale::c());
        // The progress it counts goes to Qt's test folders, not the user's.
        QStandardPaths::setTestModeEnabled(true);
        std::mt19937 rng(seed);
        const auto below = [&](int n) { return int(rng() % unsigned(n)); };

        auto source = std::make_unique<ScriptedRandomSource>(std::vector<float>(5, 0.0f));
        ScriptedRandomSource* random = source.get();
        Translations spanish(QStringLiteral("es"));
        Form1 form(spanish, std::move(source));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        auto* command1 = form.findChild<QPushButton*>("Command1");
        auto* command2 = form.findChild<QPushButton*>("Command2");
        auto* picture = form.findChild<QWidget*>("Picture1");
        const QList<QPlainTextEdit*> boxes{form.findChild<QPlainTextEdit*>("Text1"),
            form.findChild<QPlainTextEdit*>("Text2"), form.findChild<QPlainTextEdit*>("Text3")};
        const auto texts = [&] {
            return QStringList{
                boxes[0]->toPlainText(), boxes[1]->toPlainText(), boxes[2]->toPlainText()};
        };
        const QString megabyte = megabyteOfLines();
        std::set<int> largePastes;
        while (int(largePastes.size()) < largePastesPerSeed)
            largePastes.insert(below(actionsPerSeed));

        std::optional<Example> shown;
        int examples = 0;
        // Pressed with the mouse, or from the keyboard with the key given.
        const auto pressNuevoEjemplo = [&](Qt::Key key) {
            random->numbers.clear();
            for (int i = 0; i < 5; ++i)
                random->numbers.push_back(float(rng() >> 8) * 0x1p-24f);
            if (key != Qt::Key_unknown) {
                command1->setFocus();
                QTest::keyClick(command1, key);
            } else {
                QTest::mouseClick(command1, Qt::LeftButton);
            }
            ++examples;
            shown = exampleFrom(random->numbers, examples % 3 == 0);
            QCOMPARE(texts(), QStringList({" ", " ", " "}));

            // The surface shows this example: its first two corners are red, at the pixel
            // that holds the middle of their pixel at the original size.
            const QImage area = picture->grab(picture->contentsRect()).toImage();
            const qreal scale = form.zoomPercent() / 100.0;
            const auto corner = [scale](int t, int d) {
                return QPoint(int(((250 + t * 120) / 15 + 0.5) * scale),
                    int(((2000 - d * 120) / 15 + 0.5) * scale));
            };
            QCOMPARE(area.pixelColor(corner(shown->t1, shown->d1)), QColor(255, 0, 0));
            QCOMPARE(area.pixelColor(corner(shown->t2, shown->d2)), QColor(255, 0, 0));
        };
        const auto pressCalcula = [&](Qt::Key key) {
            const QStringList before = texts();
            if (key != Qt::Key_unknown)
                QTest::keyClick(command2, key);
            else
                QTest::mouseClick(command2, Qt::LeftButton);
            if (!shown) {
                QCOMPARE(texts(), before);
                return;
            }
            const ExpectedAnswers expected
                = expectedAnswers(shown->t1, shown->d1, shown->t2, shown->d2, shown->t3, "\n");
            QCOMPARE(texts(),
                QStringList(
                    {QString::fromStdString(expected.text1), QString::fromStdString(expected.text2),
                        QString::fromStdString(expected.text3)}));
        };
        const auto longestLineOf = [](const QString& text) {
            qsizetype longest = 0;
            for (const QStringView line : QStringView(text).split(u'\n'))
                longest = std::max(longest, line.size());
            return longest;
        };
        // What fits is pasted whole; whatever is pasted, a box keeps within its limits.
        const auto paste = [&](QPlainTextEdit* box, const QString& text) {
            const QString before = box->toPlainText();
            QGuiApplication::clipboard()->setText(text);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            const QString after = box->toPlainText();
            if (before.size() + text.size() <= longestText
                && longestLineOf(before) + longestLineOf(text) <= longestLine)
                QVERIFY(after.contains(text));
            QVERIFY(after.size() <= longestText);
            QVERIFY(longestLineOf(after) <= longestLine);
        };

        for (int action = 0; action < actionsPerSeed; ++action) {
            if (largePastes.count(action)) {
                paste(boxes[below(3)], megabyte);
                continue;
            }
            switch (below(10)) {
            case 0:
            case 1:
                pressNuevoEjemplo(below(4) == 0 ? Qt::Key_Space : Qt::Key_unknown);
                break;
            case 2:
            case 3:
                pressCalcula(Qt::Key_unknown);
                break;
            case 4:
                QTest::keyClicks(boxes[below(3)], "1.5 m/s; 12 s");
                break;
            case 5:
                paste(
                    boxes[below(3)], QStringList{"veloc 1 = 9", "veloc 2 = 0", "\tfin"}.join('\n'));
                break;
            case 6:
                if (QWidget* focus = QApplication::focusWidget())
                    QTest::keyClick(focus, below(2) ? Qt::Key_Tab : Qt::Key_Backtab);
                break;
            case 7:
                form.resize(100 + below(900), 80 + below(700));
                break;
            case 8:
                if (below(2)) {
                    form.showMinimized();
                    form.showNormal();
                } else {
                    // Zoom in or out from wherever the focus is.
                    QWidget* focus
                        = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
                    QTest::keyClick(
                        focus, below(2) ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
                }
                break;
            case 9:
                if (QWidget* focus = QApplication::focusWidget()) {
                    const Qt::Key key = below(2) ? Qt::Key_Return : Qt::Key_Escape;
                    // Enter presses the button that has the focus; elsewhere, nothing.
                    if (key == Qt::Key_Return && focus == command1)
                        pressNuevoEjemplo(key);
                    else if (key == Qt::Key_Return && focus == command2)
                        pressCalcula(key);
                    else
                        QTest::keyClick(focus, key);
                }
                break;
            }
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(examples > 0);
    }
};

QTEST_MAIN(CheckRandomUse)
#include "check_randomuse.moc"
