#include "WorksheetFile.h"

#include "PdfPageWriter.h"
#include "SeededRandomSource.h"

#include <chrono>

FileWriteResult writeWorksheetFile(
    const QString& path, const Worksheet& sheet, const PageProgress& progress)
{
    return writeFileSafely(path, [&](QIODevice& device) {
        PdfPageWriter pages(device, PdfPageWriter::regionalPageSize(), Qt::white,
            QStringLiteral("Hoja de ejercicios, semilla %1").arg(sheet.seed));
        return writeWorksheet(sheet, pages, progress) && pages.finish();
    });
}

std::uint32_t seedFromClock()
{
    const auto ticks
        = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return static_cast<std::uint32_t>(ticks % SeededRandomSource::largestSeed)
        + SeededRandomSource::smallestSeed;
}
