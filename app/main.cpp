#include "CommandLine.h"
#include "ExportKind.h"
#include "Form1.h"
#include "LanguageSetting.h"
#include "QtCatalogue.h"
#include "SeededRandomSource.h"
#include "Translations.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

namespace {

const QString version = QStringLiteral(DISTANCIA_TIEMPO_VERSION);

// %1 is why the file could not be written.
const QString failureReport = QStringLiteral("distancia-tiempo: %1\n");
constexpr std::string_view refusalReport = translatable(
    "distancia-tiempo: %1\nPrueba «distancia-tiempo --help» para más información.\n");

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Qt warns when the desktop session gives no runtime folder (XDG_RUNTIME_DIR), as on a
// server or in a script, and then makes one of its own; the program needs none, so the
// user is not told. Every other message goes on as before.
QtMessageHandler qtMessages = nullptr;

void withoutRuntimeFolderWarning(
    QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    qtMessages(type, context, message);
}

// A worksheet or a quiz from the command line: written without a window or a display.
int writeFileCommand(int argc, char* argv[], const CommandLineRequest& request)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt writes a PDF's date with the local offset from universal time, or a shorter "Z"
    // where there is none; in universal time the sheet has the same bytes everywhere.
    qputenv("TZ", "UTC");
    QGuiApplication application(argc, argv);
    const Translations translations(chooseLanguage(request.language));
    const ExportKind& kind
        = request.action == CommandLineRequest::Action::WriteQuiz ? quizExport : worksheetExport;
    const std::uint32_t seed = request.seed.value_or(SeededRandomSource::seedFromClock());
    const QString file = !request.file.isEmpty() ? request.file : defaultFileOf(kind, seed);
    const QtCatalogue catalogue;
    const FileWriteResult result
        = kind.write(file, {request.exerciseCount, seed, request.withSolutions},
            {catalogue, QLocale().decimalPoint().toStdString()}, {});
    if (result.outcome != FileWriteResult::Outcome::Written) {
        print(stderr, failureReport.arg(printable(result.message)));
        return 1;
    }
    // On standard error, as the file itself may go to standard output.
    print(stderr,
        translated(kind.written, request.exerciseCount)
            .arg(QString::number(seed), printable(file)));
    return 0;
}

// The help, the version or the refusal, in the language asked for, else the environment's:
// the arguments are read again once that language's texts are installed.
int reportCommand(int argc, char* argv[], const QStringList& arguments, const QString& language)
{
    QCoreApplication application(argc, argv);
    const Translations translations(chooseLanguage(language));
    const CommandLineRequest request = parseCommandLine(arguments, version);
    if (request.action == CommandLineRequest::Action::Refuse) {
        print(stderr, translated(refusalReport).arg(request.output));
        return 2;
    }
    print(stdout, request.output);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    qtMessages = qInstallMessageHandler(withoutRuntimeFolderWarning);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineRequest request = parseCommandLine(arguments, version);
    switch (request.action) {
    case CommandLineRequest::Action::ShowHelp:
    case CommandLineRequest::Action::ShowVersion:
    case CommandLineRequest::Action::Refuse:
        return reportCommand(argc, argv, arguments, request.language);
    case CommandLineRequest::Action::WriteWorksheet:
    case CommandLineRequest::Action::WriteQuiz:
        return writeFileCommand(argc, argv, request);
    case CommandLineRequest::Action::OpenWindow:
        break;
    }

    QApplication application(argc, argv);
    // The language asked for wins over the one last chosen in the window, which wins over
    // the environment's. Installed first, the window is made in it once.
    Translations translations(
        chooseLanguage(request.language.isEmpty() ? rememberedLanguage() : request.language));
    Form1 form(translations);
    form.show();
    return QApplication::exec();
}
