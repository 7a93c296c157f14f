#pragma once

#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What the real program did when started on the command line.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the program in the folder under the locale as in a script or on a server: no
// display, and no runtime folder for Qt to warn of; `settings` adds to its environment.
// Stops the test when the program does not finish.
inline ProgramRun runProgram(const QString& program, const QStringList& arguments,
    const QString& folder, const QString& locale = "es_ES.UTF-8",
    const QMap<QString, QString>& settings = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", locale);
    environment.insert("LANG", locale);
    environment.remove("LANGUAGE");
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("XDG_RUNTIME_DIR");
    environment.remove("SOURCE_DATE_EPOCH");
    for (auto setting = settings.begin(); setting != settings.end(); ++setting)
        environment.insert(setting.key(), setting.value());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        qFatal("the program did not finish");
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError())};
}
