#include "FileProgressStore.h"

#include "SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString fileName = QStringLiteral("progreso.txt");
// Far beyond any progress the program writes: a larger file is not read into memory.
constexpr qint64 largestFile = 1024 * 1024;

// progreso.txt beside itself as progreso-apartado-20250131-101500.txt, or with a number
// after the moment when that name is taken.
QString setAsideName(const QFileInfo& file)
{
    const QString stem = file.completeBaseName() + QStringLiteral("-apartado-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = QLatin1Char('.') + file.suffix();
    QString name = file.dir().filePath(stem + suffix);
    for (int number = 2; QFileInfo::exists(name); ++number)
        name = file.dir().filePath(stem + QLatin1Char('-') + QString::number(number) + suffix);
    return name;
}

} // namespace

FileProgressStore::FileProgressStore()
    : FileProgressStore(standardPath())
{
}

FileProgressStore::FileProgressStore(QString path)
    : m_path(std::move(path))
{
}

QString FileProgressStore::standardPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(fileName);
}

ProgressStore::Contents FileProgressStore::read()
{
    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink())
        return {};
    QFile file(m_path);
    if (!info.isFile() || info.size() > largestFile || !file.open(QIODevice::ReadOnly))
        return {Contents::State::Unreadable, {}};
    const QByteArray bytes = file.read(largestFile + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > largestFile)
        return {Contents::State::Unreadable, {}};
    return {Contents::State::Read, bytes.toStdString()};
}

bool FileProgressStore::write(std::string_view text)
{
    if (m_keepOff || !QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    return writeBytesSafely(m_path, text).outcome == FileWriteResult::Outcome::Written;
}

void FileProgressStore::setAside()
{
    const QFileInfo info(m_path);
    m_keepOff = !QFile::rename(m_path, setAsideName(info));
}
