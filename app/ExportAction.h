#pragma once

#include "SafeFile.h"
#include "TranslatedAction.h"

#include <cstdint>

class Drill;
class QWidget;
struct ExportKind;
struct ExportRequest;

// The graph menu's entry that makes a worksheet or a quiz: the count and the seed asked
// for, the file chosen, then written with a progress dialog that shows only when the
// writing takes a while and can cancel it; a failure is told in a message box.
class ExportAction : public TranslatedAction {
    Q_OBJECT

public:
    ExportAction(const ExportKind& kind, QWidget& window, const Drill& drill, QObject* parent);

private:
    void makeFile();
    // The file chosen in a save dialog, with the extension added when it has none of its
    // own; empty when the teacher cancels.
    QString chooseFile(std::uint32_t seed);
    FileWriteResult writeWithProgress(const QString& path, const ExportRequest& request);

    const ExportKind& m_kind;
    QWidget& m_window;
    const Drill& m_drill;
};
