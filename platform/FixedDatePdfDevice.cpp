#include "FixedDatePdfDevice.h"

#include <QTimeZone>

namespace {

const QByteArray dateKey = QByteArrayLiteral("/CreationDate (D:");
// The document information, with the date, comes right after the header; if it has not
// shown by then, it will not.
constexpr qsizetype largestHeldBack = 64 * 1024;

} // namespace

FixedDatePdfDevice::FixedDatePdfDevice(QIODevice& target, const QDateTime& date)
    : m_target(target)
    , m_date(
          date.toTimeZone(QTimeZone::utc()).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1())
{
    open(QIODevice::WriteOnly);
}

FixedDatePdfDevice::~FixedDatePdfDevice()
{
    flush();
}

bool FixedDatePdfDevice::flush()
{
    if (!m_held.isEmpty()) {
        m_passing = true;
        passOn(std::exchange(m_held, {}));
    }
    return !m_failed;
}

qint64 FixedDatePdfDevice::readData(char*, qint64)
{
    return -1;
}

qint64 FixedDatePdfDevice::writeData(const char* data, qint64 size)
{
    if (m_passing)
        return passOn(QByteArray::fromRawData(data, size)) ? size : -1;
    m_held.append(data, size);
    if (replaceDate() || m_held.size() > largestHeldBack)
        flush();
    return m_failed ? -1 : size;
}

// The date is written as D:yyyyMMddHHmmss followed by Z or by the local offset, +hh'mm';
// the fixed date goes in, in universal time, in as many characters.
bool FixedDatePdfDevice::replaceDate()
{
    const qsizetype key = m_held.indexOf(dateKey);
    if (key < 0)
        return false;
    const qsizetype start = key + dateKey.size();
    const qsizetype end = m_held.indexOf(')', start);
    if (end < 0)
        return false;
    const qsizetype zoneLength = end - start - m_date.size();
    if (zoneLength == 1)
        m_held.replace(start, end - start, m_date + 'Z');
    else if (zoneLength == 7)
        m_held.replace(start, end - start, m_date + "+00'00'");
    return true;
}

bool FixedDatePdfDevice::passOn(const QByteArray& bytes)
{
    if (!m_failed && m_target.write(bytes) != bytes.size())
        m_failed = true;
    return !m_failed;
}
