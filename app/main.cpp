#include "CommandLine.h"
#include "Form1.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineRequest request
        = parseCommandLine(arguments, QStringLiteral(DISTANCIA_TIEMPO_VERSION));
    switch (request.action) {
    case CommandLineRequest::Action::ShowHelp:
    case CommandLineRequest::Action::ShowVersion:
        std::fputs(request.output.toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    case CommandLineRequest::Action::Refuse:
        std::fprintf(stderr,
            "distancia-tiempo: %s\nPrueba «distancia-tiempo --help» para más información.\n",
            request.output.toLocal8Bit().constData());
        return 2;
    case CommandLineRequest::Action::OpenWindow:
        break;
    }

    QApplication application(argc, argv);
    Form1 form;
    form.show();
    return QApplication::exec();
}
