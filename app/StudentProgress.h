#pragma once

#include "ProgressKeeper.h"
#include "ProgressStore.h"

#include <QDate>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;
struct TextFormat;

// The student's progress on this computer: read from its store when the window opens,
// counted by the drill, started again by the student, and what the student must be told
// about its store (set aside, cannot be written) shown once, beside the window, in a
// message box that leaves the drill free. Writing the file waits until the click that
// counted has been answered and the event loop is free again, so that "Calcula" is as
// quick as ever; what is still waiting is written when this goes, as the window closes,
// so that a normal exit loses no count.
class StudentProgress : public QObject {
    Q_OBJECT

public:
    // Today's date: the computer's clock, or the day a test sets.
    using Calendar = std::function<QDate()>;

    StudentProgress(std::unique_ptr<ProgressStore> store, QWidget& owner, const TextFormat& format,
        Calendar calendar);
    ~StudentProgress() override;

    ProgressKeeper& keeper() { return m_keeper; }
    const Progress& progress() const { return m_keeper.progress(); }
    // Nothing counted, from today.
    void startAgain();
    QDate today() const { return m_calendar(); }
    // The keeper's notice, if it has one.
    void tellNotice();

private:
    // Today as the keeper writes a day (year-month-day).
    std::string day() const;

    // The store the keeper writes into: it holds the text for the file.
    class WaitingWrite final : public ProgressStore {
    public:
        explicit WaitingWrite(StudentProgress& owner)
            : m_owner(owner)
        {
        }
        Contents read() override;
        bool write(std::string_view text) override;
        void setAside() override;

    private:
        StudentProgress& m_owner;
    };

    void writeWaiting();
    void tell(ProgressKeeper::Notice notice);

    Calendar m_calendar;
    std::unique_ptr<ProgressStore> m_store;
    QWidget& m_owner;
    const TextFormat& m_format;
    WaitingWrite m_waitingWrite{*this};
    std::optional<std::string> m_waiting;
    bool m_cannotWrite = false;
    bool m_cannotWriteTold = false;
    ProgressKeeper m_keeper;
};
