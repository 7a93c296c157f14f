#pragma once

#include <QDateTime>
#include <QIODevice>

// Passes a PDF document on to another device with its creation date replaced by a fixed
// one, so that the same document gives the same bytes on every run: Qt's PDF writer
// (6.4) stamps the current time and has no setter for it. The date keeps its length, so
// the document's table of byte offsets stays right. Only the start of the document is
// held back, until the date has gone by.
class FixedDatePdfDevice final : public QIODevice {
public:
    FixedDatePdfDevice(QIODevice& target, const QDateTime& date);
    ~FixedDatePdfDevice() override;

    // Writes out what is still held back; false when the target did not take it all.
    bool flush();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool replaceDate();
    bool passOn(const QByteArray& bytes);

    QIODevice& m_target;
    QByteArray m_date; // yyyyMMddHHmmss in UTC
    QByteArray m_held;
    bool m_passing = false;
    bool m_failed = false;
};
