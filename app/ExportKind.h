#pragma once

#include "Catalogue.h"
#include "SafeFile.h"
#include "TextFormat.h"

#include <cstdint>
#include <functional>
#include <string_view>

// Called as the writing goes on with the parts done and the parts in all; answering false
// stops it.
using ExportProgress = std::function<bool(int done, int total)>;

// What the teacher asks for: how many exercises or questions from which seed, and for a
// worksheet whether each exercise is also worked out step by step.
struct ExportRequest {
    int count = 1;
    std::uint32_t seed = 1;
    bool withSolutions = false;
};

// What sets a worksheet and a quiz apart, for the one flow that makes either from the
// graph's menu and the one command that writes either from the command line: their texts,
// file and count, and how the file is written.
struct ExportKind {
    // The menu's entry, and the title and labels of the dialog that asks for the count and
    // the seed.
    std::string_view menuEntry;
    std::string_view title;
    std::string_view countLabel;
    std::string_view seedLabel;
    // The dialog's box that asks for the worked solutions; none for a quiz, whose general
    // feedback always holds them.
    std::string_view solutionsBox;
    // The save dialog's title and filter, and the extension a name without one gets.
    std::string_view saveTitle;
    std::string_view fileFilter;
    const char* extension;
    // The file's name when none is chosen, %1 the seed.
    std::string_view defaultFile;
    std::string_view writing;
    std::string_view notSaved;
    // The command line's report of a file written, %n the count, %1 the seed, %2 the file;
    // and its refusal of a count, %1 the largest and %2 what was typed.
    PluralText written;
    std::string_view badCount;
    FileWriteResult (*write)(const QString& path, const ExportRequest& request,
        const TextFormat& format, const ExportProgress& progress);
};

extern const ExportKind worksheetExport;
extern const ExportKind quizExport;

// The file a kind goes to when none is named: in the current folder, named in the
// language of the texts after the seed.
QString defaultFileOf(const ExportKind& kind, std::uint32_t seed);
