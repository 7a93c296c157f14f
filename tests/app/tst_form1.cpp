#include "ExampleStateFields.h"
#include "Translations.h"
#include "WindowDesign.h"
#include "WindowDriver.h"
#include "WindowLook.h"
#include "WrappingButton.h"
#include "ZoomActions.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QLabel>
#include <QScreen>
#include <QTextBlock>
#include <QToolTip>
#include <QtTest>

#include <optional>

namespace {

const QColor background(255, 255, 192);
const QColor blue(0, 0, 255);
const QColor red(255, 0, 0);
const QColor markRight(200, 240, 200);
const QColor markWrong(250, 205, 205);

// Logical pixel of the drawing area that holds a point given in twips.
QPoint pixelOf(int xTwips, int yTwips)
{
    return {xTwips / 15, yTwips / 15};
}

bool isDark(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 3 * 128;
}

int darkPixelsIn(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.valid(x, y) && isDark(image.pixel(x, y));
    return count;
}

bool hasColourNear(const QImage& image, QPoint centre, const QColor& colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixelColor(centre + QPoint(dx, dy)) == colour)
                return true;
    return false;
}

// Where each control stands in the window's design, in twips.
QMap<QString, QRect> designTwips()
{
    QMap<QString, QRect> twips;
    for (const ControlDesign& control : windowControls)
        twips.insert(QLatin1String(control.name),
            {control.place.left, control.place.top, control.place.width, control.place.height});
    return twips;
}

} // namespace

// The window: its controls, texts and keyboard, what the two buttons show on it, and its
// zoom. The drill's flow and the boxes' own behaviour have their own tests; the teacher's
// tools are tst_graphmenu's.
class TestForm1 : public QObject {
    Q_OBJECT

private:
    Translations m_spanish{QStringLiteral("es")};
    std::optional<WindowDriver> m_window;

    QColor unmarked() const { return m_window->box("Text1")->palette().color(QPalette::Base); }

