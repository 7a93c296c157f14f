#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program. Without options it opens the window; the
// texts are Spanish, as the program is.
struct CommandLineRequest {
    enum class Action { OpenWindow, ShowHelp, ShowVersion, Refuse };

    Action action = Action::OpenWindow;
    QString output; // for standard output, or the reason for refusing
};

// Reads the arguments (the program's name first) without needing a display, so that
// --help and --version work anywhere.
CommandLineRequest parseCommandLine(const QStringList& arguments, const QString& version);
