#pragma once

#include "Catalogue.h"

#include <QString>

#include <string>

class QDate;
struct ProgressRow;

// The words "Mi progreso" shows on the desktop, in the window and on its PDF alike.

// TRANSLATORS: the title of the student's progress.
inline constexpr std::string_view progressTitle = translatable("Mi progreso");
// TRANSLATORS: headings of the columns of the student's progress; keep them short.
inline constexpr std::string_view skillHeading = translatable("Habilidad");
inline constexpr std::string_view recentHeading = translatable("Últimos intentos");
inline constexpr std::string_view shareHeading = translatable("Aciertos");
inline constexpr std::string_view levelHeading = translatable("Nivel");
// TRANSLATORS: the heading over the three mistakes the student makes most.
inline constexpr std::string_view mistakesHeading = translatable("Los errores que más cometes");
inline constexpr std::string_view noMistakes
    = translatable("Todavía no se ha contado ningún error.");

// "7 de 10": the last attempts right, of the last attempts.
QString recentText(const ProgressRow& row);
// "70 %", or a dash before any attempt.
QString shareText(const ProgressRow& row);
// "Desde el 5/3/25": the day the counting started, written in the regional settings.
QString sinceText(const std::string& since);
// A day written in the regional settings, as numbers.
QString dayText(const QDate& day);
