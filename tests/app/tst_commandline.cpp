#include "CommandLine.h"
#include "ExportKind.h"
#include "SpokenLanguages.h"

#include <QtTest>

using Action = CommandLineRequest::Action;

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // --lang's description names exactly the languages of po/LINGUAS and Spanish.
    void helpListsTheLanguages()
    {
        const CommandLineRequest help = parseCommandLine({"distancia-tiempo", "--help"}, "1");
        const auto listed
            = QRegularExpression(R"(mensajes:\n +(.*); sin esta opción)").match(help.output);
        QVERIFY2(listed.hasMatch(), qPrintable(help.output));
        QCOMPARE(listed.captured(1), "es, ca, gl, eu o en");
        QCOMPARE(listed.captured(1).split(QRegularExpression(", | o ")), spokenLanguages());
    }

    void requests_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("output");

        QTest::addRow("none") << QStringList() << int(Action::OpenWindow) << "";
        QTest::addRow("--version")
            << QStringList{"--version"} << int(Action::ShowVersion) << "distancia-tiempo 9.8.7\n";
        QTest::addRow("-v") << QStringList{"-v"} << int(Action::ShowVersion)
                            << "distancia-tiempo 9.8.7\n";
        QTest::addRow("-h and -v: help first")
            << QStringList{"-v", "-h"} << int(Action::ShowHelp) << "help";
        QTest::addRow("--help") << QStringList{"--help"} << int(Action::ShowHelp) << "help";
        QTest::addRow("unknown long")
            << QStringList{"--colour"} << int(Action::Refuse) << "Opción desconocida: «--colour»";
        QTest::addRow("--solutions alone") << QStringList{"--solutions"} << int(Action::Refuse)
                                           << "La opción «--solutions» solo vale con --worksheet";
        QTest::addRow("--solutions with a quiz")
            << QStringList{"--quiz", "3", "--solutions"} << int(Action::Refuse)
            << "La opción «--solutions» solo vale con --worksheet";
        QTest::addRow("--solutions with a value")
            << QStringList{"--solutions=yes"} << int(Action::Refuse)
            << "Opción no válida en «--solutions=yes»";
        QTest::addRow("unknown short")
            << QStringList{"-x"} << int(Action::Refuse) << "Opción desconocida: «-x»";
        QTest::addRow("unknown word after one dash, as typed") << QStringList{
            "-style", "fusion"} << int(Action::Refuse) << "Opción desconocida: «-style»";
        QTest::addRow("unknown with a value")
            << QStringList{"--worksheet", "2", "--colour=rojo"} << int(Action::Refuse)
            << "Opción desconocida: «--colour»";
        QTest::addRow("value for a flag")
            << QStringList{"--help=3"} << int(Action::Refuse) << "Opción no válida en «--help=3»";
        QTest::addRow("argument") << QStringList{"hoja.pdf"} << int(Action::Refuse)
                                  << "Argumento no esperado: «hoja.pdf»";
        QTest::addRow("argument after --")
            << QStringList{"--", "-h"} << int(Action::Refuse) << "Argumento no esperado: «-h»";
        QTest::addRow("empty argument")
            << QStringList{""} << int(Action::Refuse) << "Argumento no esperado: «»";
        QTest::addRow("unknown language")
            << QStringList{"--worksheet", "1", "--lang", "fr"} << int(Action::Refuse)
            << "Idioma desconocido: «fr» (los idiomas son es, ca, gl, eu, en)";
        QTest::addRow("language as a locale")
            << QStringList{"--lang=ca_ES.UTF-8"} << int(Action::Refuse)
            << "Idioma desconocido: «ca_ES.UTF-8» (los idiomas son es, ca, gl, eu, en)";
        QTest::addRow("empty language")
            << QStringList{"--lang="} << int(Action::Refuse)
            << "Idioma desconocido: «» (los idiomas son es, ca, gl, eu, en)";
        QTest::addRow("language missing")
            << QStringList{"--worksheet", "1", "--lang"} << int(Action::Refuse)
            << "Falta el valor de la opción «--lang»";
        QTest::addRow("not UTF-8 or odd") << QStringList{"\u202e\U0001F600"} << int(Action::Refuse)
                                          << "Argumento no esperado: «\u202e\U0001F600»";
    }

    void requests()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, output);
        const CommandLineRequest request
            = parseCommandLine(QStringList{"distancia-tiempo"} + arguments, "9.8.7");
        QCOMPARE(int(request.action), action);
        if (output == "help") {
            QVERIFY(request.output.startsWith("Uso: distancia-tiempo [OPCIÓN]...\n"));
            QVERIFY(request.output.contains("  -h, --help "));
            QVERIFY(request.output.contains("  -v, --version "));
            QVERIFY(request.output.contains("  --worksheet N "));
            QVERIFY(request.output.contains("  --quiz N "));
            QVERIFY(request.output.contains("  --lang IDIOMA "));
        } else {
            QCOMPARE(request.output, output);
        }
    }

    void worksheets_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("seed"); // -1: none given
        QTest::addColumn<QString>("file");
        QTest::addRow("count alone") << QStringList{"--worksheet", "10"} << 10 << qint64(-1) << "";
        QTest::addRow("all three")
            << QStringList{"--worksheet", "1000", "--seed", "2147483647", "--output", "/tmp/h.pdf"}
            << 1000 << qint64(2147483647) << "/tmp/h.pdf";
        QTest::addRow("= form, other order")
            << QStringList{"--output=a b.pdf", "--seed=1", "--worksheet=1"} << 1 << qint64(1)
            << "a b.pdf";
        QTest::addRow("worked out")
            << QStringList{"--solutions", "--worksheet", "2"} << 2 << qint64(-1) << "";
        QTest::addRow("leading zeros")
            << QStringList{"--worksheet", "007"} << 7 << qint64(-1) << "";
    }

    // --lang names the language of the sheet or of the window, for that run.
    void languages_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("language");
        QTest::addRow("worksheet") << QStringList{"--worksheet", "3", "--lang", "eu"}
                                   << int(Action::WriteWorksheet) << "eu";
        QTest::addRow("worksheet in Spanish")
            << QStringList{"--lang=es", "--worksheet=3"} << int(Action::WriteWorksheet) << "es";
        QTest::addRow("window") << QStringList{"--lang", "en"} << int(Action::OpenWindow) << "en";
        QTest::addRow("none") << QStringList{"--worksheet", "3"} << int(Action::WriteWorksheet)
                              << "";
    }

    void languages()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, language);
        const CommandLineRequest request
            = parseCommandLine(QStringList{"distancia-tiempo"} + arguments, "1");
        QCOMPARE(int(request.action), action);
        QCOMPARE(request.language, language);
    }

    void worksheets()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, count);
        QFETCH(qint64, seed);
        QFETCH(QString, file);
        const CommandLineRequest request
            = parseCommandLine(QStringList{"distancia-tiempo"} + arguments, "1");
        QCOMPARE(int(request.action), int(Action::WriteWorksheet));
        QCOMPARE(request.exerciseCount, count);
        QCOMPARE(request.seed.has_value(), seed >= 0);
        if (request.seed)
            QCOMPARE(qint64(*request.seed), seed);
        QCOMPARE(request.file, file);
        QCOMPARE(request.withSolutions, arguments.contains("--solutions"));
        QCOMPARE(defaultFileOf(worksheetExport, 42), "hoja-42.pdf");
    }

    void quizzes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("seed"); // -1: none given
        QTest::addColumn<QString>("file");
        QTest::addRow("count alone") << QStringList{"--quiz", "10"} << 10 << qint64(-1) << "";
        QTest::addRow("all three")
            << QStringList{"--quiz", "1000", "--seed", "7", "--output", "/tmp/c.xml"} << 1000
            << qint64(7) << "/tmp/c.xml";
        QTest::addRow("= form, other order") << QStringList{"--seed=1", "--output=c d.xml",
            "--quiz=1"} << 1 << qint64(1) << "c d.xml";
    }

    void quizzes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, count);
        QFETCH(qint64, seed);
        QFETCH(QString, file);
        const CommandLineRequest request
            = parseCommandLine(QStringList{"distancia-tiempo"} + arguments, "1");
        QCOMPARE(int(request.action), int(Action::WriteQuiz));
        QCOMPARE(request.exerciseCount, count);
        QCOMPARE(request.seed.has_value(), seed >= 0);
        if (request.seed)
            QCOMPARE(qint64(*request.seed), seed);
        QCOMPARE(request.file, file);
        QCOMPARE(defaultFileOf(quizExport, 42), "cuestionario-42.xml");
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
