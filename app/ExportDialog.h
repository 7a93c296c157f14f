#pragma once

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QSpinBox;
struct ExportKind;
struct ExportRequest;

// Asks the teacher for the count and the seed of a worksheet or a quiz, in the kind's
// words, and for a worksheet whether to work each exercise out; a button draws a new seed
// from the clock.
class ExportDialog : public QDialog {
    Q_OBJECT

public:
    explicit ExportDialog(const ExportKind& kind, QWidget* parent = nullptr);

    int count() const;
    std::uint32_t seed() const;
    ExportRequest request() const;

private:
    QSpinBox* m_count = nullptr;
    QSpinBox* m_seed = nullptr;
    QCheckBox* m_solutions = nullptr;
};
