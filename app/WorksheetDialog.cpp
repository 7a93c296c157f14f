#include "WorksheetDialog.h"

#include "SeededRandomSource.h"
#include "Worksheet.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int defaultExercises = 10;

const QString countLabel = QStringLiteral("&Número de ejercicios:");
const QString seedLabel = QStringLiteral("&Semilla (la misma semilla da la misma hoja):");
// Its access key is not the N of the number of exercises.
const QString newSeedButton = QStringLiteral("N&ueva semilla");
const QString saveButton = QStringLiteral("&Guardar…");
const QString cancelButton = QStringLiteral("Cancelar");

} // namespace

WorksheetDialog::WorksheetDialog(const QString& title, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);

    m_count = new QSpinBox(this);
    m_count->setObjectName(QStringLiteral("exercises"));
    m_count->setRange(1, Worksheet::largestExerciseCount);
    m_count->setValue(defaultExercises);

    m_seed = new QSpinBox(this);
    m_seed->setObjectName(QStringLiteral("seed"));
    m_seed->setRange(static_cast<int>(SeededRandomSource::smallestSeed),
        static_cast<int>(SeededRandomSource::largestSeed));
    m_seed->setValue(static_cast<int>(SeededRandomSource::seedFromClock()));
    auto* newSeed = new QPushButton(newSeedButton, this);
    newSeed->setObjectName(QStringLiteral("newSeed"));
    connect(newSeed, &QPushButton::clicked, this,
        [this] { m_seed->setValue(static_cast<int>(SeededRandomSource::seedFromClock())); });
    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(m_seed, 1);
    seedRow->addWidget(newSeed);
    // The row holds a layout, which cannot take the label's access key: the seed's box does.
    auto* seedCaption = new QLabel(seedLabel, this);
    seedCaption->setObjectName(QStringLiteral("seedLabel"));
    seedCaption->setBuddy(m_seed);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(saveButton);
    buttons->button(QDialogButtonBox::Cancel)->setText(cancelButton);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(countLabel, m_count);
    form->addRow(seedCaption, seedRow);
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
