#include "CommandLine.h"
#include "Form1.h"
#include "QuizFile.h"
#include "SeededRandomSource.h"
#include "Translations.h"
#include "WorksheetFile.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

namespace {

// %1 is the reason, or the count; then the seed and the file.
const QString failureReport = QStringLiteral("distancia-tiempo: %1\n");
const QString refusalReport = QStringLiteral(
    "distancia-tiempo: %1\nPrueba «distancia-tiempo --help» para más información.\n");
const QString oneExerciseReport
    = QStringLiteral("Hoja de 1 ejercicio, semilla %1, escrita en %2\n");
const QString exercisesReport
    = QStringLiteral("Hoja de %1 ejercicios, semilla %2, escrita en %3\n");
const QString oneQuestionReport
    = QStringLiteral("Cuestionario de 1 pregunta, semilla %1, escrito en %2\n");
const QString questionsReport
    = QStringLiteral("Cuestionario de %1 preguntas, semilla %2, escrito en %3\n");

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
    const bool isQuiz = request.action == CommandLineRequest::Action::WriteQuiz;
    const std::uint32_t seed = request.seed.value_or(SeededRandomSource::seedFromClock());
    const QString file = !request.file.isEmpty() ? request.file
        : isQuiz                                 ? defaultQuizFile(seed)
                                                 : defaultWorksheetFile(seed);
    const std::string decimalSeparator = QLocale().decimalPoint().toStdString();
    const FileWriteResult result = isQuiz
        ? writeQuizFile(file, {request.exerciseCount, seed, decimalSeparator})
        : writeWorksheetFile(file, {request.exerciseCount, seed, decimalSeparator});
    if (result.outcome != FileWriteResult::Outcome::Written) {
        print(stderr, failureReport.arg(printable(result.message)));
        return 1;
    }
    // On standard error, as the file itself may go to standard output.
    const QString shownSeed = QString::number(seed);
    const QString& oneReport = isQuiz ? oneQuestionReport : oneExerciseReport;
    const QString& manyReport = isQuiz ? questionsReport : exercisesReport;
    print(stderr,
        request.exerciseCount == 1
            ? oneReport.arg(shownSeed, printable(file))
            : manyReport.arg(QString::number(request.exerciseCount), shownSeed, printable(file)));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    qtMessages = qInstallMessageHandler(withoutRuntimeFolderWarning);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineRequest request
        = parseCommandLine(arguments, QStringLiteral(DISTANCIA_TIEMPO_VERSION));
    switch (request.action) {
    case CommandLineRequest::Action::ShowHelp:
    case CommandLineRequest::Action::ShowVersion:
        print(stdout, request.output);
        return std::fflush(stdout) == 0 ? 0 : 1;
    case CommandLineRequest::Action::Refuse:
        print(stderr, refusalReport.arg(request.output));
        return 2;
    case CommandLineRequest::Action::WriteWorksheet:
    case CommandLineRequest::Action::WriteQuiz:
        return writeFileCommand(argc, argv, request);
    case CommandLineRequest::Action::OpenWindow:
        break;
    }

    QApplication application(argc, argv);
    const Translations translations(chooseLanguage());
    Form1 form;
    form.show();
    return QApplication::exec();
}
