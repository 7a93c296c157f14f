#include "QtCatalogue.h"

#include <QCoreApplication>

#include <string>

std::string QtCatalogue::text(std::string_view msgid) const
{
    return translated(msgid).toStdString();
}

std::string QtCatalogue::plural(PluralText msgids, int count) const
{
    return translated(msgids, count).toStdString();
}

QString translated(std::string_view msgid)
{
    // The catalogues come from gettext PO files, whose messages carry no context; Qt's
    // lookup needs a NUL-terminated source text.
    const std::string source(msgid);
    return QCoreApplication::translate("", source.c_str());
}

QString translated(PluralText msgids, int count)
{
    // lconvert keys a plural message by its singular msgid; Qt answers that msgid itself,
    // its %n written, when no catalogue holds the message.
    const std::string singular(msgids.singular);
    const QString found = QCoreApplication::translate("", singular.c_str(), nullptr, count);
    if (found == QString::fromStdString(withCount(msgids.singular, count)))
        return QString::fromStdString(spanishCatalogue().plural(msgids, count));
    return found;
}
