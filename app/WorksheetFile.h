#pragma once

#include "SafeFile.h"
#include "Worksheet.h"

// Writes the worksheet as a PDF on the page size of the user's regional settings, its
// title in the language of the texts, whole or not at all; cancelled by the progress
// callback, it leaves no file.
FileWriteResult writeWorksheetFile(
    const QString& path, const Worksheet& sheet, const PageProgress& progress = {});
