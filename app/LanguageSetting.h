#pragma once

#include <QString>

// The language last chosen in the window's "Idioma" menu, kept for the next start in the
// user's settings, in the standard place (on Linux ~/.config/distancia-tiempo/). It is the
// only thing the window ever writes there.
QString rememberedLanguage();
// Keeps the choice; a failure to write it leaves the window as it is, in the language.
void rememberLanguage(const QString& language);
