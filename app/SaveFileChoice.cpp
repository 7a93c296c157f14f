#include "SaveFileChoice.h"

#include <QFileDialog>

QString chooseFileToSave(QWidget& parent, const QString& title, const QString& suggested,
    const QString& filter, QLatin1String extension)
{
    QString path = QFileDialog::getSaveFileName(&parent, title, suggested, filter);
    if (!path.isEmpty() && !path.endsWith(extension, Qt::CaseInsensitive))
        path += extension;
    return path;
}
