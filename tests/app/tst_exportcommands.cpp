#include "ProgramRun.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The two commands that write a file, with the words each uses of its count and the
// file a teacher would name.
struct ExportCommand {
    const char* option;
    const char* other;
    const char* countMessage;
    const char* file;
};

const ExportCommand exportCommands[] = {
    {"--worksheet", "--quiz", "El número de ejercicios debe ser un número entero de 1 a 1000",
        "hoja.pdf"},
    {"--quiz", "--worksheet", "El número de preguntas debe ser un número entero de 1 a 1000",
        "c.xml"},
};

} // namespace

// What the real program refuses, and the files it cannot write, alike for the worksheet
// and the quiz: one table over both commands.
class TestExportCommands : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;

    ProgramRun run(const QStringList& arguments)
    {
        return runProgram(QStringLiteral(PROGRAM), arguments, m_folder->path());
    }

    QStringList filesLeft() const
    {
        return QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }

    void badInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString seed = "La semilla debe ser un número entero de 1 a 2147483647";
        for (const ExportCommand& command : exportCommands) {
            const QString option = command.option;
            const QString count = command.countMessage;
            const auto add
                = [&](const char* tag, const QStringList& arguments, const QString& message) {
                      QTest::addRow("%s %s", command.option, tag) << arguments << message;
                  };
            add("N 0", QStringList{option, "0"}, count + ", no «0»");
            add("N -3", QStringList{option, "-3"}, count + ", no «-3»");
            add("N 1001", QStringList{option, "1001"}, count + ", no «1001»");
            add("N abc", QStringList{option, "abc"}, count + ", no «abc»");
            add("N 1e3", QStringList{option, "1e3"}, count + ", no «1e3»");
            add("N +5", QStringList{option, "+5"}, count + ", no «+5»");
            add("N 99999999999", QStringList{option, "99999999999"}, count + ", no «99999999999»");
            add("N empty", QStringList{option, ""}, count + ", no «»");
            add("N with a colour escape", QStringList{option, "\x1b[31m9"},
                count + ", no «\uFFFD[31m9»");
            add("N with a title escape", QStringList{option, "\x1b]0;x\x07"},
                count + ", no «\uFFFD]0;x\uFFFD»");
            add("seed 0", QStringList{option, "2", "--seed", "0"}, seed + ", no «0»");
            add("seed -1", QStringList{option, "2", "--seed", "-1"}, seed + ", no «-1»");
            add("seed 2^31", QStringList{option, "2", "--seed", "2147483648"},
                seed + ", no «2147483648»");
            add("seed x", QStringList{option, "2", "--seed", "x"}, seed + ", no «x»");
            add("unknown option", QStringList{option, "2", "--colour"},
                "Opción desconocida: «--colour»");
            add("missing N", QStringList{option}, "Falta el valor de la opción «" + option + "»");
            add("missing seed", QStringList{option, "2", "--seed"},
                "Falta el valor de la opción «--seed»");
            add("missing file", QStringList{option, "2", "--output"},
                "Falta el valor de la opción «--output»");
            add("empty file", QStringList{option, "2", "--output", ""},
                "Falta el nombre del archivo de --output");
            add("with the other", QStringList{option, "2", command.other, "2"},
                "Las opciones «--worksheet» y «--quiz» no valen juntas: "
                "escribe la hoja y el cuestionario con dos órdenes");
            add("stray argument", QStringList{option, "2", command.file},
                "Argumento no esperado: «" + QString(command.file) + "»");
        }
        QTest::addRow("seed alone") << QStringList{"--seed", "5"}
                                    << "La opción «--seed» solo vale con --worksheet o --quiz";
        QTest::addRow("file alone") << QStringList{"--output", "hoja.pdf"}
                                    << "La opción «--output» solo vale con --worksheet o --quiz";
    }

    void badInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const ProgramRun result = run(arguments);
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.err,
            "distancia-tiempo: " + message
                + "\nPrueba «distancia-tiempo --help» para más información.\n");
        QCOMPARE(result.out, "");
        QCOMPARE(filesLeft(), QStringList());
    }

    // Each reason in Spanish; FOLDER is the current folder, FILE the command's file.
    void unwritable_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        for (const ExportCommand& command : exportCommands) {
            const QString file = command.file;
            const auto add = [&](const char* tag, const QString& path, const QString& reason) {
                QTest::addRow("%s %s", command.option, tag)
                    << QString(command.option) << path << reason;
            };
            add("missing folder", "no-existe/" + file, "la carpeta FOLDER/no-existe no existe");
            add("folder part is a file", "notas.txt/" + file,
                "FOLDER/notas.txt es un archivo, no una carpeta");
            add("a folder", ".", "es una carpeta");
            add("full disk", "/dev/full", "no queda espacio en el disco");
            add("no place to write", "/proc/" + file, "no se puede crear el archivo ahí");
            add("name too long", QString(300, 'x') + file, "el nombre es demasiado largo");
        }
    }

    void unwritable()
    {
        QFETCH(QString, option);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QFile notes(m_folder->filePath("notas.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();
        const ProgramRun result = run({option, "3", "--seed", "9", "--output", file});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.err,
            "distancia-tiempo: No se puede escribir «" + file
                + "»: " + QString(reason).replace("FOLDER", QDir(m_folder->path()).canonicalPath())
                + ".\n");
        QCOMPARE(filesLeft(), QStringList{"notas.txt"});
        QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
    }
};

QTEST_MAIN(TestExportCommands)
#include "tst_exportcommands.moc"
