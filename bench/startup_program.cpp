// The program as main.cpp starts it, reporting its first painted frame.
#include "FirstPaintProbe.h"
#include "Form1.h"
#include "LanguageSetting.h"
#include "Translations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Translations translations(chooseLanguage(rememberedLanguage()));
    Form1 form(translations);
    FirstPaintProbe probe(&form);
    form.show();
    return QApplication::exec();
}
