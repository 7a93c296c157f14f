#pragma once

#include <QFile>
#include <QStringList>

// The languages the program should speak: Spanish, then po/LINGUAS line by line, read
// from the file itself (its path is given at build time).
inline QStringList spokenLanguages()
{
    QFile linguas(QStringLiteral(LINGUAS_FILE));
    if (!linguas.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", LINGUAS_FILE);
    QStringList languages{QStringLiteral("es")};
    for (const QByteArray& line : linguas.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            languages << QString::fromLatin1(line.trimmed());
    return languages;
}
