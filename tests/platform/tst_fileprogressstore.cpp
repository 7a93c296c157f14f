#include "FileProgressStore.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using State = ProgressStore::Contents::State;

void makeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot make %s", qPrintable(path));
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

} // namespace

// The progress file in a folder of its own: read as it is, written whole, and set aside
// beside itself rather than lost.
class TestFileProgressStore : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;

    QString path() const { return m_folder->filePath("datos/progreso.txt"); }

    QStringList entries() const
    {
        return QDir(m_folder->filePath("datos"))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private slots:
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }

    void inTheStandardDataFolder()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCOMPARE(QFileInfo(FileProgressStore::standardPath()).absolutePath(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QCOMPARE(FileProgressStore().path(), FileProgressStore::standardPath());
    }

    void reads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("state");
        QTest::addRow("nothing yet") << "none" << QByteArray() << int(State::Nothing);
        QTest::addRow("a text") << "file" << QByteArray("distancia-tiempo progreso 1\nñ\n")
                                << int(State::Read);
        QTest::addRow("empty") << "file" << QByteArray() << int(State::Read);
        QTest::addRow("a megabyte") << "file" << QByteArray(1024 * 1024, 'x') << int(State::Read);
        QTest::addRow("over a megabyte")
            << "file" << QByteArray(1024 * 1024 + 1, 'x') << int(State::Unreadable);
        QTest::addRow("a folder") << "folder" << QByteArray() << int(State::Unreadable);
        QTest::addRow("a link to nothing") << "link" << QByteArray() << int(State::Unreadable);
    }

    void reads()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, contents);
        QFETCH(int, state);
        QDir().mkpath(m_folder->filePath("datos"));
        if (kind == "file")
            makeFile(path(), contents);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path()));
        else if (kind == "link")
            QVERIFY(QFile::link(m_folder->filePath("nada"), path()));
        const ProgressStore::Contents read = FileProgressStore(path()).read();
        QCOMPARE(int(read.state), state);
        QCOMPARE(QByteArray::fromStdString(read.text),
            state == int(State::Read) ? contents : QByteArray());
    }

    void writes_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("written");
        QTest::addRow("into a new folder") << "none" << true;
        QTest::addRow("over a longer text") << "longer" << true;
        QTest::addRow("where the folder is a file") << "folder is a file" << false;
        QTest::addRow("where the file is a folder") << "file is a folder" << false;
    }

    void writes()
    {
        QFETCH(QString, before);
        QFETCH(bool, written);
        if (before == "longer")
            makeFile(path(), QByteArray(5000, 'x'));
        else if (before == "folder is a file")
            makeFile(m_folder->filePath("datos"), "not a folder");
        else if (before == "file is a folder")
            QVERIFY(QDir().mkpath(path()));
        QCOMPARE(FileProgressStore(path()).write("distancia-tiempo progreso 1\n"), written);
        if (written) {
            QCOMPARE(contentsOf(path()), "distancia-tiempo progreso 1\n");
            QCOMPARE(entries(), QStringList{"progreso.txt"});
        } else if (before == "folder is a file") {
            QCOMPARE(contentsOf(m_folder->filePath("datos")), "not a folder");
        }
    }

    // Each store set aside keeps its own name and text beside the new one.
    void setAsideBesideItself()
    {
        FileProgressStore store(path());
        for (const QByteArray& text : {QByteArray("primero"), QByteArray("segundo")}) {
            makeFile(path(), text);
            store.setAside();
            QVERIFY(!QFileInfo::exists(path()));
        }
        const QStringList kept = entries();
        QCOMPARE(kept.size(), 2);
        const QRegularExpression name(
            QStringLiteral("^progreso-apartado-\\d{8}-\\d{6}(-\\d+)?\\.txt$"));
        QByteArrayList texts;
        for (const QString& entry : kept) {
            QVERIFY2(name.match(entry).hasMatch(), qPrintable(entry));
            texts << contentsOf(m_folder->filePath("datos/" + entry));
        }
        std::sort(texts.begin(), texts.end());
        QCOMPARE(texts, QByteArrayList({"primero", "segundo"}));
        QVERIFY(store.write("nuevo"));
        QCOMPARE(contentsOf(path()), "nuevo");
    }
};

QTEST_MAIN(TestFileProgressStore)
#include "tst_fileprogressstore.moc"
