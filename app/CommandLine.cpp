#include "CommandLine.h"

#include "ExportKind.h"
#include "QtCatalogue.h"
#include "SeededExamples.h"
#include "SeededRandomSource.h"
#include "Translations.h"

#include <QCommandLineParser>

namespace {

// The same wording as the manual page, distancia-tiempo(1). One raw string: xgettext
// drops the note above quoted pieces over several lines when they hold a \n.
constexpr std::string_view helpText =
    // TRANSLATORS: the help of the command line. Keep the options as they are, the
    // descriptions in the 24th column and every line within 79 characters; the names N,
    // S, ARCHIVO and IDIOMA as the manual page translates them. %1 is the list of the
    // language codes, "es, ca, gl, eu o en".
    translatable(R"(Uso: distancia-tiempo [OPCIÓN]...
Ejercicios de gráficas distancia/tiempo del movimiento rectilíneo uniforme.
Sin opciones, abre la ventana del programa.

Opciones:
  -h, --help           muestra esta ayuda y termina
  -v, --version        muestra la versión del programa y termina
  --worksheet N        escribe una hoja de N ejercicios (de 1 a 1000) con sus
                       soluciones en un PDF y termina, sin abrir la ventana
  --solutions          añade a la hoja cada ejercicio resuelto paso a paso
  --quiz N             escribe un cuestionario de N preguntas (de 1 a 1000) para
                       el aula virtual (XML de Moodle) y termina, sin abrir la
                       ventana; la pregunta K es el ejercicio K de la hoja de la
                       misma semilla
  --seed S             la semilla de la hoja o del cuestionario (de 1 a
                       2147483647): la misma semilla da siempre los mismos
                       ejercicios; sin ella, se toma del reloj
  --output ARCHIVO     el archivo que se escribe; sin esta opción, hoja-S.pdf o
                       cuestionario-S.xml en la carpeta actual
  --lang IDIOMA        el idioma de la hoja o del cuestionario y de los mensajes:
                       %1; sin esta opción, el del entorno

Estado de salida: 0 si todo fue bien, 1 si no se pudo escribir el archivo,
2 si una opción o un argumento no es válido.
)");

// Why the command line is refused; %1 and %2 are what was typed or the allowed range.
constexpr std::string_view unknownOption = translatable("Opción desconocida: %1");
constexpr std::string_view missingValue = translatable("Falta el valor de la opción %1");
constexpr std::string_view invalidOption = translatable("Opción no válida en %1");
constexpr std::string_view unexpectedArgument = translatable("Argumento no esperado: %1");
constexpr std::string_view onlyWithWorksheetOrQuiz
    = translatable("La opción %1 solo vale con --worksheet o --quiz");
constexpr std::string_view onlyWithWorksheet
    = translatable("La opción %1 solo vale con --worksheet");
constexpr std::string_view worksheetAndQuiz = translatable(
    "Las opciones «--worksheet» y «--quiz» no valen juntas: escribe la hoja y el cuestionario "
    "con dos órdenes");
constexpr std::string_view badSeed
    = translatable("La semilla debe ser un número entero de %1 a %2, no %3");
constexpr std::string_view missingOutputFile
    = translatable("Falta el nombre del archivo de --output");
constexpr std::string_view unknownLanguage
    = translatable("Idioma desconocido: %1 (los idiomas son %2)");
// TRANSLATORS: the last two items of a list, as in "es, ca, gl, eu o en".
constexpr std::string_view lastTwoOfList = translatable("%1 o %2");
const QString versionText = QStringLiteral("distancia-tiempo %1\n");

// The codes of the languages the program speaks, as the help lists them.
QString languageList()
{
    QStringList languages = programLanguages();
    const QString last = languages.takeLast();
    return translated(lastTwoOfList).arg(languages.join(QStringLiteral(", ")), last);
}

QString quoted(const QString& text)
{
    // TRANSLATORS: the quotation marks around what was typed.
    return translated("«%1»").arg(printable(text));
}

CommandLineRequest requestOf(CommandLineRequest::Action action, const QString& output = {})
{
    CommandLineRequest request;
    request.action = action;
    request.output = output;
    return request;
}

CommandLineRequest refusal(const QString& reason)
{
    return requestOf(CommandLineRequest::Action::Refuse, reason);
}

// A whole number written in plain digits within the range, or nothing: "1e3", "+5",
// " 7" and "0x10" are not.
std::optional<std::uint32_t> wholeNumber(
    const QString& text, std::uint32_t smallest, std::uint32_t largest)
{
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c.unicode() - '0');
    }
    if (value < smallest || value > largest)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// An unknown option as it was typed, "-style" or "--colour", without a value after "=".
