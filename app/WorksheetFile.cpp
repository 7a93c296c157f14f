#include "WorksheetFile.h"

#include "PdfPageWriter.h"

FileWriteResult writeWorksheetFile(
    const QString& path, const Worksheet& sheet, const PageProgress& progress)
{
    return writeFileSafely(path, [&](QIODevice& device) {
        PdfPageWriter pages(device, PdfPageWriter::regionalPageSize(), Qt::white,
            QStringLiteral("Hoja de ejercicios, semilla %1").arg(sheet.seed));
        return writeWorksheet(sheet, pages, progress) && pages.finish();
    });
}

QString defaultWorksheetFile(std::uint32_t seed)
{
    return QStringLiteral("hoja-%1.pdf").arg(seed);
}
