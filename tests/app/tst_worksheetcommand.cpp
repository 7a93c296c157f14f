#include "ExampleGenerator.h"
#include "ExampleState.h"
#include "ExpectedAnswers.h"
#include "ProgramRun.h"
#include "SeededRandomSource.h"
#include "ToolOutput.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString formatted(const std::string& text, QChar separator)
{
    QString shown = QString::fromStdString(text);
    return shown.replace('.', separator);
}

} // namespace

// The real program on the command line, its PDF read back with poppler-utils.
class TestWorksheetCommand : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;

    ProgramRun run(const QStringList& arguments, const QString& locale = "es_ES.UTF-8",
        const QMap<QString, QString>& settings = {})
    {
        return runProgram(QStringLiteral(PROGRAM), arguments, m_folder->path(), locale, settings);
    }

    QStringList filesLeft() const
    {
        return QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }

    // The messages in the language of --lang, else of the environment, whose locale need
    // not be generated; FOLDER is the current folder.
    void messagesInTheLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("message");
        const QStringList sheet{"--worksheet", "1", "--output", "no-existe/hoja.pdf"};
        QTest::addRow("--lang ca") << sheet + QStringList{"--lang", "ca"} << "es_ES.UTF-8"
                                   << "No es pot escriure «no-existe/hoja.pdf»: la carpeta "
                                      "FOLDER/no-existe no existeix.";
        QTest::addRow("--lang=en")
            << sheet + QStringList{"--lang=en"} << "eu_ES.UTF-8"
            << "Cannot write “no-existe/hoja.pdf”: the folder FOLDER/no-existe does not exist.";
        QTest::addRow("--lang es") << sheet + QStringList{"--lang", "es"} << "gl_ES.UTF-8"
                                   << "No se puede escribir «no-existe/hoja.pdf»: la carpeta "
                                      "FOLDER/no-existe no existe.";
        QTest::addRow("Basque environment")
            << sheet << "eu_ES.UTF-8"
            << "Ezin da «no-existe/hoja.pdf» idatzi: FOLDER/no-existe karpeta ez dago.";
        QTest::addRow("Galician environment")
            << sheet << "gl_ES.UTF-8"
            << "Non se pode escribir «no-existe/hoja.pdf»: o cartafol FOLDER/no-existe non "
               "existe.";
        QTest::addRow("unknown language, in the environment's")
            << QStringList{"--worksheet", "1", "--lang", "fr"} << "ca_ES.UTF-8"
            << "Idioma desconegut: «fr» (els idiomes són es, ca, gl, eu, en)\nProva "
               "«distancia-tiempo --help» per a més informació.";
        QTest::addRow("bad count, in the language asked for")
            << QStringList{"--worksheet", "0", "--lang", "en"} << "es_ES.UTF-8"
            << "The number of exercises must be a whole number from 1 to 1000, not “0”\nTry "
               "“distancia-tiempo --help” for more information.";
    }

    void messagesInTheLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, locale);
        QFETCH(QString, message);
        const ProgramRun result = run(arguments, locale);
        QCOMPARE(result.exitCode, arguments.contains("--output") ? 1 : 2);
        QCOMPARE(result.err,
            "distancia-tiempo: "
                + QString(message).replace("FOLDER", QDir(m_folder->path()).canonicalPath())
                + "\n");
        QCOMPARE(filesLeft(), QStringList());
    }

    // The report alone on standard error: no warning from Qt.
    void seedFromTheClockNamesTheFile_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("report");
        QTest::addRow("one") << 1 << "Hoja de 1 ejercicio, semilla %1, escrita en %2\n";
        QTest::addRow("two") << 2 << "Hoja de 2 ejercicios, semilla %1, escrita en %2\n";
    }

    void seedFromTheClockNamesTheFile()
    {
        QFETCH(int, count);
        QFETCH(QString, report);
        const ProgramRun result = run({"--worksheet", QString::number(count)});
        QCOMPARE(result.exitCode, 0);
        const QStringList files = filesLeft();
        QCOMPARE(files.size(), 1);
        const auto match = QRegularExpression("^hoja-([0-9]+)\\.pdf$").match(files.first());
        QVERIFY2(match.hasMatch(), qPrintable(files.first()));
        QCOMPARE(result.err, report.arg(match.captured(1), files.first()));
        QCOMPARE(result.out, "");
    }

    // The same seed gives the same bytes on every run and in every time zone: the fonts in
    // the same order and a fixed creation date.
    void sameSeedSameBytes()
    {
        QByteArray first;
        const QString path = m_folder->filePath("hoja.pdf");
        for (const char* zone :
            {"Europe/Madrid", "UTC", "America/New_York", "Asia/Kolkata", "Europe/Madrid"}) {
            QCOMPARE(run({"--worksheet", "4", "--seed", "77", "--output", path}, "es_ES.UTF-8",
                         {{"TZ", zone}})
                         .exitCode,
                0);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            if (first.isEmpty())
                first = bytes;
            QVERIFY2(bytes == first, zone);
        }
        QVERIFY2(toolOutput("pdfinfo", {"-isodates", path})
                     .contains("CreationDate:    2000-01-01T00:00:00"),
            "fixed date");
    }

    void creationDateFromTheBuild_data()
    {
        QTest::addColumn<QString>("epoch");
        QTest::addColumn<QString>("date");
        QTest::addRow("SOURCE_DATE_EPOCH") << "1700000000"
                                           << "2023-11-14T22:13:20";
        QTest::addRow("not a number") << "ayer"
                                      << "2000-01-01T00:00:00";
        QTest::addRow("beyond year 9999") << "999999999999"
                                          << "2000-01-01T00:00:00";
    }

    void creationDateFromTheBuild()
    {
        QFETCH(QString, epoch);
        QFETCH(QString, date);
        const QString path = m_folder->filePath("hoja.pdf");
        QCOMPARE(run({"--worksheet", "1", "--seed", "3", "--output", path}, "es_ES.UTF-8",
                     {{"SOURCE_DATE_EPOCH", epoch}, {"TZ", "Europe/Madrid"}})
                     .exitCode,
            0);
        const QString info = toolOutput("pdfinfo", {"-isodates", path});
        QVERIFY2(info.contains("CreationDate:    " + date), qPrintable(info));
    }

    // Standard output carries the sheet alone.
    void sheetToStandardOutput()
    {
        QProcess process;
        process.setWorkingDirectory(m_folder->path());
        process.start(QStringLiteral(PROGRAM),
            {"--worksheet", "2", "--seed", "5", "--output", "/dev/stdout"});
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitCode(), 0);
        const QByteArray sheet = process.readAllStandardOutput();
        QVERIFY(sheet.startsWith("%PDF-"));
        QVERIFY(sheet.trimmed().endsWith("%%EOF"));
        QCOMPARE(filesLeft(), QStringList());
    }

    void existingFileIsReplacedWhole()
    {
        const QString path = m_folder->filePath("hoja.pdf");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("la hoja de ayer");
        old.close();
        QCOMPARE(run({"--worksheet", "1", "--seed", "3", "--output", path}).exitCode, 0);
        QVERIFY(toolOutput("pdfinfo", {path}).contains("Pages:"));
        QCOMPARE(filesLeft(), QStringList{"hoja.pdf"});
    }

    // The title and the two lines of instructions stand one under the other, in order, at
    // the same left edge, none over the next.
    // Under a locale that is not generated on the machine, the help and the sheet come out
    // in its language; under C, in Spanish.
    void helpAndSheetInTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("help"); // its first line, and the line of --lang
        QTest::addColumn<QStringList>("sheet"); // title, instructions, heading, footer, key
        QTest::addRow("C") << "C"
                           << QStringList{"Uso: distancia-tiempo [OPCIÓN]...",
                                  "  --lang IDIOMA        el idioma de la hoja o del "
                                  "cuestionario y de los mensajes:"}
                           << QStringList{"Gráficas distancia/tiempo: hoja de ejercicios",
                                  "Lee cada gráfica y calcula la velocidad de cada tramo, la "
                                  "distancia al origen y",
                                  "Ejercicio 1", "Hoja de ejercicios · semilla 8 · página 1 de 2",
                                  "Soluciones"};
        QTest::addRow("ca") << "ca_ES.UTF-8"
                            << QStringList{"Ús: distancia-tiempo [OPCIÓ]...",
                                   "  --lang IDIOMA        l'idioma del full o del qüestionari i "
                                   "dels missatges:"}
                            << QStringList{"Gràfiques distància/temps: full d'exercicis",
                                   "Llegeix cada gràfica i calcula la velocitat de cada tram, la "
                                   "distància a",
                                   "Exercici 1", "Full d'exercicis · llavor 8 · pàgina 1/2",
                                   "Solucions"};
        QTest::addRow("gl") << "gl_ES.UTF-8"
                            << QStringList{"Uso: distancia-tiempo [OPCIÓN]...",
                                   "  --lang IDIOMA        o idioma da folla ou do cuestionario e "
                                   "das mensaxes:"}
                            << QStringList{"Gráficas distancia/tempo: folla de exercicios",
                                   "Le cada gráfica e calcula a velocidade de cada tramo, a "
                                   "distancia á orixe e",
                                   "Exercicio 1", "Folla de exercicios · semente 8 · páxina 1 de 2",
                                   "Solucións"};
        QTest::addRow("eu") << "eu_ES.UTF-8"
                            << QStringList{"Erabilera: distancia-tiempo [AUKERA]...",
                                   "  --lang HIZKUNTZA     orriaren edo galdetegiaren eta mezuen "
                                   "hizkuntza:"}
                            << QStringList{"Distantzia/denbora grafikoak: ariketa-orria",
                                   "Irakurri grafiko bakoitza eta kalkulatu tarte bakoitzaren "
                                   "abiadura, jatorritiko",
                                   "1. ariketa", "Ariketa-orria · hazia: 8 · orrialdea: 1/2",
                                   "Soluzioak"};
        QTest::addRow("en") << "en_GB.UTF-8"
                            << QStringList{"Usage: distancia-tiempo [OPTION]...",
                                   "  --lang LANGUAGE      the language of the worksheet or the "
                                   "quiz and of the"}
                            << QStringList{"Distance/time graphs: worksheet",
                                   "Read each graph and work out the velocity of each stage, the "
                                   "distance from the",
                                   "Exercise 1", "Worksheet · seed 8 · page 1 of 2", "Answers"};
    }

    void helpAndSheetInTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, help);
        QFETCH(QStringList, sheet);
        const ProgramRun shown = run({"--help"}, locale);
        QCOMPARE(shown.exitCode, 0);
        const QStringList lines = shown.out.split('\n');
        QCOMPARE(lines.first(), help[0]);
        QVERIFY2(lines.contains(help[1]), qPrintable(shown.out));

        const QString path = m_folder->filePath("hoja.pdf");
        QCOMPARE(run({"--worksheet", "1", "--seed", "8", "--output", path}, locale).exitCode, 0);
        const QStringList sheetLines
            = toolOutput("pdftotext", {"-raw", path, "-"}).split(QRegularExpression("[\n\f]"));
        for (const QString& text : sheet)
            QVERIFY2(sheetLines.contains(text), qPrintable(text));
    }

    void titleAndInstructionsInOrder()
    {
        const QString path = m_folder->filePath("hoja.pdf");
        QCOMPARE(run({"--worksheet", "1", "--seed", "3", "--output", path}).exitCode, 0);
        const QString xml = toolOutput(
            "pdftohtml", {"-xml", "-stdout", "-i", "-f", "1", "-l", "1", "-zoom", "2", path});
        const QStringList lines{"Gráficas distancia/tiempo: hoja de ejercicios",
            "Lee cada gráfica y calcula la velocidad de cada tramo, la distancia al origen y",
            "el tiempo al final de cada tramo, y la distancia total recorrida."};
        QList<QRect> boxes;
        for (const QString& line : lines) {
            const auto text = QRegularExpression(
                R"re(<text top="(\d+)" left="(\d+)" width="(\d+)" height="(\d+)"[^>]*>(<b>)?)re"
                + QRegularExpression::escape(line) + "(</b>)?</text>")
                                  .match(xml);
            QVERIFY2(text.hasMatch(), qPrintable(line));
            boxes << QRect(text.captured(2).toInt(), text.captured(1).toInt(),
                text.captured(3).toInt(), text.captured(4).toInt());
        }
        for (qsizetype i = 1; i < boxes.size(); ++i) {
            QCOMPARE(boxes[i].left(), boxes[0].left());
            QVERIFY2(boxes[i - 1].bottom() < boxes[i].top(), qPrintable(lines[i]));
        }
        QVERIFY(xml.indexOf(lines[0]) < xml.indexOf(lines[1]));
        QVERIFY(xml.indexOf(lines[1]) < xml.indexOf(lines[2]));
    }

    void sheetReadsBack_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("exercises"); // as many as the key's first page holds
        QTest::addRow("Spanish: A4") << "es_ES.UTF-8"
                                     << "595 x 842 pts (A4)" << 16;
        QTest::addRow("US: Letter") << "en_US.UTF-8"
                                    << "612 x 792 pts (letter)" << 15;
        QTest::addRow("British: A4") << "en_GB.UTF-8"
                                     << "595 x 842 pts (A4)" << 16;
    }

    // The sheet on the regional page size, its graphs' tick values and its key's answers
    // read back from the PDF, exercise by exercise, in the regional decimal separator; its
    // words in Spanish, whatever the region.
    void sheetReadsBack()
    {
        QFETCH(QString, locale);
        QFETCH(QString, size);
        QFETCH(int, exercises);
        constexpr std::uint32_t seed = 20261213;
        const QString path = m_folder->filePath("hoja.pdf");
        const ProgramRun result = run({"--worksheet", QString::number(exercises), "--seed",
                                          QString::number(seed), "--output", path},
            locale, {{"LANGUAGE", "es"}});
        QCOMPARE(result.exitCode, 0);

        const QString info = toolOutput("pdfinfo", {path});
        QVERIFY2(info.contains("Page size:       " + size), qPrintable(info));
        const int exercisePages = (exercises + 2) / 3, pages = exercisePages + 1;
        QVERIFY2(
            info.contains(QStringLiteral("Pages:           %1\n").arg(pages)), qPrintable(info));

        const QChar separator = locale.startsWith("es") ? ',' : '.';
        QStringList pageTexts;
        for (int page = 1; page <= pages; ++page)
            pageTexts << toolOutput("pdftotext",
                {"-raw", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
        for (int page = 1; page <= pages; ++page)
            QVERIFY(pageTexts[page - 1].contains(
                QStringLiteral("semilla %1 · página %2 de %3").arg(seed).arg(page).arg(pages)));

        SeededRandomSource random(seed);
        ExampleState e;
        e.originX = 250;
        e.unitTwips = 120;
        // The key: a table with a row per exercise, read column by column.
        const QString key = pageTexts[exercisePages];
        QVERIFY2(key.startsWith("Soluciones\nEjercicio Velocidad en cada tramo Distancia al "
                                "origen y tiempo Distancia total recorrida\n"),
            qPrintable(key));
        // Each row right after the one before, the line break before it included.
        qsizetype keyRead = key.indexOf("\n1 veloc 1");
        for (int n = 1; n <= exercises; ++n) {
            generateExample(e, random);
            const QString& graphPage = pageTexts[(n - 1) / 3];
            QStringList ticks{QString::number(e.t1), QString::number(e.t2), QString::number(e.t3),
                QString::number(e.d1) + separator + "00"};
            if (n % 3 != 0)
                ticks << QString::number(e.d2) + separator + "00";
            for (const QString& tick : ticks)
                QVERIFY2(graphPage.contains(QRegularExpression(
                             "(^|\\s)" + QRegularExpression::escape(tick) + "(\\s|$)")),
                    qPrintable(QStringLiteral("exercise %1: tick %2").arg(n).arg(tick)));

            const ExpectedAnswers answers = expectedAnswers(e.t1, e.d1, e.t2, e.d2, e.t3, "\n");
            const QString entry = QStringLiteral("\n%1 ").arg(n)
                + formatted(answers.text2, separator) + "\n" + formatted(answers.text3, separator)
                + "\n" + formatted(answers.text1, separator) + "\n";
            const qsizetype at = key.indexOf(entry, keyRead);
            QVERIFY2(at == keyRead, qPrintable(entry));
            keyRead = at + entry.size() - 1;
        }
    }

    // --solutions adds the worked pages after the key, in the sheet's language, and the
    // footers count them.
    void workedSolutionsReadBack()
    {
        const QString path = m_folder->filePath("resuelta.pdf");
        const ProgramRun result = run(
            {"--worksheet", "2", "--seed", "77", "--solutions", "--lang", "en", "--output", path},
            "en_GB.UTF-8");
        QCOMPARE(result.exitCode, 0);
        const QString info = toolOutput("pdfinfo", {path});
        QVERIFY2(info.contains("Pages:           3\n"), qPrintable(info));
        const QString worked = toolOutput("pdftotext", {"-raw", "-f", "3", "-l", "3", path, "-"});
        QVERIFY2(worked.startsWith("Solutions step by step\nExercise 1\n"), qPrintable(worked));
        for (const char* words : {"Stage 1: its ends are read on the axes.", "Δt =", "Δd =",
                 "Total distance: the paths of the three stages are added", "page 3 of 3"})
            QVERIFY2(worked.contains(QString::fromUtf8(words)), words);
    }
};

QTEST_APPLESS_MAIN(TestWorksheetCommand)
#include "tst_worksheetcommand.moc"