QString typedOption(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        if (option.startsWith(QLatin1Char('-'))
            && option.mid(option.startsWith("--") ? 2 : 1) == name)
            return option;
    }
    return "--" + name;
}

// QCommandLineParser's own messages are English; this finds what it stumbled on.
QString parseFailure(const QCommandLineParser& parser, const QStringList& arguments,
    const QList<QCommandLineOption>& withValue)
{
    if (!parser.unknownOptionNames().isEmpty())
        return translated(unknownOption)
            .arg(quoted(typedOption(arguments, parser.unknownOptionNames().first())));
    const QString last = arguments.last();
    for (const QCommandLineOption& option : withValue)
        if (last == "--" + option.names().first())
            return translated(missingValue).arg(quoted(last));
    return translated(invalidOption).arg(quoted(arguments.mid(1).join(QLatin1Char(' '))));
}

} // namespace

CommandLineRequest parseCommandLine(const QStringList& arguments, const QString& version)
{
    QCommandLineParser parser;
    // "-style" is one unknown option, not -s -t -y -l -e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption showVersion(
        {QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption worksheet(QStringLiteral("worksheet"), QString(), QStringLiteral("N"));
    const QCommandLineOption quiz(QStringLiteral("quiz"), QString(), QStringLiteral("N"));
    const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("S"));
    const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("ARCHIVO"));
    const QCommandLineOption language(QStringLiteral("lang"), QString(), QStringLiteral("IDIOMA"));
    const QCommandLineOption solutions(QStringLiteral("solutions"));
    parser.addOptions({help, showVersion, worksheet, quiz, solutions, seed, output, language});

    if (!parser.parse(arguments))
        return refusal(parseFailure(parser, arguments, {worksheet, quiz, seed, output, language}));
    const QStringList languages = programLanguages();
    if (parser.isSet(language) && !languages.contains(parser.value(language)))
        return refusal(
            translated(unknownLanguage)
                .arg(quoted(parser.value(language)), languages.join(QStringLiteral(", "))));
    // Whatever is asked, or refused, is in the language given, if one is.
    const auto answer = [&](CommandLineRequest::Action action, const QString& text = {}) {
        CommandLineRequest request = requestOf(action, text);
        request.language = parser.value(language);
        return request;
    };
    const auto refuse
        = [&](const QString& reason) { return answer(CommandLineRequest::Action::Refuse, reason); };
    if (!parser.positionalArguments().isEmpty())
        return refuse(
            translated(unexpectedArgument).arg(quoted(parser.positionalArguments().first())));
    if (parser.isSet(help))
        return answer(
            CommandLineRequest::Action::ShowHelp, translated(helpText).arg(languageList()));
    if (parser.isSet(showVersion))
        return answer(CommandLineRequest::Action::ShowVersion, versionText.arg(version));
    if (parser.isSet(worksheet) && parser.isSet(quiz))
        return refuse(translated(worksheetAndQuiz));
    if (parser.isSet(solutions) && !parser.isSet(worksheet))
        return refuse(translated(onlyWithWorksheet).arg(quoted(QStringLiteral("--solutions"))));
    if (!parser.isSet(worksheet) && !parser.isSet(quiz)) {
        for (const QCommandLineOption& option : {seed, output})
            if (parser.isSet(option))
                return refuse(
                    translated(onlyWithWorksheetOrQuiz).arg(quoted("--" + option.names().first())));
        return answer(CommandLineRequest::Action::OpenWindow);
    }

    const bool isQuiz = parser.isSet(quiz);
    CommandLineRequest request = answer(isQuiz ? CommandLineRequest::Action::WriteQuiz
                                               : CommandLineRequest::Action::WriteWorksheet);
    const ExportKind& kind = isQuiz ? quizExport : worksheetExport;
    const QString countText = parser.value(isQuiz ? quiz : worksheet);
    const auto count
        = wholeNumber(countText, 1, static_cast<std::uint32_t>(SeededExamples::largestCount));
    if (!count)
        return refuse(translated(kind.badCount)
                          .arg(QString::number(SeededExamples::largestCount), quoted(countText)));
    request.exerciseCount = static_cast<int>(*count);
    request.withSolutions = parser.isSet(solutions);
    if (parser.isSet(seed)) {
        request.seed = wholeNumber(
            parser.value(seed), SeededRandomSource::smallestSeed, SeededRandomSource::largestSeed);
        if (!request.seed)
            return refuse(translated(badSeed).arg(QString::number(SeededRandomSource::smallestSeed),
                QString::number(SeededRandomSource::largestSeed), quoted(parser.value(seed))));
    }
    if (parser.isSet(output)) {
        request.file = parser.value(output);
        if (request.file.isEmpty())
            return refuse(translated(missingOutputFile));
    }
    return request;
}

QString printable(QString text)
{
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    return text;
}
