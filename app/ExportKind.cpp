#include "ExportKind.h"

#include "QtCatalogue.h"
#include "QuizFile.h"
#include "WorksheetFile.h"

namespace {

FileWriteResult writeWorksheetOf(const QString& path, const ExportRequest& request,
    const TextFormat& format, const ExportProgress& progress)
{
    return writeWorksheetFile(
        path, {request.count, request.seed, format, request.withSolutions}, progress);
}

FileWriteResult writeQuizOf(const QString& path, const ExportRequest& request,
    const TextFormat& format, const ExportProgress& progress)
{
    return writeQuizFile(path, {request.count, request.seed, format}, progress);
}

} // namespace

const ExportKind worksheetExport{
    translatable("&Hoja de ejercicios…"),
    translatable("Hoja de ejercicios"),
    translatable("&Número de ejercicios:"),
    translatable("&Semilla (la misma semilla da la misma hoja):"),
    translatable("Con cada ejercicio resuelto &paso a paso"),
    translatable("Guardar hoja de ejercicios"),
    translatable("Documento PDF (*.pdf)"),
    ".pdf",
    // TRANSLATORS: the worksheet's file name when none is given; %1 is the seed. Plain
    // letters, digits and hyphens only.
    // xgettext:no-c-format
    translatable("hoja-%1.pdf"),
    translatable("Escribiendo la hoja de ejercicios…"),
    translatable("No se pudo guardar la hoja"),
    translatablePlural("Hoja de %n ejercicio, semilla %1, escrita en %2\n",
        "Hoja de %n ejercicios, semilla %1, escrita en %2\n"),
    translatable("El número de ejercicios debe ser un número entero de 1 a %1, no %2"),
    writeWorksheetOf,
};

const ExportKind quizExport{
    translatable("Cuestionario para el aula &virtual…"),
    translatable("Cuestionario para el aula virtual"),
    translatable("&Número de preguntas:"),
    translatable("&Semilla (la misma semilla da el mismo cuestionario):"),
    {},
    translatable("Guardar cuestionario"),
    translatable("Cuestionario de Moodle, XML (*.xml)"),
    ".xml",
    // TRANSLATORS: the quiz's file name when none is given; %1 is the seed. Plain
    // letters, digits and hyphens only.
    // xgettext:no-c-format
    translatable("cuestionario-%1.xml"),
    translatable("Escribiendo el cuestionario…"),
    translatable("No se pudo guardar el cuestionario"),
    translatablePlural("Cuestionario de %n pregunta, semilla %1, escrito en %2\n",
        "Cuestionario de %n preguntas, semilla %1, escrito en %2\n"),
    translatable("El número de preguntas debe ser un número entero de 1 a %1, no %2"),
    writeQuizOf,
};

QString defaultFileOf(const ExportKind& kind, std::uint32_t seed)
{
    return translated(kind.defaultFile).arg(seed);
}
