#pragma once

#include "SafeFile.h"
#include "Worksheet.h"

#include <cstdint>

// Writes the worksheet as a PDF on the page size of the user's regional settings, whole
// or not at all; cancelled by the progress callback, it leaves no file.
FileWriteResult writeWorksheetFile(
    const QString& path, const Worksheet& sheet, const PageProgress& progress = {});

// The file a worksheet goes to when none is named: hoja-SEED.pdf in the current folder.
QString defaultWorksheetFile(std::uint32_t seed);
