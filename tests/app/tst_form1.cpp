#include "ExampleStateFields.h"
#include "Form1.h"
#include "MoodleQuiz.h"
#include "ScriptedRandomSource.h"
#include "TeacherActions.h"
#include "ToolOutput.h"
#include "WindowDesign.h"
#include "WrappingButton.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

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

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> m_form;
    ScriptedRandomSource* m_random = nullptr;

    template <typename T> T* control(const char* name) const
    {
        auto* found = m_form->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    QPlainTextEdit* box(const char* name) const { return control<QPlainTextEdit>(name); }

    void click(const char* button)
    {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }

    void newExample(int t1, int d1, int t2, int d2, int t3)
    {
        m_random->numbers = numbersFor(t1, d1, t2, d2, t3);
        click("Command1");
    }

    // What the drawing area shows, one logical pixel per pixel.
    QImage drawingArea() const
    {
        QFrame* picture = control<QFrame>("Picture1");
        return picture->grab(picture->contentsRect())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QStringList boxTexts() const
    {
        return {
            box("Text1")->toPlainText(), box("Text2")->toPlainText(), box("Text3")->toPlainText()};
    }

    // Replaces a box's text by typing, as the student would.
    void type(const char* name, const QString& text)
    {
        QPlainTextEdit* edit = box(name);
        edit->selectAll();
        const QStringList lines = text.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClicks(edit, lines[i]);
        }
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
    }

    QColor unmarked() const { return box("Text1")->palette().color(QPalette::Base); }

    // The background of each line at the box's right edge, inside the margin, where no text
    // stands.
    QList<QColor> lineBackgrounds(const char* name) const
    {
        QPlainTextEdit* edit = box(name);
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
        QPlainTextEdit* edit = box(name);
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
        return QAccessible::queryAccessibleInterface(box(name))->text(QAccessible::Description);
    }

    QAction* menuAction(const QString& text) const
    {
        for (QAction* action : control<QWidget>("Picture1")->actions())
            if (action->text() == text)
                return action;
        qFatal("no menu entry %s", qPrintable(text));
    }

    // Runs `answer` on the next modal dialog other than `after`, as soon as it is open.
    void whenModal(const std::function<void(QWidget*)>& answer, QWidget* after = nullptr)
    {
        QTimer::singleShot(0, this, [this, answer, after] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog && dialog != after)
                answer(dialog);
            else
                whenModal(answer, after);
        });
    }

    static void chooseFile(QWidget* dialog, const QString& path)
    {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files)
            qFatal("not a file dialog: %s", dialog->metaObject()->className());
        files->selectFile(path);
        static_cast<QDialog*>(files)->accept();
    }

    // Where each control stands in the window's design, in twips.
    static QMap<QString, QRect> designTwips()
    {
        QMap<QString, QRect> twips;
        for (const ControlDesign& control : windowControls)
            twips.insert(QLatin1String(control.name),
                {control.place.left, control.place.top, control.place.width, control.place.height});
        return twips;
    }

    void createForm()
    {
        auto random = std::make_unique<ScriptedRandomSource>(numbersFor(4, 6, 10, 9, 14));
        m_random = random.get();
        m_form = std::make_unique<Form1>(std::move(random));
    }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        createForm();
    }

    void cleanup() { m_form.reset(); }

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
        QWidget* widget = control<QWidget>(qPrintable(name));
        QCOMPARE(widget->parentWidget(), m_form.get());
        QCOMPARE(widget->geometry(), pixels);

        // The layout is fixed: resizing the window moves and resizes nothing.
        m_form->show();
        for (const QSize size : {QSize(900, 700), QSize(200, 150), QSize(590, 347)}) {
            m_form->resize(size);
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
        m_form->show();
        m_form->setZoom(percent);
        const QSize client = Form1::clientSize(percent);
        for (const QSize size : {QSize(1, 1), QSize(client.width() - 1, client.height() + 50),
                 QSize(client.width() + 50, client.height() - 1)}) {
            m_form->resize(size);
            QCOMPARE(m_form->size(), size.expandedTo(client));
            for (QWidget* widget :
                m_form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                QVERIFY2(
                    m_form->rect().contains(widget->geometry()), qPrintable(widget->objectName()));
        }
        m_form->setZoom(100);
        m_form->resize(1, 1);
        QCOMPARE(m_form->size(), QSize(590, 347));
    }

    void window()
    {
        QCOMPARE(m_form->windowTitle(), "M.U.(r) Distancia/ Tiempo");
        QCOMPARE(m_form->size(), QSize(590, 347));
        QCOMPARE(m_form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 13);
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
        QCOMPARE(control<QLabel>(qPrintable(name))->text(), text);
        QCOMPARE(control<QPushButton>("Command1")->text(), "Nuevo Ejemplo");
        QCOMPARE(control<QPushButton>("Command2")->text(), "Calcula");
        QCOMPARE(control<QLabel>("Label7")->text().size(), 236);
        QCOMPARE(control<QLabel>("Label1")->palette().color(QPalette::WindowText), red);
    }

    void startsEmpty()
    {
        const ExampleState& example = m_form->example();
        ExampleState loaded;
        loaded.originX = 250;
        loaded.unitTwips = 120;
        QCOMPARE(example, loaded);
        QCOMPARE(boxTexts(), QStringList({"", "", ""}));

        const QImage area = drawingArea();
        QCOMPARE(area.size(), QSize(301, 189));
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                QCOMPARE(area.pixelColor(x, y), background);
    }

    void keyboardFocusCycles()
    {
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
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
        QCOMPARE(box("Text3")->toPlainText(), ""); // Tab moved on, it typed nothing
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
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        newExample(4, 6, 10, 9, 14);
        m_random->numbers = numbersFor(4, 6, 10, 9, 14);
        QWidget* target = control<QWidget>(qPrintable(focus));
        target->setFocus();
        if (auto* edit = qobject_cast<QPlainTextEdit*>(target))
            edit->moveCursor(QTextCursor::Start);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(m_form->example().exampleCount, float(examples));
        QCOMPARE(box("Text1")->toPlainText(), total);
    }

    void keyboardAlone()
    {
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Nuevo Ejemplo
        QCOMPARE(m_form->example().exampleCount, 1.0f);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), "Command2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Calcula
        QCOMPARE(box("Text1")->toPlainText(), "recorrido total= 18.0 m");
    }

    void fontIsInstalled() { QCOMPARE(QFontInfo(m_form->font()).family(), "Liberation Sans"); }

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
        const QLabel* label = control<QLabel>(qPrintable(name));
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
        const auto* button = control<WrappingButton>(qPrintable(name));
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
        m_form->show();
        newExample(example[0], example[1], example[2], example[3], example[4]);
        click("Command2");
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            QPlainTextEdit* edit = box(name);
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
        QTest::keyClicks(box("Text2"), "mi respuesta");
        box("Text1")->setPlainText(QString(5000, QChar(0x4E2D)) + "\nsegunda línea\n");
        click("Command1");
        QCOMPARE(boxTexts(), QStringList({" ", " ", " "}));
        QCOMPARE(m_form->example().exampleCount, 1.0f);

        click("Command2");
        QVERIFY(box("Text1")->toPlainText().startsWith("recorrido"));
        click("Command1");
        QCOMPARE(boxTexts(), QStringList({" ", " ", " "}));
    }

    void calculaShowsAnswers()
    {
        newExample(4, 6, 10, 9, 14);
        QTest::keyClicks(box("Text3"), "lo que escribe el alumno");
        click("Command2");
        const QStringList expected{"recorrido total= 18.0 m",
            "veloc 1 = 1.50 m/s\nveloc 2 = 0.50\nveloc 3 = -2.25",
            "distan 1= 6.00 m ; t= 4 s\ndistan 2= 9.00 m ; t= 10\ndistan 3= 0.00 m ; t= 14"};
        QCOMPARE(boxTexts(), expected);
        click("Command2");
        QCOMPARE(boxTexts(), expected);

        // The answers belong to the newest example only.
        newExample(5, 6, 10, 8, 13);
        click("Command2");
        QCOMPARE(box("Text1")->toPlainText(), "recorrido total= 16.0 m");
    }

    void calculaBeforeAnyExampleDoesNothing()
    {
        QTest::keyClicks(box("Text2"), "0.5");
        const ExampleState before = m_form->example();
        click("Command2");
        QCOMPARE(m_form->example(), before);
        QCOMPARE(boxTexts(), QStringList({"", "0.5", ""}));
    }

    void typedTextStaysUntilNextPress()
    {
        newExample(4, 6, 10, 9, 14);
        click("Command2");
        box("Text1")->selectAll();
        QTest::keyClicks(box("Text1"), "mi nota");
        QCOMPARE(box("Text1")->toPlainText(), "mi nota");
        click("Command2");
        QCOMPARE(box("Text1")->toPlainText(), "recorrido total= 18.0 m");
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
        click("Command1");
        click("Command2");
        QCOMPARE(box("Text1")->toPlainText(), total);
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
        newExample(t1, d1, t2, d2, t3);
        const QImage area = drawingArea();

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
        click("Command2");
        QCOMPARE(drawingArea(), area);
    }

    void restExamplePrintsOneDistance()
    {
        newExample(5, 7, 9, 10, 12);
        newExample(5, 7, 9, 10, 12);
        const QImage ordinary = drawingArea();
        newExample(5, 7, 9, 10, 12);
        QCOMPARE(m_form->example().d2, 7);
        const QImage rest = drawingArea();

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
        newExample(17, 9, 28, 14, 34);
        const QPoint oldCorner = pixelOf(250 + 28 * 120, 2000 - 14 * 120);
        QCOMPARE(drawingArea().pixelColor(oldCorner), red);
        newExample(3, 4, 6, 6, 8);
        const QImage area = drawingArea();
        QCOMPARE(area.pixelColor(oldCorner), background);
        QCOMPARE(darkPixelsIn(area, QRect(pixelOf(300, 2000 - 14 * 120), QSize(30, 12))), 0);
        QCOMPARE(area.pixelColor(pixelOf(250 + 6 * 120, 2000 - 6 * 120)), red);
    }

    void graphSurvivesHidingAndResizing()
    {
        m_form->show();
        newExample(17, 9, 28, 14, 34);
        const QImage drawn = drawingArea();
        m_form->showMinimized();
        m_form->resize(300, 200);
        m_form->showNormal();
        m_form->resize(800, 600);
        QCOMPARE(drawingArea(), drawn);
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
            = QAccessible::queryAccessibleInterface(control<QWidget>(qPrintable(name)));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    }

    void graphIsDescribedForScreenReaders()
    {
        QAccessibleInterface* graph
            = QAccessible::queryAccessibleInterface(control<QWidget>("Picture1"));
        QCOMPARE(graph->text(QAccessible::Description), "");
        newExample(4, 6, 10, 9, 14);
        QCOMPARE(graph->text(QAccessible::Description),
            "Tramo 1: de 0 s a 4 s, se aleja del origen hasta 6.00 m. "
            "Tramo 2: de 4 s a 10 s, se aleja de 6.00 m a 9.00 m. "
            "Tramo 3: de 10 s a 14 s, vuelve al origen.");
        click("Command2");
        QVERIFY(graph->text(QAccessible::Description).startsWith("Tramo 1: de 0 s a 4 s"));
        newExample(3, 4, 6, 6, 8);
        newExample(3, 4, 6, 6, 8);
        QCOMPARE(graph->text(QAccessible::Description),
            "Tramo 1: de 0 s a 3 s, se aleja del origen hasta 4.00 m. "
            "Tramo 2: de 3 s a 6 s, en reposo a 4.00 m. "
            "Tramo 3: de 6 s a 8 s, vuelve al origen.");
    }

    // The student types some right and some wrong answers for the worked example.
    void typedAnswersAreMarked()
    {
        m_form->show();
        newExample(4, 6, 10, 9, 14);
        type("Text1", "18");
        type("Text2", "veloc 1 = 1.5\n\nveloc 2 = 0.4");
        click("Command2");

        // The boxes hold the answers exactly, whatever was typed.
        QCOMPARE(boxTexts(),
            QStringList({"recorrido total= 18.0 m",
                "veloc 1 = 1.50 m/s\nveloc 2 = 0.50\nveloc 3 = -2.25",
                "distan 1= 6.00 m ; t= 4 s\ndistan 2= 9.00 m ; t= 10\ndistan 3= 0.00 m ; t= 14"}));
        QCOMPARE(lineBackgrounds("Text1"), QList<QColor>({markRight}));
        QCOMPARE(lineBackgrounds("Text2"), QList<QColor>({markRight, markWrong, unmarked()}));
        QCOMPARE(lineBackgrounds("Text3"), QList<QColor>({unmarked(), unmarked(), unmarked()}));

        QCOMPARE(tooltipOver("Text2", 0),
            "Correcta. Tu respuesta: 1.5 (línea 1 de tu texto), comparada con la velocidad del "
            "tramo 1.");
        QCOMPARE(tooltipOver("Text2", 1),
            "Incorrecta. Tu respuesta: 0.4 (línea 3 de tu texto), comparada con la velocidad del "
            "tramo 2.");
        QCOMPARE(tooltipOver("Text2", 2), "");
        QCOMPARE(description("Text2"),
            "Línea 1: correcta (tu respuesta: 1.5). Línea 2: incorrecta (tu respuesta: 0.4).");
        QCOMPARE(description("Text1"), "Línea 1: correcta (tu respuesta: 18).");
        QCOMPARE(description("Text3"), "");
    }

    void undoBringsBackTheStudentsText()
    {
        newExample(4, 6, 10, 9, 14);
        type("Text2", "1.5\n0.4");
        click("Command2");
        QTest::keyClick(box("Text2"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box("Text2")->toPlainText(), "1.5\n0.4");
        QCOMPARE(box("Text2")->extraSelections().size(), 0);
        QCOMPARE(description("Text2"), "");

        // Checked again as it now stands.
        click("Command2");
        QCOMPARE(
            box("Text2")->toPlainText(), "veloc 1 = 1.50 m/s\nveloc 2 = 0.50\nveloc 3 = -2.25");
        QCOMPARE(box("Text2")->extraSelections().size(), 2);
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
        m_form->show();
        newExample(example[0], example[1], example[2], example[3], example[4]);
        click("Command2");
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            QPlainTextEdit* edit = box(name);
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

    // Whatever the buttons write, the student's last typed text is one Ctrl+Z away, and
    // Ctrl+Y brings the program's text back.
    void typedTextSurvivesEveryWrite_data()
    {
        QTest::addColumn<QStringList>("presses");
        QTest::addRow("Nuevo Ejemplo twice") << QStringList{"Command1", "Command1"};
        QTest::addRow("Calcula, then Nuevo Ejemplo") << QStringList{"Command2", "Command1"};
        QTest::addRow("Calcula twice, Nuevo Ejemplo twice")
            << QStringList{"Command2", "Command2", "Command1", "Command1"};
    }

    void typedTextSurvivesEveryWrite()
    {
        QFETCH(QStringList, presses);
        newExample(4, 6, 10, 9, 14);
        type("Text2", "1.5\n0.4");
        for (const QString& name : presses)
            click(qPrintable(name));
        const QString written = box("Text2")->toPlainText();
        QTest::keyClick(box("Text2"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box("Text2")->toPlainText(), "1.5\n0.4");
        QTest::keyClick(box("Text2"), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(box("Text2")->toPlainText(), written);
    }

    void marksLastUntilTheTextChanges()
    {
        m_form->show();
        newExample(4, 6, 10, 9, 14);
        type("Text2", "1.5\n0.4");
        click("Command2");
        const QImage marked = box("Text2")->grab().toImage();

        // A second "Calcula" with nothing new typed changes nothing.
        click("Command2");
        QCOMPARE(box("Text2")->grab().toImage(), marked);
        QCOMPARE(description("Text2").isEmpty(), false);

        // New typing is checked anew.
        type("Text2", "1\n0.5\n-2.25");
        QCOMPARE(box("Text2")->extraSelections().size(), 0);
        click("Command2");
        QCOMPARE(lineBackgrounds("Text2"), QList<QColor>({markWrong, markRight, markRight}));

        // A new example takes every mark away.
        type("Text1", "7");
        click("Command2");
        QCOMPARE(box("Text1")->extraSelections().size(), 1);
        click("Command1");
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            QCOMPARE(box(name)->extraSelections().size(), 0);
            QCOMPARE(description(name), "");
        }
    }

    // Without typing the boxes look just as when the program only writes them.
    void nothingTypedNothingMarked()
    {
        m_form->show();
        newExample(4, 6, 10, 9, 14);
        click("Command2");
        click("Command2");
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            QPlainTextEdit* edit = box(name);
            QCOMPARE(edit->extraSelections().size(), 0);
            QCOMPARE(description(name), "");
            const QImage shown = edit->grab().toImage();
            edit->setPlainText(edit->toPlainText());
            QCOMPARE(shown, edit->grab().toImage());
        }
    }

    void typingBeforeAnyExampleMarksNothing()
    {
        type("Text1", "18");
        click("Command2");
        QCOMPARE(box("Text1")->toPlainText(), "18");
        QCOMPARE(box("Text1")->extraSelections().size(), 0);
    }

    void notesUseTheRegionalSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        createForm();
        m_form->show();
        newExample(5, 8, 10, 9, 14);
        type("Text2", "1.6");
        click("Command2");
        QCOMPARE(box("Text2")->toPlainText().section('\n', 0, 0), "veloc 1 = 1,60 m/s");
        QCOMPARE(tooltipOver("Text2", 0),
            "Correcta. Tu respuesta: 1,6 (línea 1 de tu texto), comparada con la velocidad del "
            "tramo 1.");
        QCOMPARE(lineBackgrounds("Text2").first(), markRight);
    }

    void zoomScalesTheLayout_data()
    {
        QTest::addColumn<int>("percent");
        for (const int percent : TeacherActions::zoomSteps)
            QTest::addRow("%d %%", percent) << percent;
    }

    // Every control keeps the design's proportions, the text its room, the boxes their text.
    void zoomScalesTheLayout()
    {
        QFETCH(int, percent);
        m_form->show();
        newExample(17, 4, 26, 14, 28);
        type("Text2", "0.24\n1");
        click("Command2");
        const QStringList texts = boxTexts();
        m_form->setZoom(percent);

        const auto scaled = [percent](int twips) { return qRound(twips * percent / 1500.0); };
        QCOMPARE(m_form->size(), QSize(scaled(8850), scaled(5205)));
        QCOMPARE(m_form->font().pixelSize(), qRound(10 * percent / 100.0));
        for (QWidget* widget :
            m_form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect twips = designTwips().value(widget->objectName());
            QCOMPARE(widget->geometry(),
                QRect(scaled(twips.x()), scaled(twips.y()), scaled(twips.width()),
                    scaled(twips.height())));
        }
        QCOMPARE(boxTexts(), texts);
        QCOMPARE(lineBackgrounds("Text2"), QList<QColor>({markRight, markWrong, unmarked()}));
        for (const char* name : {"Label2", "Label7"}) {
            const QLabel* label = control<QLabel>(name);
            const QRect needed = label->fontMetrics().boundingRect(
                label->contentsRect(), Qt::TextWordWrap, label->text());
            QVERIFY2(needed.height() <= label->contentsRect().height(), name);
        }
        m_form->setZoom(100);
        QCOMPARE(m_form->size(), QSize(590, 347));
    }

    // At 200 % the graph is the 100 % graph at twice the size, drawn anew, not stretched:
    // the lines cover the same pixels twice over, and only the text's edges differ.
    void zoomRedrawsTheGraph()
    {
        m_form->show();
        newExample(17, 9, 28, 14, 34);
        const QImage original = drawingArea();
        m_form->setZoom(200);
        const QImage zoomed = drawingArea();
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

        m_form->setZoom(100);
        QCOMPARE(drawingArea(), original);
    }

    void zoomShortcuts_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("percent");
        const int ctrl = int(Qt::ControlModifier);
        const int keypad = int(Qt::ControlModifier | Qt::KeypadModifier);
        for (const char* focus : {"Picture1", "Text2", "Command1"}) {
            QTest::addRow("Ctrl++ in %s", focus) << focus << int(Qt::Key_Plus) << ctrl << 150;
            QTest::addRow("Ctrl+= in %s", focus) << focus << int(Qt::Key_Equal) << ctrl << 150;
            QTest::addRow("keypad + in %s", focus) << focus << int(Qt::Key_Plus) << keypad << 150;
            QTest::addRow("Ctrl+- in %s", focus) << focus << int(Qt::Key_Minus) << ctrl << 100;
            QTest::addRow("keypad - in %s", focus) << focus << int(Qt::Key_Minus) << keypad << 100;
            QTest::addRow("Ctrl+0 in %s", focus) << focus << int(Qt::Key_0) << ctrl << 100;
        }
    }

    void zoomShortcuts()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, percent);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        m_form->setZoom(125);
        QWidget* target = control<QWidget>(qPrintable(focus));
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(m_form->zoomPercent(), percent);
    }

    void zoomStopsAtItsEnds()
    {
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(m_form.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(m_form->zoomPercent(), 300);
        QVERIFY(!menuAction("&Ampliar")->isEnabled());
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(m_form.get(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(m_form->zoomPercent(), 100);
        QVERIFY(!menuAction("&Reducir")->isEnabled());
    }

    // On a screen of 800 by 600 the window grows to 125 % (738 by 434) and no further:
    // at 150 % it would be 885 pixels wide.
    void zoomStaysWithinTheScreen()
    {
        QScreen* small = nullptr;
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->name() == "small")
                small = screen;
        QVERIFY2(small, "the tests' screens are not set up");
        m_form->setScreen(small);
        m_form->move(small->geometry().topLeft());
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QCOMPARE(m_form->screen(), small);
        QVERIFY(menuAction("&Ampliar")->isEnabled());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(m_form.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(m_form->zoomPercent(), 125);
        QVERIFY(!menuAction("&Ampliar")->isEnabled());
        QVERIFY(menuAction("&Reducir")->isEnabled());
        const QSize available = small->availableGeometry().size();
        QVERIFY(m_form->frameGeometry().width() <= available.width());
        QVERIFY(m_form->frameGeometry().height() <= available.height());
        QTest::keyClick(m_form.get(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(m_form->zoomPercent(), 100);
        QVERIFY(menuAction("&Ampliar")->isEnabled());
    }

    void menuEntries()
    {
        QStringList texts;
        for (const QAction* action : control<QWidget>("Picture1")->actions())
            if (!action->isSeparator())
                texts << action->text();
        QCOMPARE(texts,
            QStringList({"&Copiar gráfica", "&Guardar gráfica como…", "&Hoja de ejercicios…",
                "Cuestionario para el aula &virtual…", "&Ampliar", "&Reducir", "&Tamaño original",
                "&Idioma"}));
        QCOMPARE(control<QWidget>("Picture1")->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(!menuAction("&Copiar gráfica")->isEnabled());
        QVERIFY(!menuAction("&Guardar gráfica como…")->isEnabled());
        QVERIFY(menuAction("&Hoja de ejercicios…")->isEnabled());
        QVERIFY(menuAction("Cuestionario para el aula &virtual…")->isEnabled());
        click("Command1");
        QVERIFY(menuAction("&Copiar gráfica")->isEnabled());
        QVERIFY(menuAction("&Guardar gráfica como…")->isEnabled());
    }

    void contextMenuOpens_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("right click") << "mouse";
        QTest::addRow("Menu key") << "menu";
        QTest::addRow("Shift+F10") << "shift+f10";
    }

    void contextMenuOpens()
    {
        QFETCH(QString, how);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QWidget* picture = control<QWidget>("Picture1");
        picture->setFocus();
        QStringList shown;
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu) {
                for (const QAction* action : menu->actions())
                    if (!action->isSeparator())
                        shown << action->text();
                menu->close();
            }
        });
        if (how == "mouse") {
            QContextMenuEvent event(
                QContextMenuEvent::Mouse, QPoint(20, 20), picture->mapToGlobal(QPoint(20, 20)));
            QApplication::sendEvent(picture, &event);
        } else if (how == "menu") {
            QTest::keyClick(picture, Qt::Key_Menu);
        } else {
            QTest::keyClick(picture, Qt::Key_F10, Qt::ShiftModifier);
        }
        QCOMPARE(shown.size(), 8);
        QCOMPARE(shown.first(), "&Copiar gráfica");
    }

    void copyGraphToTheClipboard()
    {
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        newExample(4, 6, 10, 9, 14);
        QGuiApplication::clipboard()->clear();
        QWidget* picture = control<QWidget>("Picture1");
        picture->setFocus();
        QTest::keyClick(picture, Qt::Key_C, Qt::ControlModifier);
        const QImage copied
            = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(copied.size(), QSize(301, 189));
        QCOMPARE(copied, drawingArea());

        // In an answer box, Ctrl+C copies its text as usual.
        click("Command2");
        box("Text1")->setFocus();
        box("Text1")->selectAll();
        QTest::keyClick(box("Text1"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), "recorrido total= 18.0 m");
    }
    void saveGraph_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("saved");
        const QString png = "Imagen PNG (*.png)";
        const QString pdf = "Documento PDF, en vectores (*.pdf)";
        QTest::addRow("PNG") << "grafica.png" << png << "grafica.png";
        QTest::addRow("PDF") << "grafica.pdf" << pdf << "grafica.pdf";
        QTest::addRow("the name's type over the filter") << "grafica.PNG" << pdf << "grafica.PNG";
        // The folder's dot is not the name's.
        QTest::addRow("no extension, PDF chosen")
            << "tema.3/grafica" << pdf << "tema.3/grafica.pdf";
        QTest::addRow("no extension, PNG chosen")
            << "tema.3/grafica" << png << "tema.3/grafica.png";
        QTest::addRow("another extension") << "grafica.v2" << pdf << "grafica.v2.pdf";
    }

    // The graph saved from the menu: the picture as shown, or a vector drawing of the
    // picture box's size that holds the graph's texts in the window's type size.
    void saveGraph()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, filter);
        QFETCH(QString, saved);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("tema.3"));
        const QString path = folder.filePath(saved);
        m_form->show();
        newExample(4, 6, 10, 9, 14);
        whenModal([&](QWidget* dialog) {
            qobject_cast<QFileDialog*>(dialog)->selectNameFilter(filter);
            chooseFile(dialog, folder.filePath(chosen));
        });
        menuAction("&Guardar gráfica como…")->trigger();

        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(saved));
        const QByteArray start = file.read(8);
        if (saved.endsWith(".png", Qt::CaseInsensitive)) {
            QVERIFY(start.startsWith("\x89PNG"));
            QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), drawingArea());
            return;
        }
        QVERIFY(start.startsWith("%PDF-"));
        // 4575 by 2895 twips, to whole points, named after the graph.
        const QString info = toolOutput("pdfinfo", {path});
        QVERIFY(info.contains("Page size:       229 x 145 pts"));
        QVERIFY(info.contains("Title:           Gráfica distancia/tiempo\n"));
        const QString text = toolOutput("pdftotext", {"-raw", path, "-"});
        for (const char* shown : {"4", "10", "14", "6.00", "9.00", "t (s)", "d (m)"})
            QVERIFY2(text.contains(shown), shown);

        // The labels' type, in points, as large on paper as the window's at 96 dots an inch.
        // pdftohtml gives sizes in whole units; at a zoom of 2 one point is 2 of them.
        const qreal windowPoints = m_form->font().pixelSize() * 72.0 / 96.0;
        const QString xml = toolOutput("pdftohtml", {"-xml", "-stdout", "-i", "-zoom", "2", path});
        const auto label
            = QRegularExpression(R"re(<text [^>]*font="(\d+)"[^>]*>t \(s\)</text>)re").match(xml);
        QVERIFY2(label.hasMatch(), qPrintable(xml));
        const auto font = QRegularExpression(
            QStringLiteral(R"re(<fontspec id="%1" size="(\d+)")re").arg(label.captured(1)))
                              .match(xml);
        QVERIFY2(font.hasMatch(), qPrintable(xml));
        QCOMPARE(font.captured(1).toInt(), qRound(windowPoints * 2));
    }

    void worksheetFromTheMenu()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("hoja.pdf");
        m_form->show();
        whenModal([&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), "Hoja de ejercicios");
            dialog->findChild<QSpinBox*>("exercises")->setValue(4);
            dialog->findChild<QSpinBox*>("seed")->setValue(42);
            whenModal([&](QWidget* files) { chooseFile(files, path); }, dialog);
            qobject_cast<QDialog*>(dialog)->accept();
        });
        menuAction("&Hoja de ejercicios…")->trigger();
        QVERIFY(toolOutput("pdfinfo", {path}).contains("Pages:           3\n"));
        QVERIFY(
            toolOutput("pdftotext", {"-raw", path, "-"}).contains("semilla 42 · página 3 de 3"));
    }

    // Each access key of the dialog is its own, and the seed's label's leads to the seed.
    void worksheetDialogAccessKeys()
    {
        m_form->show();
        QStringList keys;
        bool seedIsBuddy = false;
        bool altSFocusesSeed = false;
        whenModal([&](QWidget* dialog) {
            auto* seed = dialog->findChild<QSpinBox*>("seed");
            seedIsBuddy = dialog->findChild<QLabel*>("seedLabel")->buddy() == seed;
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                if (label->buddy())
                    keys << label->text().section('&', 1).left(1).toLower();
            for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                if (button->text().contains('&'))
                    keys << button->text().section('&', 1).left(1).toLower();
            if (QTest::qWaitForWindowActive(dialog)) {
                QTest::keyClick(dialog, Qt::Key_S, Qt::AltModifier);
                const QWidget* focused = QApplication::focusWidget();
                altSFocusesSeed = focused == seed || (focused && focused->parentWidget() == seed);
            }
            qobject_cast<QDialog*>(dialog)->reject();
        });
        menuAction("&Hoja de ejercicios…")->trigger();
        QCOMPARE(keys.size(), 4); // the two labels, a new seed, save
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        QVERIFY(seedIsBuddy);
        QVERIFY(altSFocusesSeed);
    }

    // The quiz's own title on the worksheet's dialog, then the file, ".xml" added.
    void quizFromTheMenu()
    {
        QTemporaryDir folder;
        m_form->show();
        whenModal([&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), "Cuestionario para el aula virtual");
            dialog->findChild<QSpinBox*>("exercises")->setValue(3);
            dialog->findChild<QSpinBox*>("seed")->setValue(42);
            whenModal(
                [&](QWidget* files) {
                    QCOMPARE(qobject_cast<QFileDialog*>(files)->selectedFiles().value(0).section(
                                 '/', -1),
                        "cuestionario-42.xml");
                    chooseFile(files, folder.filePath("tema3"));
                },
                dialog);
            qobject_cast<QDialog*>(dialog)->accept();
        });
        menuAction("Cuestionario para el aula &virtual…")->trigger();
        QFile file(folder.filePath("tema3.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QuizFile quiz = readQuiz(file.readAll());
        QCOMPARE(quiz.error, QString());
        QCOMPARE(quiz.questions.size(), 4);
        QCOMPARE(quiz.questions[0].name, "$course$/top/Gráficas distancia-tiempo, semilla 42");
    }

    void longFileCancelledLeavesNone_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("file");
        QTest::addRow("worksheet") << "&Hoja de ejercicios…"
                                   << "hoja.pdf";
        QTest::addRow("quiz") << "Cuestionario para el aula &virtual…"
                              << "cuestionario.xml";
    }

    void longFileCancelledLeavesNone()
    {
        QFETCH(QString, entry);
        QFETCH(QString, file);
        QTemporaryDir folder;
        const QString path = folder.filePath(file);
        m_form->show();
        whenModal([&](QWidget* dialog) {
            dialog->findChild<QSpinBox*>("exercises")->setValue(1000);
            whenModal(
                [&](QWidget* files) {
                    QTimer* cancel = new QTimer(files->parent());
                    connect(cancel, &QTimer::timeout, cancel, [this, cancel] {
                        if (auto* progress = m_form->findChild<QProgressDialog*>()) {
                            progress->cancel();
                            cancel->deleteLater();
                        }
                    });
                    cancel->start(0);
                    chooseFile(files, path);
                },
                dialog);
            qobject_cast<QDialog*>(dialog)->accept();
        });
        menuAction(entry)->trigger();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
    }
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
