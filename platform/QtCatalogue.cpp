#include "QtCatalogue.h"

#include <QCoreApplication>

#include <string>

std::string QtCatalogue::text(std::string_view msgid) const
{
    return translated(msgid).toStdString();
}

QString translated(std::string_view msgid)
{
    // The catalogues come from gettext PO files, whose messages carry no context; Qt's
    // lookup needs a NUL-terminated source text.
    const std::string source(msgid);
    return QCoreApplication::translate("", source.c_str());
}
