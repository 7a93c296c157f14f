#include "CommandLine.h"

#include <QCommandLineParser>

namespace {

// The same wording as the manual page, distancia-tiempo(1).
const QString helpText
    = QStringLiteral("Uso: distancia-tiempo [OPCIÓN]\n"
                     "Ejercicios de gráficas distancia/tiempo del movimiento rectilíneo uniforme.\n"
                     "Sin opciones, abre la ventana del programa.\n"
                     "\n"
                     "Opciones:\n"
                     "  -h, --help     muestra esta ayuda y termina\n"
                     "  -v, --version  muestra la versión del programa y termina\n");

QString quoted(const QString& text)
{
    return QStringLiteral("«%1»").arg(text);
}

} // namespace

CommandLineRequest parseCommandLine(const QStringList& arguments, const QString& version)
{
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption showVersion(
        {QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(showVersion);

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) // a value given to an option that takes none
            return {CommandLineRequest::Action::Refuse,
                QStringLiteral("Opción no válida en %1")
                    .arg(quoted(arguments.mid(1).join(QLatin1Char(' '))))};
        const QString option = unknown.first();
        return {CommandLineRequest::Action::Refuse,
            QStringLiteral("Opción desconocida: %1")
                .arg(quoted((option.size() == 1 ? "-" : "--") + option))};
    }
    if (!parser.positionalArguments().isEmpty())
        return {CommandLineRequest::Action::Refuse,
            QStringLiteral("Argumento no esperado: %1")
                .arg(quoted(parser.positionalArguments().first()))};
    if (parser.isSet(help))
        return {CommandLineRequest::Action::ShowHelp, helpText};
    if (parser.isSet(showVersion))
        return {CommandLineRequest::Action::ShowVersion,
            QStringLiteral("distancia-tiempo %1\n").arg(version)};
    return {};
}
