#pragma once

#include <QDialog>

#include <cstdint>

class QSpinBox;

// Asks the teacher for the number of exercises and the seed of a worksheet or a quiz,
// named in the title; a button draws a new seed from the clock.
class WorksheetDialog : public QDialog {
    Q_OBJECT

public:
    explicit WorksheetDialog(const QString& title, QWidget* parent = nullptr);

    int exerciseCount() const;
    std::uint32_t seed() const;

private:
    QSpinBox* m_count = nullptr;
    QSpinBox* m_seed = nullptr;
};
