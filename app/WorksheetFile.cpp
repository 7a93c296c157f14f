#include "WorksheetFile.h"

#include "PdfPageWriter.h"
#include "QtCatalogue.h"

namespace {

// TRANSLATORS: the title of the worksheet's PDF document; %1 is the seed.
constexpr std::string_view documentTitle = translatable("Hoja de ejercicios, semilla %1");

} // namespace

FileWriteResult writeWorksheetFile(
    const QString& path, const Worksheet& sheet, const PageProgress& progress)
{
    return writeFileSafely(path, [&](QIODevice& device) {
        PdfPageWriter pages(device, PdfPageWriter::regionalPageSize(), Qt::white,
            translated(documentTitle).arg(sheet.seed));
        return writeWorksheet(sheet, pages, progress) && pages.finish();
    });
}
