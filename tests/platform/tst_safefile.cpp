/*
 * Tests writeFileSafely, which takes a path and a callback that writes to a QIODevice and returns
 * whether it succeeded, and reports a FileWriteResult with an outcome and a message. Before each
 * test, init gives it a fresh temporary folder. The test builds the files it needs there, calls
 * writeFileSafely, and checks the outcome, the message, the file's contents and, through entries,
 * which files are left in the folder. The rows cover a whole write, a callback that returns false,
 * bad paths and devices, a read-only file and a device path.
 */
#include "SafeFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Reads the whole file, and a file that cannot be opened reads as "(none)". A missing file then
// fails a comparison instead of matching empty contents.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

} // namespace

class TestSafeFile : public QObject {
    Q_OBJECT

private:
    // init replaces this before every test, so each test starts in an empty folder. Destroying the
    // previous QTemporaryDir removes its folder.
    std::unique_ptr<QTemporaryDir> m_folder;

    // Creates hoja.pdf holding exactly the three bytes "old" and returns its path. qFatal aborts
    // the whole run if this fails, because every check that follows depends on that file.
    QString existing() const
    {
        const QString path = m_folder->filePath("hoja.pdf");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("old") != 3)
            qFatal("cannot make the file");
        return path;
    }

    // Lists hidden files too, so a leftover hidden temporary file would appear here and fail the
    // comparisons.
    QStringList entries() const
    {
        return QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }

    void writtenWhole()
    {
        const QString path = existing();
        // From inside the write, the callback checks that the path still reads "old". It reports
        // success only if the second write lands all four bytes.
        const FileWriteResult result = writeFileSafely(path, [&](QIODevice& device) {
            device.write("new ");
            // Until the end, the old file is still there as it was.
            return contentsOf(path) == "old" && device.write("text") == 4;
        });
        QCOMPARE(int(result.outcome), int(FileWriteResult::Outcome::Written));
        QCOMPARE(contentsOf(path), "new text");
        // After a successful write only hoja.pdf remains, so nothing written on the side is left
        // behind.
        QCOMPARE(entries(), QStringList{"hoja.pdf"});
    }

    void cancelledLeavesTheOldFile()
    {
        const QString path = existing();
        // The callback writes part of a text and then returns false, which must end in Cancelled
        // with the old contents untouched.
        const FileWriteResult result = writeFileSafely(path, [](QIODevice& device) {
            device.write("half of a new");
            return false;
        });
        QCOMPARE(int(result.outcome), int(FileWriteResult::Outcome::Cancelled));
        QCOMPARE(contentsOf(path), "old");
        QCOMPARE(entries(), QStringList{"hoja.pdf"});
    }

    void cancelledNewFileLeavesNothing()
    {
        // nueva.pdf does not exist yet, and cancelling must neither create it nor leave any other
        // file.
        writeFileSafely(m_folder->filePath("nueva.pdf"), [](QIODevice&) { return false; });
        QCOMPARE(entries(), QStringList());
    }

    // Each row pairs a path with the exact message expected. failures replaces the text FOLDER in
    // both with the temporary folder's path.
    void failures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::addRow("empty") << ""
                               << "Falta el nombre del archivo.";
        QTest::addRow("folder") << "FOLDER"
                                << "No se puede escribir «FOLDER»: es una carpeta.";
        QTest::addRow("missing folder")
            << "FOLDER/no/hoja.pdf"
            << "No se puede escribir «FOLDER/no/hoja.pdf»: la carpeta FOLDER/no no existe.";
        QTest::addRow("full device")
            << "/dev/full"
            << "No se puede escribir «/dev/full»: no queda espacio en el disco.";
        QTest::addRow("folder part is a file")
            << "FOLDER/notas.txt/hoja.pdf"
            << "No se puede escribir «FOLDER/notas.txt/hoja.pdf»: FOLDER/notas.txt es un archivo, "
               "no una carpeta.";
        QTest::addRow("folder part is a file, further up")
            << "FOLDER/notas.txt/a/b/hoja.pdf"
            << "No se puede escribir «FOLDER/notas.txt/a/b/hoja.pdf»: FOLDER/notas.txt es un "
               "archivo, no una carpeta.";
        // The name is 300 x's plus ".pdf", 304 characters in all, which is longer than the usual
        // 255-byte limit on a file name.
        const QString longName = QString(300, 'x') + ".pdf";
        QTest::addRow("name too long")
            << "FOLDER/" + longName
            << "No se puede escribir «FOLDER/" + longName + "»: el nombre es demasiado largo.";
        // The %2 in the folder name must appear literally in the message and must not be taken for
        // an argument of the message text.
        QTest::addRow("a percent sign in the name")
            << "FOLDER/%2/hoja.pdf"
            << "No se puede escribir «FOLDER/%2/hoja.pdf»: la carpeta FOLDER/%2 no existe.";
    }

    void failures()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        // Path and message get the same replacement, so the expected message names the real
        // folder.
        path.replace("FOLDER", m_folder->path());
        message.replace("FOLDER", m_folder->path());
        // Creates an empty notas.txt so the rows whose path runs through it meet a regular file.
        // It is also the only entry expected afterwards, which shows that a failure leaves nothing
        // behind.
        QFile notes(m_folder->filePath("notas.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();
        const FileWriteResult result = writeFileSafely(
            path, [](QIODevice& device) { return device.write(QByteArray(1 << 16, 'x')) >= 0; });
        QCOMPARE(int(result.outcome), int(FileWriteResult::Outcome::Failed));
        QCOMPARE(result.message, message);
        QCOMPARE(entries(), QStringList{"notas.txt"});
    }

    // Qt's own reason, "Existing file … is not writable", is English.
    void existingReadOnlyFile()
    {
        const QString path = existing();
        // Gives the owner read permission only. A user who can still write the file skips the
        // test, because the refusal it checks would not happen.
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        if (QFileInfo(path).isWritable())
            QSKIP("this user may write any file");
        const FileWriteResult result
            = writeFileSafely(path, [](QIODevice& device) { return device.write("new") == 3; });
        QCOMPARE(result.message,
            "No se puede escribir «" + path
                + "»: el archivo ya existe y no hay permiso para cambiarlo.");
        // The refused write must leave the old contents in place.
        QCOMPARE(contentsOf(path), "old");
    }

    void deviceWrittenDirectly()
    {
        const FileWriteResult result = writeFileSafely(
            "/dev/null", [](QIODevice& device) { return device.write("x") == 1; });
        QCOMPARE(int(result.outcome), int(FileWriteResult::Outcome::Written));
        // /dev/null is not a regular file, yet writing to it still counts as Written.
        QVERIFY(!QFileInfo(QStringLiteral("/dev/null")).isFile());
    }
};

// QTEST_APPLESS_MAIN runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
