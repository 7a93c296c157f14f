#include "SolutionDialog.h"

#include "BesideWindow.h"
#include "Drill.h"
#include "QtCatalogue.h"
#include "SolutionSteps.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// TRANSLATORS: the title of the small window that works the solution step by step.
constexpr std::string_view titleText = translatable("Cómo se resuelve");
constexpr std::string_view previousText = translatable("&Anterior");
constexpr std::string_view nextText = translatable("&Siguiente");
constexpr std::string_view closeText = translatable("&Cerrar");
// Room for a step's sentence in a few lines, in the dialog's type.
constexpr int sentenceWidthInCharacters = 60;

} // namespace

SolutionDialog::SolutionDialog(Drill& drill, QWidget& window, QWidget* parent)
    : QDialog(parent)
    , m_drill(drill)
    , m_window(window)
    , m_heading(new QLabel(this))
    , m_sentence(new QLabel(this))
    , m_previous(new QPushButton(this))
    , m_next(new QPushButton(this))
    , m_close(new QPushButton(this))
{
    setObjectName(QStringLiteral("SolutionDialog"));
    m_heading->setObjectName(QStringLiteral("heading"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_sentence->setObjectName(QStringLiteral("sentence"));
    m_sentence->setTextFormat(Qt::PlainText);
    m_sentence->setWordWrap(true);
    m_sentence->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_sentence->setMinimumWidth(
        m_sentence->fontMetrics().averageCharWidth() * sentenceWidthInCharacters);
    m_previous->setObjectName(QStringLiteral("previous"));
    m_next->setObjectName(QStringLiteral("next"));
    m_close->setObjectName(QStringLiteral("close"));
    // Enter goes on to the next step, as the student reads down the working.
    m_next->setDefault(true);
    connect(m_previous, &QPushButton::clicked, this, [this] { go(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { go(1); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // Shortcuts, as the buttons would take the arrow keys to move the focus among themselves.
    for (const auto key : {Qt::Key_Left, Qt::Key_PageUp})
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] { go(-1); });
    for (const auto key : {Qt::Key_Right, Qt::Key_PageDown})
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] { go(1); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_previous);
    buttons->addWidget(m_next);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_sentence, 1);
    layout->addLayout(buttons);
}

void SolutionDialog::start()
{
    m_step = 0;
    showStep();
    m_next->setFocus();
    showBesideWindow(*this, m_window);
}

void SolutionDialog::go(std::ptrdiff_t steps)
{
    const auto last = static_cast<std::ptrdiff_t>(solutionStepCount) - 1;
    m_step = static_cast<std::size_t>(
        std::clamp(static_cast<std::ptrdiff_t>(m_step) + steps, std::ptrdiff_t{0}, last));
    showStep();
}

void SolutionDialog::showStep()
{
    m_drill.showSolutionStep(m_step);
    setWindowTitle(translated(titleText));
    m_previous->setText(translated(previousText));
    m_next->setText(translated(nextText));
    m_close->setText(translated(closeText));
    const TextFormat& format = m_drill.textFormat();
    m_heading->setText(QString::fromStdString(solutionStepHeading(m_step, format)));
    m_sentence->setText(
        QString::fromStdString(solutionStepSentence(m_drill.example(), m_step, format)));
    // A button that cannot be pressed gives its focus to the other one.
    const bool focusOnEnd = m_previous->hasFocus() || m_next->hasFocus();
    m_previous->setEnabled(m_step > 0);
    m_next->setEnabled(m_step + 1 < solutionStepCount);
    if (focusOnEnd && !m_previous->isEnabled())
        m_next->setFocus();
    else if (focusOnEnd && !m_next->isEnabled())
        m_previous->setFocus();
}

void SolutionDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && isVisible())
        showStep();
    QDialog::changeEvent(event);
}

void SolutionDialog::hideEvent(QHideEvent* event)
{
    m_drill.showSolutionStep(std::nullopt);
    QDialog::hideEvent(event);
}
