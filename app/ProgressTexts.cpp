#include "ProgressTexts.h"

#include "Progress.h"
#include "QtCatalogue.h"

#include <QDate>
#include <QLocale>

namespace {

// TRANSLATORS: the last attempts at a skill that were right (%1) of the last attempts (%2).
constexpr std::string_view recentOf = translatable("%1 de %2");
// TRANSLATORS: a share in percent; %1 is the number. Put the sign where your language does.
// xgettext:no-c-format
constexpr std::string_view percentOf = translatable("%1 %");
// TRANSLATORS: since when the progress counts; %1 is the day, written as numbers.
constexpr std::string_view since = translatable("Desde el %1");
const QString noShare = QStringLiteral("–");

} // namespace

QString recentText(const ProgressRow& row)
{
    return translated(recentOf).arg(
        QString::number(row.recentRight), QString::number(row.recentAttempts));
}

QString shareText(const ProgressRow& row)
{
    return row.percent ? translated(percentOf).arg(*row.percent) : noShare;
}

QString sinceText(const std::string& day)
{
    const QDate date = QDate::fromString(QString::fromStdString(day), Qt::ISODate);
    return translated(since).arg(date.isValid() ? dayText(date) : QString::fromStdString(day));
}

QString dayText(const QDate& day)
{
    return QLocale().toString(day, QLocale::ShortFormat);
}
