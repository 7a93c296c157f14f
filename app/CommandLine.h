#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// What the command line asks of the program. Without options it opens the window; the
// texts are in the language whose catalogues are installed, Spanish without any.
struct CommandLineRequest {
    enum class Action { OpenWindow, ShowHelp, ShowVersion, WriteWorksheet, WriteQuiz, Refuse };

    Action action = Action::OpenWindow;
    QString output; // for standard output, or the reason for refusing
    // For a worksheet or a quiz: how many exercises or questions, the seed if one was given,
    // and the file.
    int exerciseCount = 0;
    std::optional<std::uint32_t> seed;
    // For a worksheet: each exercise worked out step by step after the key.
    bool withSolutions = false;
    QString file;
    // The language asked for with --lang, one the program speaks; empty without it, or
    // when the refusal is of the options themselves or of the language.
    QString language;
};

// Reads the arguments (the program's name first) without needing a display, so that
// --help, --version and worksheets work anywhere.
CommandLineRequest parseCommandLine(const QStringList& arguments, const QString& version);

// Text from the command line as it may be shown on a terminal: control characters, which
// could move the cursor or change colours there, become U+FFFD.
QString printable(QString text);
