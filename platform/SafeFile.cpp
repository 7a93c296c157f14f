#include "SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

FileWriteResult failure(const QString& path, const QString& reason)
{
    return {FileWriteResult::Outcome::Failed,
        QStringLiteral("No se puede escribir «%1»: %2.").arg(path, reason)};
}

QString reasonOf(const QFileDevice& file, const QString& path)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return QStringLiteral("la carpeta %1 no existe").arg(info.absolutePath());
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("no hay permiso para escribir ahí");
    case QFileDevice::ResourceError:
        return QStringLiteral("no queda espacio en el disco");
    case QFileDevice::OpenError:
        return QStringLiteral("no se puede crear el archivo ahí");
    default:
        return QStringLiteral("error al escribir (%1)").arg(file.errorString());
    }
}

FileWriteResult writeDirectly(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, reasonOf(file, path));
    const bool finished = write(file);
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return failure(path, reasonOf(file, path));
    return {finished ? FileWriteResult::Outcome::Written : FileWriteResult::Outcome::Cancelled, {}};
}

} // namespace

FileWriteResult writeFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    if (path.isEmpty())
        return {FileWriteResult::Outcome::Failed, QStringLiteral("Falta el nombre del archivo.")};
    const QFileInfo info(path);
    if (info.isDir())
        return failure(path, QStringLiteral("es una carpeta"));
    if (info.exists() && !info.isFile())
        return writeDirectly(path, write);

    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, reasonOf(file, path));
    if (!write(file)) {
        file.cancelWriting();
        return {FileWriteResult::Outcome::Cancelled, {}};
    }
    if (!file.commit())
        return failure(path, reasonOf(file, path));
    return {};
}
