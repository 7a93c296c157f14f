#include "WorksheetDialog.h"

#include "SeededRandomSource.h"
#include "WorksheetFile.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int defaultExercises = 10;

} // namespace

WorksheetDialog::WorksheetDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Hoja de ejercicios"));

    m_count = new QSpinBox(this);
    m_count->setObjectName(QStringLiteral("exercises"));
    m_count->setRange(1, Worksheet::largestExerciseCount);
    m_count->setValue(defaultExercises);

    m_seed = new QSpinBox(this);
    m_seed->setObjectName(QStringLiteral("seed"));
    m_seed->setRange(static_cast<int>(SeededRandomSource::smallestSeed),
        static_cast<int>(SeededRandomSource::largestSeed));
    m_seed->setValue(static_cast<int>(seedFromClock()));
    auto* newSeed = new QPushButton(QStringLiteral("&Nueva semilla"), this);
    newSeed->setObjectName(QStringLiteral("newSeed"));
    connect(newSeed, &QPushButton::clicked, this,
        [this] { m_seed->setValue(static_cast<int>(seedFromClock())); });
    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(m_seed, 1);
    seedRow->addWidget(newSeed);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Guardar…"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("&Número de ejercicios:"), m_count);
    form->addRow(QStringLiteral("&Semilla (la misma semilla da la misma hoja):"), seedRow);
    form->addRow(buttons);
}

int WorksheetDialog::exerciseCount() const
{
    return m_count->value();
}

std::uint32_t WorksheetDialog::seed() const
{
    return static_cast<std::uint32_t>(m_seed->value());
}
