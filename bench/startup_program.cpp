// The program as main.cpp starts it, reporting its first painted frame.
#include "FirstPaintProbe.h"
#include "Form1.h"
#include "Translations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const Translations translations(chooseLanguage());
    Form1 form;
    FirstPaintProbe probe(&form);
    form.show();
    return QApplication::exec();
}
