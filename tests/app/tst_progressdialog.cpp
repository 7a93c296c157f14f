#include "Progress.h"
#include "ProgressKeeper.h"
#include "QtCatalogue.h"
#include "TextFormats.h"
#include "ToolOutput.h"
#include "Translations.h"
#include "WindowDriver.h"

#include <QAccessible>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>

#include <optional>

namespace {

using Notice = ProgressKeeper::Notice;

const QString velocitiesRight = QStringLiteral("veloc 1 = 1.5\nveloc 2 = 0.5\nveloc 3 = -2.25");
const QString endsRight
    = QStringLiteral("d1 = 6 m; t = 4 s\nd2 = 9 m; t = 10 s\nd3 = 0 m; t = 14 s");

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void makeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot make %s", qPrintable(path));
}

// A row of the table as the student should read it, in Spanish: the skill, its last
// attempts right of its last attempts, their share and its level.
QString rowOf(const ProgressRow& row)
{
    return QStringLiteral("%1|%2 de %3|%4|%5")
        .arg(QString::fromStdString(row.name), QString::number(row.recentRight),
            QString::number(row.recentAttempts),
            row.percent ? QString::number(*row.percent) + QStringLiteral(" %")
                        : QStringLiteral("–"),
            QString::fromStdString(row.levelName));
}

QStringList rowsOf(const Progress& progress, const TextFormat& format)
{
    QStringList rows;
    for (const ProgressRow& row : progressView(progress, format).rows)
        rows << rowOf(row);
    return rows;
}

QString today()
{
    return QLocale().toString(WindowDriver::today(), QLocale::ShortFormat);
}

} // namespace

// "Mi progreso" on the real window: the menu entry and F2 open it beside the window; its
// table shows what the student's typed answers counted, as the core's view gives it and as
// the file keeps it between runs; it starts again when confirmed, exports whole PDF and
// CSV files and follows the language. A store that cannot be read or written is said
// once; a student who never types sees nothing new and leaves no file.
class TestProgressDialog : public QObject {
    Q_OBJECT

private:
    std::optional<Translations> m_translations;
    std::optional<WindowDriver> m_window;
    QTemporaryDir m_exports;

    QString storeFile() const { return WindowDriver::progressFolder() + "/progreso.txt"; }

    QDialog* dialog() const
    {
        return m_window->form().findChild<QDialog*>(QStringLiteral("ProgressDialog"));
    }

    template <typename T> T* inDialog(const char* name) const
    {
        return dialog()->findChild<T*>(QLatin1String(name));
    }

    QTableWidget* table() const { return inDialog<QTableWidget>("table"); }

