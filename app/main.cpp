#include "CommandLine.h"
#include "Form1.h"
#include "WorksheetFile.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

namespace {

// A worksheet from the command line: written without a window or a display.
int writeWorksheetCommand(int argc, char* argv[], const CommandLineRequest& request)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const std::uint32_t seed = request.seed.value_or(seedFromClock());
    const QString file = request.file.isEmpty() ? defaultWorksheetFile(seed) : request.file;
    const std::string decimalSeparator = QLocale().decimalPoint().toStdString();
    const FileWriteResult result
        = writeWorksheetFile(file, {request.exerciseCount, seed, decimalSeparator});
    if (result.outcome != FileWriteResult::Outcome::Written) {
        std::fprintf(
            stderr, "distancia-tiempo: %s\n", printable(result.message).toLocal8Bit().constData());
        return 1;
    }
    // On standard error, as the sheet itself may go to standard output.
    std::fprintf(stderr, "Hoja de %d ejercicios, semilla %u, escrita en %s\n",
        request.exerciseCount, static_cast<unsigned>(seed),
        printable(file).toLocal8Bit().constData());
    return 0;
}

} // namespace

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
    case CommandLineRequest::Action::WriteWorksheet:
        return writeWorksheetCommand(argc, argv, request);
    case CommandLineRequest::Action::OpenWindow:
        break;
    }

    QApplication application(argc, argv);
    Form1 form;
    form.show();
    return QApplication::exec();
}
