#pragma once

#include "ProgressStore.h"

#include <QString>

// The student's progress kept in one file of the user's data folder (the standard place
// for an application's data), written whole through a temporary file renamed over it.
// Only written when there is something to keep: a student who never types leaves no file.
class FileProgressStore final : public ProgressStore {
public:
    // The file in the standard data folder.
    FileProgressStore();
    explicit FileProgressStore(QString path);

    static QString standardPath();
    const QString& path() const { return m_path; }

    Contents read() override;
    bool write(std::string_view text) override;
    // Renamed beside itself, with "apartado" and the moment in its name; never deleted.
    void setAside() override;

private:
    QString m_path;
    // A file that could not be set aside is never written over.
    bool m_keepOff = false;
};
