#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a command-line tool such as pdfinfo or pdftotext prints; stops the test when it
// fails.
inline QString toolOutput(const QString& name, const QStringList& arguments)
{
    QProcess process;
    process.start(name, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(name));
    return QString::fromUtf8(process.readAllStandardOutput());
}
