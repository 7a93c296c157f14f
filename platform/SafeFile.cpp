#include "SafeFile.h"

#include "QtCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <optional>

namespace {

// Why a file could not be written, each in a sentence of its own for the user. Qt's own
// error texts are English and never shown.
enum class Reason {
    IsFolder,
    FolderMissing,
    FolderIsFile,
    ExistingReadOnly,
    NotPermitted,
    ReadOnlyDisk,
    DiskFull,
    NameTooLong,
    CannotCreate,
    Unknown,
};

// %1 is the file as given; %2, for some, the folder or the system's error number.
QString messageOf(Reason reason)
{
    switch (reason) {
    case Reason::IsFolder:
        return translated("No se puede escribir «%1»: es una carpeta.");
    case Reason::FolderMissing:
        return translated("No se puede escribir «%1»: la carpeta %2 no existe.");
    case Reason::FolderIsFile:
        return translated("No se puede escribir «%1»: %2 es un archivo, no una carpeta.");
    case Reason::ExistingReadOnly:
        return translated(
            "No se puede escribir «%1»: el archivo ya existe y no hay permiso para cambiarlo.");
    case Reason::NotPermitted:
        return translated("No se puede escribir «%1»: no hay permiso para escribir ahí.");
    case Reason::ReadOnlyDisk:
        return translated("No se puede escribir «%1»: el disco es de solo lectura.");
    case Reason::DiskFull:
        return translated("No se puede escribir «%1»: no queda espacio en el disco.");
    case Reason::NameTooLong:
        return translated("No se puede escribir «%1»: el nombre es demasiado largo.");
    case Reason::CannotCreate:
        return translated("No se puede escribir «%1»: no se puede crear el archivo ahí.");
    case Reason::Unknown:
        return translated("No se puede escribir «%1»: el sistema dio el error %2.");
    }
    return {};
}

FileWriteResult failure(Reason reason, const QString& path, const QString& detail = {})
{
    const QString text = messageOf(reason);
    return {FileWriteResult::Outcome::Failed,
        detail.isEmpty() ? text.arg(path) : text.arg(path, detail)};
}

// The folder part of the path, when it is not a folder that exists: the nearest part of
// it that exists is either a file or a folder without the rest.
std::optional<FileWriteResult> folderFailure(const QString& path)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (folder.isDir())
        return std::nullopt;
    QFileInfo existing = folder;
    while (!existing.exists() && !existing.isRoot())
        existing.setFile(existing.absolutePath());
    if (existing.exists() && !existing.isDir())
        return failure(Reason::FolderIsFile, path, existing.absoluteFilePath());
    return failure(Reason::FolderMissing, path, folder.absoluteFilePath());
}

// `error` is errno as the failing call left it, which says more than Qt's category.
FileWriteResult failureOf(const QFileDevice& file, const QString& path, int error)
{
    if (const auto folder = folderFailure(path))
        return *folder;
    const QFileInfo info(path);
    if (info.isFile() && !info.isWritable())
        return failure(Reason::ExistingReadOnly, path);
    switch (error) {
    case EACCES:
    case EPERM:
        return failure(Reason::NotPermitted, path);
    case EROFS:
        return failure(Reason::ReadOnlyDisk, path);
    case ENOSPC:
    case EDQUOT:
        return failure(Reason::DiskFull, path);
    case ENAMETOOLONG:
        return failure(Reason::NameTooLong, path);
    case EISDIR:
        return failure(Reason::IsFolder, path);
    default:
        break;
    }
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return failure(Reason::NotPermitted, path);
    case QFileDevice::ResourceError:
        return failure(Reason::DiskFull, path);
    case QFileDevice::OpenError:
        return failure(Reason::CannotCreate, path);
    default:
        return failure(Reason::Unknown, path, QString::number(error));
    }
}

FileWriteResult writeDirectly(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failureOf(file, path, errno);
    const bool finished = write(file);
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return failureOf(file, path, errno);
    return {finished ? FileWriteResult::Outcome::Written : FileWriteResult::Outcome::Cancelled, {}};
}

} // namespace

FileWriteResult writeFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    if (path.isEmpty())
        return {FileWriteResult::Outcome::Failed, translated("Falta el nombre del archivo.")};
    const QFileInfo info(path);
    if (info.isDir())
        return failure(Reason::IsFolder, path);
    if (info.exists() && !info.isFile())
        return writeDirectly(path, write);

    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failureOf(file, path, errno);
    if (!write(file)) {
        file.cancelWriting();
        return {FileWriteResult::Outcome::Cancelled, {}};
    }
    errno = 0;
    if (!file.commit())
        return failureOf(file, path, errno);
    return {};
}

FileWriteResult writeBytesSafely(const QString& path, std::string_view bytes)
{
    return writeFileSafely(path, [bytes](QIODevice& device) {
        return device.write(bytes.data(), static_cast<qint64>(bytes.size()))
            == static_cast<qint64>(bytes.size());
    });
}
