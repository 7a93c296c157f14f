#pragma once

#include "SafeFile.h"

class QDate;
struct Progress;
struct TextFormat;

// "Mi progreso" on one printable PDF page the student can hand in: a line to write their
// name on, the day it was printed, the table with its bars drawn in lines, so that it
// reads in black and white, and the mistakes made most.
FileWriteResult writeProgressPdf(
    const QString& path, const Progress& progress, const TextFormat& format, const QDate& today);
