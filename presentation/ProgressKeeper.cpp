#include "ProgressKeeper.h"

#include "ProgressStore.h"

ProgressKeeper::ProgressKeeper(ProgressStore& store, std::string today)
    : m_store(store)
{
    m_progress.since = std::move(today);
    const ProgressStore::Contents kept = m_store.read();
    if (kept.state == ProgressStore::Contents::State::Nothing)
        return;
    StoredProgressReading reading;
    reading.problem = StoredProgressReading::Problem::Unreadable;
    if (kept.state == ProgressStore::Contents::State::Read)
        reading = readStoredProgress(kept.text);
    if (reading.problem == StoredProgressReading::Problem::None) {
        if (reading.progress.since.empty())
            reading.progress.since = m_progress.since;
        m_progress = std::move(reading.progress);
        return;
    }
    m_store.setAside();
    if (reading.problem == StoredProgressReading::Problem::Newer)
        m_notice = Notice::FromNewerVersion;
    else
        m_notice = Notice::SetAside;
}

void ProgressKeeper::count(const ExampleState& example, const std::vector<JudgedLine>& lines)
{
    if (countJudgedLines(m_progress, example, lines))
        keep();
}

void ProgressKeeper::startAgain(std::string today)
{
    m_progress = Progress{};
    m_progress.since = std::move(today);
    keep();
}

std::optional<ProgressKeeper::Notice> ProgressKeeper::takeNotice()
{
    std::optional<Notice> notice;
    notice.swap(m_notice);
    return notice;
}

void ProgressKeeper::keep()
{
    const std::string text = storedProgress(m_progress);
    if (m_store.write(text) || m_writeFailed)
        return;
    m_writeFailed = true;
    m_notice = Notice::CannotWrite;
}

std::string noticeText(ProgressKeeper::Notice notice, const TextFormat& format)
{
    switch (notice) {
    case ProgressKeeper::Notice::SetAside:
        // TRANSLATORS: the kept progress could not be read.
        return format.text("No se pudo leer tu progreso guardado: se ha apartado y se empieza "
                           "de nuevo.");
    case ProgressKeeper::Notice::FromNewerVersion:
        // TRANSLATORS: the kept progress was written by a newer version of the program.
        return format.text("Tu progreso lo guardó una versión más nueva del programa: se ha "
                           "apartado y se empieza de nuevo.");
    default:
        // TRANSLATORS: the progress cannot be written on this device.
        return format.text("No se puede guardar tu progreso en este equipo: se cuenta solo "
                           "mientras el programa esté abierto.");
    }
}
