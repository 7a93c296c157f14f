#pragma once

#include <QString>

#include <functional>
#include <string_view>

class QIODevice;

// Writes a file whole or not at all: into a temporary file beside it, renamed over the
// target only once everything is written, so that a failure or a cancel leaves an
// existing file as it was. A device such as /dev/stdout or /dev/full is written directly.
struct FileWriteResult {
    enum class Outcome { Written, Cancelled, Failed };

    Outcome outcome = Outcome::Written;
    QString message; // in the chosen language, for a failure
};

// `write` fills the device and answers false to cancel.
FileWriteResult writeFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write);
// The same with bytes already made.
FileWriteResult writeBytesSafely(const QString& path, std::string_view bytes);
