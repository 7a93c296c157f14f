#pragma once

#include "Progress.h"

#include <optional>
#include <string>

class ProgressStore;

// Keeps the student's progress in a store: read when the program starts, written after
// each "Calcula" that counted anything. A store that cannot be read is set aside and the
// counting starts anew; one that cannot be written leaves the counting to this run. Either
// is said once, as a notice the front end shows. The day comes from the front end, which
// has the clock.
class ProgressKeeper {
public:
    enum class Notice { SetAside, FromNewerVersion, CannotWrite };

    ProgressKeeper(ProgressStore& store, std::string today);

    const Progress& progress() const { return m_progress; }
    // Counts what "Calcula" judged, and keeps it.
    void count(const ExampleState& example, const std::vector<JudgedLine>& lines);
    // "Empezar de nuevo": nothing counted, since today.
    void startAgain(std::string today);
    // What the student should be told about the store, once; none afterwards.
    std::optional<Notice> takeNotice();

private:
    void keep();

    ProgressStore& m_store;
    Progress m_progress;
    std::optional<Notice> m_notice;
    bool m_writeFailed = false;
};

// A notice in the format's language.
std::string noticeText(ProgressKeeper::Notice notice, const TextFormat& format);