    QStringList tableRows() const
    {
        QStringList rows;
        for (int row = 0; row < table()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table()->columnCount(); ++column)
                cells << table()->item(row, column)->text();
            rows << cells.join('|');
        }
        return rows;
    }

    // The window's file, once the window has written it.
    QByteArray keptText() const
    {
        QCoreApplication::processEvents();
        return contentsOf(storeFile());
    }

    Progress kept() const
    {
        const StoredProgressReading reading = readStoredProgress(keptText().toStdString());
        if (reading.problem != StoredProgressReading::Problem::None)
            qFatal("the kept progress cannot be read");
        return reading.progress;
    }

    QList<QMessageBox*> notices() const
    {
        return m_window->form().findChildren<QMessageBox*>(QStringLiteral("ProgressNotice"));
    }

    void showWindow()
    {
        m_window->form().show();
        QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
    }

    // F2 in the window, made the active one again as the window manager would.
    void openWithF2()
    {
        QApplication::setActiveWindow(&m_window->form());
        QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
        QTest::keyClick(m_window->control<QWidget>("Picture1"), Qt::Key_F2);
        QVERIFY(dialog()->isVisible());
    }

    // Types into the boxes named, as the student would, and presses "Calcula".
    void typeAndCalculate(const QStringList& typed)
    {
        for (const QString& entry : typed)
            m_window->type(qPrintable(entry.section('=', 0, 0)), entry.section('=', 1));
        m_window->click("Command2");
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
        WindowDriver::forgetProgress();
    }

    void opens_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("F2 on the graph") << "Picture1";
        QTest::addRow("F2 in an answer box") << "Text3";
        QTest::addRow("F2 on a button") << "Command1";
        QTest::addRow("menu entry") << "menu";
    }

    // Before any example, too: nothing counted yet, since today.
    void opens()
    {
        QFETCH(QString, how);
        showWindow();
        if (how == "menu") {
            m_window->menuAction("Mi &progreso")->trigger();
        } else {
            QWidget* focus = m_window->control<QWidget>(qPrintable(how));
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_F2);
        }
        QVERIFY(dialog()->isVisible());
        QCOMPARE(dialog()->windowTitle(), "Mi progreso");
        QCOMPARE(tableRows(),
            QStringList({"Leer los extremos de cada tramo|0 de 0|–|sin practicar",
                "Velocidad al alejarse|0 de 0|–|sin practicar",
                "Velocidad parado|0 de 0|–|sin practicar",
                "Velocidad de vuelta|0 de 0|–|sin practicar",
                "Distancia total|0 de 0|–|sin practicar"}));
        QCOMPARE(inDialog<QLabel>("mistakes")->text(), "Todavía no se ha contado ningún error.");
        QCOMPARE(inDialog<QLabel>("since")->text(), "Desde el " + today());
        // The whole table in view, without scrolling.
        for (const auto& [row, column] : {std::pair{0, 0}, std::pair{4, 3}})
            QVERIFY(table()->viewport()->rect().contains(
                table()->visualRect(table()->model()->index(row, column))));
        const QRect screen = m_window->form().screen()->availableGeometry();
        const QSize window = m_window->form().frameGeometry().size();
        const QSize own = dialog()->frameGeometry().size();
        if (screen.width() > window.width() + own.width()
            || screen.height() > window.height() + own.height())
            QVERIFY(!dialog()->frameGeometry().intersects(m_window->form().frameGeometry()));
        // Opening it writes nothing.
        QVERIFY(!QFileInfo::exists(storeFile()));
    }

    // A screen reader reads a table: its cells under their column's heading.
    void tableForScreenReaders()
    {
        showWindow();
        openWithF2();
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table());
        QCOMPARE(view->role(), QAccessible::Table);
        QCOMPARE(view->text(QAccessible::Name), "Mi progreso");
        QAccessibleTableInterface* grid = view->tableInterface();
        QCOMPARE(grid->rowCount(), 5);
        QCOMPARE(grid->columnCount(), 4);
        const QStringList headings{"Habilidad", "Últimos intentos", "Aciertos", "Nivel"};
        for (int column = 0; column < 4; ++column) {
            QAccessibleTableCellInterface* cell = grid->cellAt(1, column)->tableCellInterface();
            // Qt makes these header cells afresh for the caller, who owns them.
            const QList<QAccessibleInterface*> heads = cell->columnHeaderCells();
            const QString heading = heads.value(0) ? heads.first()->text(QAccessible::Name) : "";
            const auto count = heads.size();
            for (QAccessibleInterface* head : heads)
                QAccessible::deleteAccessibleInterface(
                    QAccessible::registerAccessibleInterface(head));
            QCOMPARE(count, 1);
            QCOMPARE(heading, headings[column]);
        }
        QCOMPARE(grid->cellAt(1, 2)->text(QAccessible::Name), "–");
    }

    // Attempt sequences on the example 4 6 10 9 14 (away, away, back), each "Calcula" on
    // a new example, and the rows they give; the dialog stays open throughout.
    void figures_data()
    {
        QTest::addColumn<QList<QStringList>>("attempts");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("mistakes");
        QTest::addRow("velocities right")
            << QList<QStringList>{{"Text2=" + velocitiesRight}}
            << QStringList{"Leer los extremos de cada tramo|0 de 0|–|sin practicar",
                   "Velocidad al alejarse|2 de 2|100 %|casi",
                   "Velocidad parado|0 de 0|–|sin practicar",
                   "Velocidad de vuelta|1 de 1|100 %|casi",
                   "Distancia total|0 de 0|–|sin practicar"}
            << false;
        QTest::addRow("the way back without its sign")
            << QList<QStringList>{{"Text2=veloc 1 = 1.5\nveloc 2 = 0.5\nveloc 3 = 2.25"}}
            << QStringList{"Leer los extremos de cada tramo|0 de 0|–|sin practicar",
                   "Velocidad al alejarse|2 de 2|100 %|casi",
                   "Velocidad parado|0 de 0|–|sin practicar",
                   "Velocidad de vuelta|0 de 1|0 %|empezando",
                   "Distancia total|0 de 0|–|sin practicar"}
            << true;
        QTest::addRow("a wrong line that names no mistake")
            << QList<QStringList>{{"Text1=7"}}
            << QStringList{"Leer los extremos de cada tramo|0 de 0|–|sin practicar",
                   "Velocidad al alejarse|0 de 0|–|sin practicar",
                   "Velocidad parado|0 de 0|–|sin practicar",
                   "Velocidad de vuelta|0 de 0|–|sin practicar",
                   "Distancia total|0 de 1|0 %|empezando"}
            << false;
        QTest::addRow("every box, twice")
            << QList<QStringList>{{"Text1=18", "Text2=" + velocitiesRight, "Text3=" + endsRight},
                   {"Text1=20", "Text2=veloc 3 = 2.25", "Text3=" + endsRight}}
            << QStringList{"Leer los extremos de cada tramo|6 de 6|100 %|dominado",
                   "Velocidad al alejarse|2 de 2|100 %|casi",
                   "Velocidad parado|0 de 0|–|sin practicar",
                   "Velocidad de vuelta|1 de 2|50 %|casi", "Distancia total|1 de 2|50 %|casi"}
            << true;
    }

    void figures()
    {
        QFETCH(QList<QStringList>, attempts);
        QFETCH(QStringList, rows);
        QFETCH(bool, mistakes);
        showWindow();
        openWithF2();
        for (const QStringList& typed : attempts) {
            m_window->newExample(4, 6, 10, 9, 14);
            typeAndCalculate(typed);
        }
        QCOMPARE(tableRows(), rows);
        // The same figures as the core's view of what the file keeps.
        const Progress progress = kept();
        QCOMPARE(tableRows(), rowsOf(progress, spanishText()));
        const ProgressView view = progressView(progress, spanishText());
        QCOMPARE(view.mostMade.empty(), !mistakes);
        const QString shown = inDialog<QLabel>("mistakes")->text();
        for (std::size_t index = 0; index < view.mostMade.size(); ++index)
            QVERIFY2(shown.contains(QStringLiteral("%1. %2").arg(index + 1).arg(
                         QString::fromStdString(view.mostMade[index]))),
                qPrintable(shown));
        QVERIFY(notices().isEmpty());
    }

    // Each "Calcula" that counted writes the file; two windows in turn, as two runs of the
    // program, count on from what the first kept.
    void keptBetweenRuns()
    {
        showWindow();
        m_window->newExample(4, 6, 10, 9, 14);
        typeAndCalculate({"Text2=" + velocitiesRight});
        const QByteArray first = keptText();
        QVERIFY(first.startsWith("distancia-tiempo progreso "));
        m_window.emplace(*m_translations, WindowDriver::KeptProgress::AsLeft);
        showWindow();
        openWithF2();
        QCOMPARE(tableRows(), rowsOf(kept(), spanishText()));
        QCOMPARE(keptText(), first);
        m_window->newExample(4, 6, 10, 9, 14);
        typeAndCalculate({"Text2=veloc 1 = 1.5"});
        QCOMPARE(tableRows()[1], "Velocidad al alejarse|3 de 3|100 %|casi");
        QVERIFY(notices().isEmpty());
    }

    // The file is written once the click is answered, not during it; a window that goes
    // before the event loop comes back still writes what it counted.
    void writtenAfterTheClick()
    {
        showWindow();
        m_window->newExample(4, 6, 10, 9, 14);
        typeAndCalculate({"Text2=veloc 1 = 1.5"});
        QVERIFY(!QFileInfo::exists(storeFile()));
        QCOMPARE(kept().skills[std::size_t(Skill::VelocityAway)].right, 1u);
        m_window->newExample(4, 6, 10, 9, 14);
        typeAndCalculate({"Text2=veloc 1 = 1.5"});
        m_window.reset();
        QCOMPARE(kept().skills[std::size_t(Skill::VelocityAway)].right, 2u);
    }

    void startAgain_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addRow("confirmed") << true;
        QTest::addRow("not confirmed") << false;
    }

    void startAgain()
    {
        QFETCH(bool, confirmed);
        showWindow();
        m_window->newExample(4, 6, 10, 9, 14);
        typeAndCalculate({"Text2=veloc 1 = 1.5\nveloc 2 = 0.5\nveloc 3 = 2.25", "Text1=18"});
        openWithF2();
        const QStringList before = tableRows();
        const QByteArray keptBefore = keptText();
        QString question;
        whenModal([&](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            question = message->text();
            message->button(confirmed ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        QTest::mouseClick(inDialog<QPushButton>("startAgain"), Qt::LeftButton);
        QCOMPARE(
            question, "¿Borrar todo lo que se ha contado y empezar a contar de nuevo desde hoy?");
        if (!confirmed) {
            QCOMPARE(tableRows(), before);
            QCOMPARE(keptText(), keptBefore);
            return;
        }
        for (const QString& row : tableRows())
            QVERIFY2(row.endsWith("|0 de 0|–|sin practicar"), qPrintable(row));
        QCOMPARE(inDialog<QLabel>("mistakes")->text(), "Todavía no se ha contado ningún error.");
        QCOMPARE(inDialog<QLabel>("since")->text(), "Desde el " + today());
        Progress nothing;
        nothing.since = "2026-12-13";
        QCOMPARE(storedProgress(kept()), storedProgress(nothing));
    }

    // Both exports, written whole where the student chooses, the extension added when the
    // name has none.
    void exports_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addRow("CSV") << "exportCsv"
                             << "progreso.csv"
                             << "progreso.csv";
        QTest::addRow("CSV, no extension") << "exportCsv"
                                           << "yo"
                                           << "yo.csv";
        QTest::addRow("PDF") << "exportPdf"
                             << "progreso.pdf"
                             << "progreso.pdf";
        QTest::addRow("PDF, no extension") << "exportPdf"
                                           << "yo"
                                           << "yo.pdf";
    }

    void exports()
    {
        QFETCH(QString, button);
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        showWindow();
        m_window->newExample(4, 6, 10, 9, 14);
        typeAndCalculate(
            {"Text2=veloc 1 = 6\nveloc 2 = 0.5\nveloc 3 = 2.25", "Text3=" + endsRight});
        openWithF2();
        QString offered;
        whenModal([&](QWidget* files) {
            offered = qobject_cast<QFileDialog*>(files)->selectedFiles().value(0);
            chooseFile(files, m_exports.filePath(chosen));
        });
        QTest::mouseClick(inDialog<QPushButton>(qPrintable(button)), Qt::LeftButton);
        const QString path = m_exports.filePath(written);
        const Progress progress = kept();
        if (button == "exportCsv") {
            QVERIFY(offered.endsWith("/mi-progreso.csv"));
            QCOMPARE(
                contentsOf(path), QByteArray::fromStdString(progressCsv(progress, spanishText())));
            return;
        }
        QVERIFY(offered.endsWith("/mi-progreso.pdf"));
        QVERIFY(toolOutput("pdfinfo", {path}).contains("Pages:           1\n"));
        const QString text = toolOutput("pdftotext", {"-layout", path, "-"});
        for (const char* shown : {"Mi progreso", "Nombre:", "Habilidad", "Últimos intentos",
                 "Aciertos", "Nivel", "Los errores que más cometes"})
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
        QVERIFY(text.contains("Fecha: " + today()));
        QVERIFY(text.contains("Desde el " + today()));
        // Each row read back on a line of its own, its cells in order.
        for (const ProgressRow& row : progressView(progress, spanishText()).rows) {
            const QStringList cells = rowOf(row).split('|');
            // pdftotext may read the narrow space of "0 %" as none.
            QStringList escaped;
            for (const QString& cell : cells)
                escaped << QRegularExpression::escape(cell).replace(' ', " ?");
            const QRegularExpression line(
                escaped.join(QStringLiteral(" +")), QRegularExpression::MultilineOption);
            QVERIFY2(line.match(text).hasMatch(), qPrintable(cells.join(' ') + "\n" + text));
        }
        const std::string mistake = progressView(progress, spanishText()).mostMade.at(0);
        const QString firstWords = QString::fromStdString(mistake).section(' ', 0, 3);
        QVERIFY2(text.contains(firstWords), qPrintable(firstWords));
    }

    void exportThatFails()
    {
        showWindow();
        openWithF2();
        QString warning;
        whenModal([&](QWidget* files) {
            whenModal(
                [&](QWidget* box) {
                    warning = qobject_cast<QMessageBox*>(box)->text();
                    box->close();
                },
                files);
            chooseFile(files, m_exports.filePath("no-hay/progreso.csv"));
        });
        QTest::mouseClick(inDialog<QPushButton>("exportCsv"), Qt::LeftButton);
        QVERIFY2(warning.contains("no existe"), qPrintable(warning));
        QVERIFY(!QFileInfo::exists(m_exports.filePath("no-hay")));
    }

    void followsTheLanguage()
    {
        showWindow();
        m_window->newExample(4, 6, 10, 9, 14);
        typeAndCalculate({"Text2=" + velocitiesRight});
        openWithF2();
        m_translations->setLanguage(QStringLiteral("en"));
        QTRY_COMPARE(inDialog<QPushButton>("close")->text(), "&Close");
        const QtCatalogue english;
        QCOMPARE(tableRows().size(), 5);
        for (int row = 0; row < 5; ++row)
            QCOMPARE(table()->item(row, 0)->text(),
                QString::fromStdString(skillName(allSkills[std::size_t(row)], {english, "."})));
        QCOMPARE(table()->horizontalHeaderItem(0)->text(), translated("Habilidad"));
        QCOMPARE(dialog()->windowTitle(), translated("Mi progreso"));
    }

    // What the window finds in its file's place as it opens, and what it tells: unreadable
    // stores are set aside beside the new one, under a name of their own, and the drill
    // starts anew.
    void storeAtStart_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("notice");
        QTest::addRow("corrupt") << QByteArray("distancia-tiempo progreso 1\nhabilidad x\n")
                                 << false << int(Notice::SetAside);
        QTest::addRow("not a store")
            << QByteArray("\x89PNG\r\n\x1a\n", 8) << false << int(Notice::SetAside);
        QTest::addRow("empty") << QByteArray() << false << int(Notice::SetAside);
        QTest::addRow("huge") << QByteArray(3 * 1024 * 1024, '1') << false << int(Notice::SetAside);
        QTest::addRow("from a newer version")
            << QByteArray("distancia-tiempo progreso 99\ndesde 2030-01-01\n") << false
            << int(Notice::FromNewerVersion);
        QTest::addRow("a folder in its place") << QByteArray() << true << int(Notice::SetAside);
    }

    void storeAtStart()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, folder);
        QFETCH(int, notice);
        m_window.reset();
        if (folder)
            QVERIFY(QDir().mkpath(storeFile()));
        else
            makeFile(storeFile(), contents);
        m_window.emplace(*m_translations, WindowDriver::KeptProgress::AsLeft);
        // Nothing shows before the window.
        QVERIFY(notices().isEmpty());
        showWindow();
        QTRY_COMPARE(notices().size(), 1);
        QMessageBox* box = notices().first();
        QCOMPARE(box->text(), QString::fromStdString(noticeText(Notice(notice), spanishText())));
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowModality(), Qt::NonModal);
        QVERIFY(!QFileInfo::exists(storeFile()));
        const QStringList aside = QDir(WindowDriver::progressFolder())
                                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(aside.size(), 1);
        QVERIFY2(aside.first().startsWith("progreso-apartado-"), qPrintable(aside.first()));
        if (!folder)
            QCOMPARE(contentsOf(WindowDriver::progressFolder() + '/' + aside.first()), contents);
        box->close();

        // The drill goes on, counting from nothing, and the notice is not said again.
        m_window->newExample(4, 6, 10, 9, 14);
        typeAndCalculate({"Text2=veloc 1 = 1.5"});
        openWithF2();
        QCOMPARE(tableRows()[1], "Velocidad al alejarse|1 de 1|100 %|casi");
        QCOMPARE(kept().skills[std::size_t(Skill::VelocityAway)].right, 1u);
        QCoreApplication::processEvents();
        QVERIFY(notices().isEmpty());
    }

    // Where the folder should be stands a file: the progress is counted while the program
    // is open, and the student is told once.
    void cannotWrite()
    {
        m_window.reset();
        makeFile(WindowDriver::progressFolder(), "not a folder");
        m_window.emplace(*m_translations, WindowDriver::KeptProgress::AsLeft);
        showWindow();
        QCoreApplication::processEvents();
        QVERIFY(notices().isEmpty());
        m_window->newExample(4, 6, 10, 9, 14);
        typeAndCalculate({"Text2=veloc 1 = 1.5"});
        QTRY_COMPARE(notices().size(), 1);
        QCOMPARE(notices().first()->text(),
            QString::fromStdString(noticeText(Notice::CannotWrite, spanishText())));
        notices().first()->close();
        m_window->newExample(4, 6, 10, 9, 14);
        typeAndCalculate({"Text2=veloc 1 = 1.5"});
        openWithF2();
        QCOMPARE(tableRows()[1], "Velocidad al alejarse|2 de 2|100 %|casi");
        QCoreApplication::processEvents();
        QVERIFY(notices().isEmpty());
        QCOMPARE(contentsOf(WindowDriver::progressFolder()), "not a folder");
    }

    // A student who never types: the window shows nothing new and keeps nothing.
    void untypedWindowLeavesNothing_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addRow("window opened and closed") << QStringList{};
        QTest::addRow("Calcula before any example") << QStringList{"Command2"};
        QTest::addRow("examples solved")
            << QStringList{"Command1", "Command2", "Command1", "Command2"};
    }

    void untypedWindowLeavesNothing()
    {
        QFETCH(QStringList, clicks);
        showWindow();
        for (const QString& button : clicks)
            m_window->click(qPrintable(button));
        QCoreApplication::processEvents();
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY2(window == &m_window->form() || !window->isVisible(),
                window->metaObject()->className());
        m_window.reset();
        QVERIFY(!QFileInfo::exists(WindowDriver::progressFolder()));
    }
};

QTEST_MAIN(TestProgressDialog)
#include "tst_progressdialog.moc"
