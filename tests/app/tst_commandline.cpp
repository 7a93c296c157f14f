#include "CommandLine.h"

#include <QtTest>

using Action = CommandLineRequest::Action;

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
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
        QTest::addRow("unknown long") << QStringList{"--worksheet"} << int(Action::Refuse)
                                      << "Opción desconocida: «--worksheet»";
        QTest::addRow("unknown short")
            << QStringList{"-x"} << int(Action::Refuse) << "Opción desconocida: «-x»";
        QTest::addRow("value for a flag")
            << QStringList{"--help=3"} << int(Action::Refuse) << "Opción no válida en «--help=3»";
        QTest::addRow("argument") << QStringList{"hoja.pdf"} << int(Action::Refuse)
                                  << "Argumento no esperado: «hoja.pdf»";
        QTest::addRow("argument after --")
            << QStringList{"--", "-h"} << int(Action::Refuse) << "Argumento no esperado: «-h»";
        QTest::addRow("empty argument")
            << QStringList{""} << int(Action::Refuse) << "Argumento no esperado: «»";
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
            QVERIFY(request.output.startsWith("Uso: distancia-tiempo [OPCIÓN]\n"));
            QVERIFY(request.output.contains("  -h, --help "));
            QVERIFY(request.output.contains("  -v, --version "));
        } else {
            QCOMPARE(request.output, output);
        }
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