    // The background of each line at the box's right edge, inside the margin, where no text
    // stands.
    QList<QColor> lineBackgrounds(const char* name) const
    {
        QPlainTextEdit* edit = m_window->box(name);
        const QImage image = edit->viewport()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        // Past the text, short of the tick or cross at the line's right end.
        const int x = image.width() - 1
            - qCeil(
                (edit->document()->documentMargin() + 1 + edit->fontMetrics().height()) * ratio);
        QList<QColor> colours;
        for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
            const int y = edit->cursorRect(QTextCursor(block)).center().y();
            colours << image.pixelColor(x, static_cast<int>(y * ratio));
        }
        return colours;
    }

    QString tooltipOver(const char* name, int line) const
    {
        QPlainTextEdit* edit = m_window->box(name);
        const QPoint at
            = edit->cursorRect(QTextCursor(edit->document()->findBlockByNumber(line))).center();
        QHelpEvent hover(QEvent::ToolTip, at, edit->viewport()->mapToGlobal(at));
        QApplication::sendEvent(edit->viewport(), &hover);
        const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        // A hidden tip lingers for a moment; the next hover must not read it.
        static_cast<void>(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        return shown;
    }

    QString description(const char* name) const
    {
        return QAccessible::queryAccessibleInterface(m_window->box(name))
            ->text(QAccessible::Description);
    }

    void createForm() { m_window.emplace(m_spanish); }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        createForm();
    }

    void cleanup() { m_window.reset(); }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        const QMap<QString, QRect> twips = designTwips();
        for (auto place = twips.begin(); place != twips.end(); ++place)
            QTest::addRow("%s", qPrintable(place.key())) << place.key() << place.value();
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        const QRect pixels(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
        QWidget* widget = m_window->control<QWidget>(qPrintable(name));
        QCOMPARE(widget->parentWidget(), &m_window->form());
        QCOMPARE(widget->geometry(), pixels);

        // The layout is fixed: resizing the window moves and resizes nothing.
        m_window->form().show();
        for (const QSize size : {QSize(900, 700), QSize(200, 150), QSize(590, 347)}) {
            m_window->form().resize(size);
            QCOMPARE(widget->geometry(), pixels);
        }
    }

    // However the window is resized, at any zoom, it keeps room for all its controls.
    void windowNeverSmallerThanItsControls_data()
    {
        QTest::addColumn<int>("percent");
        for (const int percent : {100, 150, 300})
            QTest::addRow("%d %%", percent) << percent;
    }

    void windowNeverSmallerThanItsControls()
    {
        QFETCH(int, percent);
        m_window->form().show();
        m_window->form().setZoom(percent);
        const QSize client = Form1::clientSize(percent);
        for (const QSize size : {QSize(1, 1), QSize(client.width() - 1, client.height() + 50),
                 QSize(client.width() + 50, client.height() - 1)}) {
            m_window->form().resize(size);
            QCOMPARE(m_window->form().size(), size.expandedTo(client));
            for (QWidget* widget :
                m_window->form().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                QVERIFY2(m_window->form().rect().contains(widget->geometry()),
                    qPrintable(widget->objectName()));
        }
        m_window->form().setZoom(100);
        m_window->form().resize(1, 1);
        QCOMPARE(m_window->form().size(), QSize(590, 347));
    }

    void window()
    {
        QCOMPARE(m_window->form().windowTitle(), "M.U.(r) Distancia/ Tiempo");
        QCOMPARE(m_window->form().size(), QSize(590, 347));
        QCOMPARE(
            m_window->form().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(),
            13);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addRow("Label1") << "Label1"
                                << "Gráfica distancia/tiempo";
        QTest::addRow("Label2") << "Label2"
                                << "Velocidad en cada tramo";
        QTest::addRow("Label4") << "Label4"
                                << "Distancia al origen y  tiempo";
        QTest::addRow("Label5") << "Label5"
                                << "Distancia total recorrida";
        QTest::addRow("Label6") << "Label6"
                                << "La gráfica corresponde a un M.R.U realizado en varias etapas";
        QTest::addRow("Label7")
            << "Label7"
            << "Pulsa en\"Nuevo Ejemplo\" para obtener una gráfica. A partir de ella  calcula los "
               "datos que correponden a  las ventanas de la derecha. Pulsando \"Calcula\" tendrás "
               "los resultados correctos y podrás ver si coinciden con los obtenidos por ti.";
    }

    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QCOMPARE(m_window->control<QLabel>(qPrintable(name))->text(), text);
        QCOMPARE(m_window->control<QPushButton>("Command1")->text(), "Nuevo Ejemplo");
        QCOMPARE(m_window->control<QPushButton>("Command2")->text(), "Calcula");
        QCOMPARE(m_window->control<QLabel>("Label7")->text().size(), 236);
        QCOMPARE(m_window->control<QLabel>("Label1")->palette().color(QPalette::WindowText), red);
    }

    // The window and its controls are in the window's type; menus and dialogs, which take
    // the application's font, keep the desktop's whatever the window did to make itself.
    void windowTypeForTheWindowOnly()
    {
        const QFont desktop = QApplication::font();
        m_window.reset();
        createForm();
        QCOMPARE(QApplication::font(), desktop);
        QCOMPARE(m_window->form().font().family(), QString::fromLatin1(windowFontFamily));
        QCOMPARE(m_window->control<QLabel>("Label7")->font(), m_window->form().font());
        QVERIFY(m_window->form().font() != desktop);
    }

    void startsEmpty()
    {
        const ExampleState& example = m_window->form().example();
        ExampleState loaded;
        loaded.originX = 250;
        loaded.unitTwips = 120;
        QCOMPARE(example, loaded);
        QCOMPARE(m_window->boxTexts(), QStringList({"", "", ""}));

        const QImage area = m_window->drawingArea();
        QCOMPARE(area.size(), QSize(301, 189));
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                QCOMPARE(area.pixelColor(x, y), background);
    }

    void keyboardFocusCycles()
    {
        m_window->form().show();
        QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
        QCOMPARE(QApplication::focusWidget()->objectName(), "Picture1");

        const QStringList order{
            "Command1", "Text1", "Command2", "Text2", "Text3", "Picture1", "Command1"};
        for (const QString& next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), "Picture1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), "Text3");
        QCOMPARE(m_window->box("Text3")->toPlainText(), ""); // Tab moved on, it typed nothing
    }

    // Enter presses the button that has the focus, as Space does; anywhere else, and Esc
    // anywhere, press nothing: the window has no default button.
    void enterPressesTheFocusedButtonOnly_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("examples");
        QTest::addColumn<QString>("total");
        const int none = int(Qt::NoModifier);
        const int keypad = int(Qt::KeypadModifier);
        QTest::addRow("Enter on Command1") << "Command1" << int(Qt::Key_Return) << none << 2 << " ";
        QTest::addRow("keypad Enter on Command1")
            << "Command1" << int(Qt::Key_Enter) << keypad << 2 << " ";
        QTest::addRow("Enter on Command2")
            << "Command2" << int(Qt::Key_Return) << none << 1 << "recorrido total= 18.0 m";
        QTest::addRow("Ctrl+Enter on Command1")
            << "Command1" << int(Qt::Key_Return) << int(Qt::ControlModifier) << 1 << " ";
        QTest::addRow("Esc on Command1") << "Command1" << int(Qt::Key_Escape) << none << 1 << " ";
        QTest::addRow("Enter on Picture1") << "Picture1" << int(Qt::Key_Return) << none << 1 << " ";
        QTest::addRow("Esc on Picture1") << "Picture1" << int(Qt::Key_Escape) << none << 1 << " ";
        QTest::addRow("Enter in Text1") << "Text1" << int(Qt::Key_Return) << none << 1 << "\n ";
    }

    void enterPressesTheFocusedButtonOnly()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, examples);
        QFETCH(QString, total);
        m_window->form().show();
        QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
        m_window->newExample(4, 6, 10, 9, 14);
        m_window->random().numbers = numbersFor(4, 6, 10, 9, 14);
        QWidget* target = m_window->control<QWidget>(qPrintable(focus));
        target->setFocus();
        if (auto* edit = qobject_cast<QPlainTextEdit*>(target))
            edit->moveCursor(QTextCursor::Start);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(m_window->form().example().exampleCount, float(examples));
        QCOMPARE(m_window->box("Text1")->toPlainText(), total);
    }

    void keyboardAlone()
    {
        m_window->form().show();
        QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Nuevo Ejemplo
        QCOMPARE(m_window->form().example().exampleCount, 1.0f);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), "Command2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Calcula
        QCOMPARE(m_window->box("Text1")->toPlainText(), "recorrido total= 18.0 m");
    }

    void fontIsInstalled()
    {
        QCOMPARE(QFontInfo(m_window->form().font()).family(), "Liberation Sans");
    }

    void labelsFit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lines");
        QTest::addRow("Label1") << "Label1" << 1;
        QTest::addRow("Label2") << "Label2" << 2;
        QTest::addRow("Label3") << "Label3" << 1;
        QTest::addRow("Label4") << "Label4" << 1;
        QTest::addRow("Label5") << "Label5" << 1;
        QTest::addRow("Label6") << "Label6" << 1;
        QTest::addRow("Label7") << "Label7" << 3;
    }

    void labelsFit()
    {
        QFETCH(QString, name);
        QFETCH(int, lines);
        const QLabel* label = m_window->control<QLabel>(qPrintable(name));
        const QRect room = label->contentsRect();
        const QRect needed
            = label->fontMetrics().boundingRect(room, Qt::TextWordWrap, label->text());
        QVERIFY2(needed.width() <= room.width(), qPrintable(QString::number(needed.width())));
        QVERIFY2(needed.height() <= room.height(), qPrintable(QString::number(needed.height())));
        QCOMPARE(needed.height() / label->fontMetrics().height(), lines);
    }

    void captionsFit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("Nuevo Ejemplo") << "Command1";
        QTest::addRow("Calcula") << "Command2";
    }

    void captionsFit()
    {
        QFETCH(QString, name);
        const auto* button = m_window->control<WrappingButton>(qPrintable(name));
        const QRect room = button->captionRect();
        QVERIFY(button->rect().contains(room));
        const QFontMetrics metrics = button->fontMetrics();
        for (const QString& word : button->text().split(' '))
            QVERIFY(metrics.horizontalAdvance(word) <= room.width());
        const QRect needed
            = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, button->text());
        QVERIFY(room.contains(needed));
    }

    void answersFit_data()
    {
        QTest::addColumn<QList<int>>("example");
        QTest::addRow("longest texts") << QList<int>{17, 4, 26, 14, 28};
        QTest::addRow("worked example") << QList<int>{4, 6, 10, 9, 14};
    }

    void answersFit()
    {
        QFETCH(QList<int>, example);
        m_window->form().show();
        m_window->newExample(example[0], example[1], example[2], example[3], example[4]);
        m_window->click("Command2");
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            QPlainTextEdit* edit = m_window->box(name);
            QTextDocument* document = edit->document();
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                document->documentLayout()->blockBoundingRect(block);
                QCOMPARE(block.layout()->lineCount(), 1);
            }
            QTextCursor end(document);
            end.movePosition(QTextCursor::End);
            QVERIFY2(edit->cursorRect(end).bottom() < edit->viewport()->height(), name);
        }
    }

    void newExampleBlanksAnswers()
    {
        QTest::keyClicks(m_window->box("Text2"), "mi respuesta");
        m_window->box("Text1")->setPlainText(QString(5000, QChar(0x4E2D)) + "\nsegunda línea\n");
        m_window->click("Command1");
        QCOMPARE(m_window->boxTexts(), QStringList({" ", " ", " "}));
        QCOMPARE(m_window->form().example().exampleCount, 1.0f);

        m_window->click("Command2");
        QVERIFY(m_window->box("Text1")->toPlainText().startsWith("recorrido"));
        m_window->click("Command1");
        QCOMPARE(m_window->boxTexts(), QStringList({" ", " ", " "}));
    }

    void calculaShowsAnswers()
    {
        m_window->newExample(4, 6, 10, 9, 14);
        QTest::keyClicks(m_window->box("Text3"), "lo que escribe el alumno");
        m_window->click("Command2");
        const QStringList expected{"recorrido total= 18.0 m",
            "veloc 1 = 1.50 m/s\nveloc 2 = 0.50\nveloc 3 = -2.25",
            "distan 1= 6.00 m ; t= 4 s\ndistan 2= 9.00 m ; t= 10\ndistan 3= 0.00 m ; t= 14"};
        QCOMPARE(m_window->boxTexts(), expected);
        m_window->click("Command2");
        QCOMPARE(m_window->boxTexts(), expected);

        // The answers belong to the newest example only.
        m_window->newExample(5, 6, 10, 8, 13);
        m_window->click("Command2");
        QCOMPARE(m_window->box("Text1")->toPlainText(), "recorrido total= 16.0 m");
    }

    void calculaBeforeAnyExampleDoesNothing()
    {
        QTest::keyClicks(m_window->box("Text2"), "0.5");
        const ExampleState before = m_window->form().example();
        m_window->click("Command2");
        QCOMPARE(m_window->form().example(), before);
        QCOMPARE(m_window->boxTexts(), QStringList({"", "0.5", ""}));
    }

    void typedTextStaysUntilNextPress()
    {
        m_window->newExample(4, 6, 10, 9, 14);
        m_window->click("Command2");
        m_window->box("Text1")->selectAll();
        QTest::keyClicks(m_window->box("Text1"), "mi nota");
        QCOMPARE(m_window->box("Text1")->toPlainText(), "mi nota");
        m_window->click("Command2");
        QCOMPARE(m_window->box("Text1")->toPlainText(), "recorrido total= 18.0 m");
    }

    void regionalDecimalSeparator_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("total");
        QTest::addRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain)
                                 << "recorrido total= 18,0 m";
        QTest::addRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << "recorrido total= 18.0 m";
    }

    void regionalDecimalSeparator()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, total);
        QLocale::setDefault(locale);
        createForm();
        m_window->click("Command1");
        m_window->click("Command2");
        QCOMPARE(m_window->box("Text1")->toPlainText(), total);
    }

    void graphPixels_data()
    {
        QTest::addColumn<QList<int>>("example");
        QTest::addRow("smallest") << QList<int>{3, 4, 6, 6, 8};
        QTest::addRow("largest") << QList<int>{17, 9, 28, 14, 34};
    }

    void graphPixels()
    {
        QFETCH(QList<int>, example);
        const int t1 = example[0], d1 = example[1], t2 = example[2], d2 = example[3],
                  t3 = example[4];
        m_window->newExample(t1, d1, t2, d2, t3);
        const QImage area = m_window->drawingArea();

        // Blue axes: the distance axis at x = 250 twips from the top edge to below the time
        // axis, the time axis at y = 2000 twips from the left edge to the right one.
        const QPoint origin = pixelOf(250, 2000);
        for (const int y : {0, 10, origin.y() + 5})
            QCOMPARE(area.pixelColor(origin.x(), y), blue);
        for (const int x : {0, 8, origin.x() - 1, area.width() - 1})
            QCOMPARE(area.pixelColor(x, origin.y()), blue);

        // Red corners where the stages meet.
        const QPoint end1 = pixelOf(250 + t1 * 120, 2000 - d1 * 120);
        const QPoint end2 = pixelOf(250 + t2 * 120, 2000 - d2 * 120);
        const QPoint end3 = pixelOf(250 + t3 * 120, 2000);
        QCOMPARE(area.pixelColor(origin), red);
        QCOMPARE(area.pixelColor(end1), red);
        QCOMPARE(area.pixelColor(end2), red);
        // The tick at t3 covers the last corner; the line comes down to it.
        const int y = end3.y() - 5;
        const int x = end2.x() + (end3.x() - end2.x()) * (y - end2.y()) / (end3.y() - end2.y());
        QVERIFY(hasColourNear(area, {x, y}, red));

        // A value hangs below each time tick and right of each distance tick.
        for (const int t : {t1, t2, t3}) {
            const QPoint tickEnd = pixelOf(250 + t * 120, 2050);
            QVERIFY(darkPixelsIn(area, QRect(tickEnd + QPoint(0, 1), QSize(10, 10))) > 0);
        }
        for (const int d : {d1, d2}) {
            const QPoint tickEnd = pixelOf(300, 2000 - d * 120);
            QVERIFY(darkPixelsIn(area, QRect(tickEnd + QPoint(1, 1), QSize(20, 10))) > 0);
        }
        // The captions.
        QVERIFY(darkPixelsIn(area, QRect(pixelOf(4000, 2300), QSize(25, 12))) > 0);
        QVERIFY(darkPixelsIn(area, QRect(pixelOf(320, 100), QSize(30, 12))) > 0);

        // "Calcula" leaves the picture as it is.
        m_window->click("Command2");
        QCOMPARE(m_window->drawingArea(), area);
    }

    void restExamplePrintsOneDistance()
    {
        m_window->newExample(5, 7, 9, 10, 12);
        m_window->newExample(5, 7, 9, 10, 12);
        const QImage ordinary = m_window->drawingArea();
        m_window->newExample(5, 7, 9, 10, 12);
        QCOMPARE(m_window->form().example().d2, 7);
        const QImage rest = m_window->drawingArea();

        // Stage 2 runs level, and the only distance value beside the axis is d1's, printed
        // once just as on the ordinary example with the same d1.
        const QPoint end1 = pixelOf(250 + 5 * 120, 2000 - 7 * 120);
        const QPoint end2 = pixelOf(250 + 9 * 120, 2000 - 7 * 120);
        for (int x = end1.x(); x <= end2.x(); ++x)
            QCOMPARE(rest.pixelColor(x, end1.y()), red);
        const QRect d1Value(pixelOf(300, 2000 - 7 * 120) + QPoint(1, 1), QSize(30, 12));
        QCOMPARE(rest.copy(d1Value), ordinary.copy(d1Value));
        const QRect d2Value(pixelOf(300, 2000 - 10 * 120) + QPoint(1, 1), QSize(30, 12));
        QVERIFY(darkPixelsIn(ordinary, d2Value) > 0);
        QCOMPARE(darkPixelsIn(rest, d2Value), 0);
    }

    void newExampleErasesTheOldGraph()
    {
        m_window->newExample(17, 9, 28, 14, 34);
        const QPoint oldCorner = pixelOf(250 + 28 * 120, 2000 - 14 * 120);
        QCOMPARE(m_window->drawingArea().pixelColor(oldCorner), red);
        m_window->newExample(3, 4, 6, 6, 8);
        const QImage area = m_window->drawingArea();
        QCOMPARE(area.pixelColor(oldCorner), background);
        QCOMPARE(darkPixelsIn(area, QRect(pixelOf(300, 2000 - 14 * 120), QSize(30, 12))), 0);
        QCOMPARE(area.pixelColor(pixelOf(250 + 6 * 120, 2000 - 6 * 120)), red);
    }

    void graphSurvivesHidingAndResizing()
    {
        m_window->form().show();
        m_window->newExample(17, 9, 28, 14, 34);
        const QImage drawn = m_window->drawingArea();
        m_window->form().showMinimized();
        m_window->form().resize(300, 200);
        m_window->form().showNormal();
        m_window->form().resize(800, 600);
        QCOMPARE(m_window->drawingArea(), drawn);
    }

    void accessibleNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::addRow("Picture1") << "Picture1"
                                  << "Gráfica distancia/tiempo";
        QTest::addRow("Text1") << "Text1"
                               << "Distancia total recorrida";
        QTest::addRow("Text2") << "Text2"
                               << "Velocidad en cada tramo";
        QTest::addRow("Text3") << "Text3"
                               << "Distancia al origen y  tiempo";
        QTest::addRow("Command1") << "Command1"
                                  << "Nuevo Ejemplo";
        QTest::addRow("Command2") << "Command2"
                                  << "Calcula";
        QTest::addRow("Label1") << "Label1"
                                << "Gráfica distancia/tiempo";
        QTest::addRow("Label5") << "Label5"
                                << "Distancia total recorrida";
    }

    void accessibleNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        QAccessibleInterface* accessible
            = QAccessible::queryAccessibleInterface(m_window->control<QWidget>(qPrintable(name)));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    }

    void graphIsDescribedForScreenReaders()
    {
        QAccessibleInterface* graph
            = QAccessible::queryAccessibleInterface(m_window->control<QWidget>("Picture1"));
        QCOMPARE(graph->text(QAccessible::Description), "");
        m_window->newExample(4, 6, 10, 9, 14);
        QCOMPARE(graph->text(QAccessible::Description),
            "Tramo 1: de 0 s a 4 s, se aleja del origen hasta 6.00 m. "
            "Tramo 2: de 4 s a 10 s, se aleja de 6.00 m a 9.00 m. "
            "Tramo 3: de 10 s a 14 s, vuelve al origen.");
        m_window->click("Command2");
        QVERIFY(graph->text(QAccessible::Description).startsWith("Tramo 1: de 0 s a 4 s"));
        m_window->newExample(3, 4, 6, 6, 8);
        m_window->newExample(3, 4, 6, 6, 8);
        QCOMPARE(graph->text(QAccessible::Description),
            "Tramo 1: de 0 s a 3 s, se aleja del origen hasta 4.00 m. "
            "Tramo 2: de 3 s a 6 s, en reposo a 4.00 m. "
            "Tramo 3: de 6 s a 8 s, vuelve al origen.");
    }

    // The student types some right and some wrong answers for the worked example.
    void typedAnswersAreMarked()
    {
        m_window->form().show();
        m_window->newExample(4, 6, 10, 9, 14);
        m_window->type("Text1", "18");
        m_window->type("Text2", "veloc 1 = 1.5\n\nveloc 2 = 0.4");
        m_window->click("Command2");

        // The boxes hold the answers exactly, whatever was typed.
        QCOMPARE(m_window->boxTexts(),
            QStringList({"recorrido total= 18.0 m",
                "veloc 1 = 1.50 m/s\nveloc 2 = 0.50\nveloc 3 = -2.25",
                "distan 1= 6.00 m ; t= 4 s\ndistan 2= 9.00 m ; t= 10\ndistan 3= 0.00 m ; t= 14"}));
        QCOMPARE(lineBackgrounds("Text1"), QList<QColor>({markRight}));
        QCOMPARE(lineBackgrounds("Text2"), QList<QColor>({markRight, markWrong, unmarked()}));
        QCOMPARE(lineBackgrounds("Text3"), QList<QColor>({unmarked(), unmarked(), unmarked()}));

        QCOMPARE(tooltipOver("Text2", 0),
            "Correcta. Tu respuesta: 1.5 (línea 1 de tu texto), comparada con la velocidad del "
            "tramo 1.");
        const QString working = " La velocidad del tramo 2 es lo que cambia la distancia entre lo "
                                "que dura el tramo: (9 − 6) m / (10 − 4) s = 0.50 m/s.";
        QCOMPARE(tooltipOver("Text2", 1),
            "Incorrecta. Tu respuesta: 0.4 (línea 3 de tu texto), comparada con la velocidad del "
            "tramo 2."
                + working);
        QCOMPARE(tooltipOver("Text2", 2), "");
        QCOMPARE(description("Text2"),
            "Línea 1: correcta (tu respuesta: 1.5). Línea 2: incorrecta (tu respuesta: 0.4)."
                + working);
        QCOMPARE(description("Text1"), "Línea 1: correcta (tu respuesta: 18).");
        QCOMPARE(description("Text3"), "");
    }

    // The tick or cross painted at the right end of a marked line leaves the answer text
    // clear, for the widest answers there are.
    void signsLeaveTheAnswersClear_data()
    {
        QTest::addColumn<QList<int>>("example");
        QTest::addRow("worked") << QList<int>{4, 6, 10, 9, 14};
        QTest::addRow("largest") << QList<int>{17, 9, 28, 14, 34};
        QTest::addRow("steepest return") << QList<int>{3, 14, 6, 14, 7};
    }

    void signsLeaveTheAnswersClear()
    {
        QFETCH(QList<int>, example);
        m_window->form().show();
        m_window->newExample(example[0], example[1], example[2], example[3], example[4]);
        m_window->click("Command2");
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            QPlainTextEdit* edit = m_window->box(name);
            const qreal room = edit->viewport()->width() - edit->fontMetrics().height();
            for (QTextBlock block = edit->document()->begin(); block.isValid();
                 block = block.next()) {
                QCOMPARE(block.layout()->lineCount(), 1);
                QVERIFY2(edit->document()->documentMargin()
                            + block.layout()->lineAt(0).naturalTextWidth()
                        <= room,
                    qPrintable(block.text()));
            }
        }
    }

    void marksLastUntilTheTextChanges()
    {
        m_window->form().show();
        m_window->newExample(4, 6, 10, 9, 14);
        m_window->type("Text2", "1.5\n0.4");
        m_window->click("Command2");
        const QImage marked = m_window->box("Text2")->grab().toImage();

        // A second "Calcula" with nothing new typed changes nothing.
        m_window->click("Command2");
        QCOMPARE(m_window->box("Text2")->grab().toImage(), marked);
        QCOMPARE(description("Text2").isEmpty(), false);

        // New typing is checked anew.
        m_window->type("Text2", "1\n0.5\n-2.25");
        QCOMPARE(m_window->box("Text2")->extraSelections().size(), 0);
        m_window->click("Command2");
        QCOMPARE(lineBackgrounds("Text2"), QList<QColor>({markWrong, markRight, markRight}));

        // A new example takes every mark away.
        m_window->type("Text1", "7");
        m_window->click("Command2");
        QCOMPARE(m_window->box("Text1")->extraSelections().size(), 1);
        m_window->click("Command1");
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            QCOMPARE(m_window->box(name)->extraSelections().size(), 0);
            QCOMPARE(description(name), "");
        }
    }

    // Without typing the boxes look just as when the program only writes them.
    void nothingTypedNothingMarked()
    {
        m_window->form().show();
        m_window->newExample(4, 6, 10, 9, 14);
        m_window->click("Command2");
        m_window->click("Command2");
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            QPlainTextEdit* edit = m_window->box(name);
            QCOMPARE(edit->extraSelections().size(), 0);
            QCOMPARE(description(name), "");
            const QImage shown = edit->grab().toImage();
            edit->setPlainText(edit->toPlainText());
            QCOMPARE(shown, edit->grab().toImage());
        }
    }

    void notesUseTheRegionalSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        createForm();
        m_window->form().show();
        m_window->newExample(5, 8, 10, 9, 14);
        m_window->type("Text2", "1.6");
        m_window->click("Command2");
        QCOMPARE(m_window->box("Text2")->toPlainText().section('\n', 0, 0), "veloc 1 = 1,60 m/s");
        QCOMPARE(tooltipOver("Text2", 0),
            "Correcta. Tu respuesta: 1,6 (línea 1 de tu texto), comparada con la velocidad del "
            "tramo 1.");
        QCOMPARE(lineBackgrounds("Text2").first(), markRight);
    }

    void zoomScalesTheLayout_data()
    {
        QTest::addColumn<int>("percent");
        for (const int percent : ZoomActions::zoomSteps)
            QTest::addRow("%d %%", percent) << percent;
    }

    // Every control keeps the design's proportions, the text its room, the boxes their text.
    void zoomScalesTheLayout()
    {
        QFETCH(int, percent);
        m_window->form().show();
        m_window->newExample(17, 4, 26, 14, 28);
        m_window->type("Text2", "0.24\n1");
        m_window->click("Command2");
        const QStringList texts = m_window->boxTexts();
        m_window->form().setZoom(percent);

        const auto scaled = [percent](int twips) { return qRound(twips * percent / 1500.0); };
        QCOMPARE(m_window->form().size(), QSize(scaled(8850), scaled(5205)));
        QCOMPARE(m_window->form().font().pixelSize(), qRound(10 * percent / 100.0));
        for (QWidget* widget :
            m_window->form().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect twips = designTwips().value(widget->objectName());
            QCOMPARE(widget->geometry(),
                QRect(scaled(twips.x()), scaled(twips.y()), scaled(twips.width()),
                    scaled(twips.height())));
        }
        QCOMPARE(m_window->boxTexts(), texts);
        QCOMPARE(lineBackgrounds("Text2"), QList<QColor>({markRight, markWrong, unmarked()}));
        for (const char* name : {"Label2", "Label7"}) {
            const QLabel* label = m_window->control<QLabel>(name);
            const QRect needed = label->fontMetrics().boundingRect(
                label->contentsRect(), Qt::TextWordWrap, label->text());
            QVERIFY2(needed.height() <= label->contentsRect().height(), name);
        }
        m_window->form().setZoom(100);
        QCOMPARE(m_window->form().size(), QSize(590, 347));
    }

    // At 200 % the graph is the 100 % graph at twice the size, drawn anew, not stretched:
    // the lines cover the same pixels twice over, and only the text's edges differ.
    void zoomRedrawsTheGraph()
    {
        m_window->form().show();
        m_window->newExample(17, 9, 28, 14, 34);
        const QImage original = m_window->drawingArea();
        m_window->form().setZoom(200);
        const QImage zoomed = m_window->drawingArea();
        QCOMPARE(zoomed.size(), original.size() * 2);
        int same = 0;
        for (int y = 0; y < original.height(); ++y)
            for (int x = 0; x < original.width(); ++x) {
                const QColor colour = original.pixelColor(x, y);
                bool block = true;
                for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                    block = block
                        && zoomed.pixelColor(2 * x + corner.x(), 2 * y + corner.y()) == colour;
                // The axes, where no red line crosses them, lie exactly twice over.
                if (colour == blue && !hasColourNear(original, {x, y}, red))
                    QVERIFY2(block, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                same += block;
            }
        QVERIFY2(same >= original.width() * original.height() * 97 / 100,
            qPrintable(QString::number(same)));

        m_window->form().setZoom(100);
        QCOMPARE(m_window->drawingArea(), original);
    }
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
