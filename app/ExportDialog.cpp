#include "ExportDialog.h"

#include "ExportKind.h"
#include "QtCatalogue.h"
#include "SeededExamples.h"
#include "SeededRandomSource.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int defaultCount = 10;

// Its access key is not the N of the count's label.
constexpr std::string_view newSeedButton = translatable("N&ueva semilla");
constexpr std::string_view saveButton = translatable("&Guardar…");
constexpr std::string_view cancelButton = translatable("Cancelar");

} // namespace

ExportDialog::ExportDialog(const ExportKind& kind, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(translated(kind.title));

    m_count = new QSpinBox(this);
    m_count->setObjectName(QStringLiteral("count"));
    m_count->setRange(1, SeededExamples::largestCount);
    m_count->setValue(defaultCount);

    m_seed = new QSpinBox(this);
    m_seed->setObjectName(QStringLiteral("seed"));
    m_seed->setRange(static_cast<int>(SeededRandomSource::smallestSeed),
        static_cast<int>(SeededRandomSource::largestSeed));
    m_seed->setValue(static_cast<int>(SeededRandomSource::seedFromClock()));
    auto* newSeed = new QPushButton(translated(newSeedButton), this);
    newSeed->setObjectName(QStringLiteral("newSeed"));
    connect(newSeed, &QPushButton::clicked, this,
        [this] { m_seed->setValue(static_cast<int>(SeededRandomSource::seedFromClock())); });
    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(m_seed, 1);
    seedRow->addWidget(newSeed);
    // The row holds a layout, which cannot take the label's access key: the seed's box does.
    auto* seedCaption = new QLabel(translated(kind.seedLabel), this);
    seedCaption->setObjectName(QStringLiteral("seedLabel"));
    seedCaption->setBuddy(m_seed);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(translated(saveButton));
    buttons->button(QDialogButtonBox::Cancel)->setText(translated(cancelButton));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    auto* countCaption = new QLabel(translated(kind.countLabel), this);
    countCaption->setObjectName(QStringLiteral("countLabel"));
    countCaption->setBuddy(m_count);
    form->addRow(countCaption, m_count);
    form->addRow(seedCaption, seedRow);
    if (!kind.solutionsBox.empty()) {
        m_solutions = new QCheckBox(translated(kind.solutionsBox), this);
        m_solutions->setObjectName(QStringLiteral("solutions"));
        form->addRow(m_solutions);
    }
    form->addRow(buttons);
}

int ExportDialog::count() const
{
    return m_count->value();
}

std::uint32_t ExportDialog::seed() const
{
    return static_cast<std::uint32_t>(m_seed->value());
}

ExportRequest ExportDialog::request() const
{
    return {count(), seed(), m_solutions && m_solutions->isChecked()};
}
