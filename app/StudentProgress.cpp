#include "StudentProgress.h"

#include "QtCatalogue.h"
#include "TextFormat.h"

#include <QDate>
#include <QMessageBox>

namespace {

// TRANSLATORS: the title of the message about where the progress is kept.
constexpr std::string_view noticeTitle = translatable("Mi progreso");

} // namespace

StudentProgress::StudentProgress(std::unique_ptr<ProgressStore> store, QWidget& owner,
    const TextFormat& format, Calendar calendar)
    : m_calendar(std::move(calendar))
    , m_store(std::move(store))
    , m_owner(owner)
    , m_format(format)
    , m_keeper(m_waitingWrite, day())
{
}

StudentProgress::~StudentProgress()
{
    if (m_waiting)
        m_store->write(*m_waiting);
}

void StudentProgress::startAgain()
{
    m_keeper.startAgain(day());
}

void StudentProgress::tellNotice()
{
    if (const auto notice = m_keeper.takeNotice())
        tell(*notice);
}

std::string StudentProgress::day() const
{
    return today().toString(Qt::ISODate).toStdString();
}

ProgressStore::Contents StudentProgress::WaitingWrite::read()
{
    return m_owner.m_store->read();
}

// Once a write has failed, the keeper hears so at its next one.
bool StudentProgress::WaitingWrite::write(std::string_view text)
{
    if (m_owner.m_cannotWrite)
        return false;
    // Posted behind the repainting the click asked for.
    if (!m_owner.m_waiting)
        QMetaObject::invokeMethod(&m_owner, &StudentProgress::writeWaiting, Qt::QueuedConnection);
    m_owner.m_waiting = std::string(text);
    return true;
}

void StudentProgress::WaitingWrite::setAside()
{
    m_owner.m_store->setAside();
}

void StudentProgress::writeWaiting()
{
    if (!m_waiting)
        return;
    m_cannotWrite = !m_store->write(*m_waiting);
    m_waiting.reset();
    if (m_cannotWrite)
        tell(ProgressKeeper::Notice::CannotWrite);
}

// The keeper says it cannot write at its first write after the failure, which was told
// as it happened.
void StudentProgress::tell(ProgressKeeper::Notice notice)
{
    if (notice == ProgressKeeper::Notice::CannotWrite) {
        if (m_cannotWriteTold)
            return;
        m_cannotWriteTold = true;
    }
    auto* box = new QMessageBox(QMessageBox::Information, translated(noticeTitle),
        QString::fromStdString(noticeText(notice, m_format)), QMessageBox::Ok, &m_owner);
    box->setObjectName(QStringLiteral("ProgressNotice"));
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}
