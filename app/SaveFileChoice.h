#pragma once

#include <QString>

class QWidget;

// The file chosen in a save dialog, with `extension` added when the name does not end in
// it; empty when the user cancels.
QString chooseFileToSave(QWidget& parent, const QString& title, const QString& suggested,
    const QString& filter, QLatin1String extension);
