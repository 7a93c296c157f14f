#include "ProgressDialog.h"

#include "BesideWindow.h"
#include "Drill.h"
#include "Progress.h"
#include "ProgressPdf.h"
#include "ProgressTexts.h"
#include "QtCatalogue.h"
#include "SaveFileChoice.h"
#include "ShareBarDelegate.h"
#include "StudentProgress.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// What sets the two exports apart: the save dialog's title, file and filter, and the writing.
struct ProgressExport {
    std::string_view title;
    std::string_view file;
    std::string_view filter;
    const char* extension;
    FileWriteResult (*write)(const QString&, const StudentProgress&, const TextFormat&);
};

namespace {

// TRANSLATORS: the button of "Mi progreso" that deletes what was counted.
constexpr std::string_view startAgainText = translatable("&Empezar de nuevo");
constexpr std::string_view startAgainTitle = translatable("Empezar de nuevo");
constexpr std::string_view startAgainQuestion
    = translatable("¿Borrar todo lo que se ha contado y empezar a contar de nuevo desde hoy?");
constexpr std::string_view exportPdfText = translatable("Exportar &PDF…");
constexpr std::string_view exportCsvText = translatable("Exportar &CSV…");
constexpr std::string_view closeText = translatable("&Cerrar");
constexpr std::string_view notExported = translatable("No se pudo exportar el progreso");

enum Column { SkillColumn, RecentColumn, ShareColumn, LevelColumn, ColumnCount };

FileWriteResult writePdf(
    const QString& path, const StudentProgress& progress, const TextFormat& format)
{
    return writeProgressPdf(path, progress.progress(), format, progress.today());
}

FileWriteResult writeCsv(
    const QString& path, const StudentProgress& progress, const TextFormat& format)
{
    return writeBytesSafely(path, progressCsv(progress.progress(), format));
}

const ProgressExport pdfExport{
    translatable("Exportar mi progreso en PDF"),
    // TRANSLATORS: the file name the exported progress gets; plain letters, digits and
    // hyphens only.
    translatable("mi-progreso.pdf"),
    translatable("Documento PDF (*.pdf)"),
    ".pdf",
    writePdf,
};

const ProgressExport csvExport{
    translatable("Exportar mi progreso en CSV"),
    // TRANSLATORS: the file name the exported progress gets; plain letters, digits and
    // hyphens only.
    translatable("mi-progreso.csv"),
    translatable("Tabla CSV (*.csv)"),
    ".csv",
    writeCsv,
};

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

ProgressDialog::ProgressDialog(
    StudentProgress& progress, const Drill& drill, QWidget& window, QWidget* parent)
    : QDialog(parent)
    , m_progress(progress)
    , m_drill(drill)
    , m_window(window)
    , m_table(new QTableWidget(static_cast<int>(skillCount), ColumnCount, this))
    , m_mistakesHeading(new QLabel(this))
    , m_mistakes(new QLabel(this))
    , m_since(new QLabel(this))
    , m_startAgain(new QPushButton(this))
    , m_exportPdf(new QPushButton(this))
    , m_exportCsv(new QPushButton(this))
    , m_close(new QPushButton(this))
{
    setObjectName(QStringLiteral("ProgressDialog"));
    m_table->setObjectName(QStringLiteral("table"));
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the buttons; the arrows go through the cells.
    m_table->setTabKeyNavigation(false);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->setItemDelegateForColumn(ShareColumn, new ShareBarDelegate(m_table));
    m_table->horizontalHeader()->setHighlightSections(false);

    m_mistakesHeading->setObjectName(QStringLiteral("mistakesHeading"));
    QFont bold = m_mistakesHeading->font();
    bold.setBold(true);
    m_mistakesHeading->setFont(bold);
    for (QLabel* label : {m_mistakes, m_since}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    m_mistakes->setObjectName(QStringLiteral("mistakes"));
    m_since->setObjectName(QStringLiteral("since"));
    m_startAgain->setObjectName(QStringLiteral("startAgain"));
    m_exportPdf->setObjectName(QStringLiteral("exportPdf"));
    m_exportCsv->setObjectName(QStringLiteral("exportCsv"));
    m_close->setObjectName(QStringLiteral("close"));
    connect(m_startAgain, &QPushButton::clicked, this, &ProgressDialog::startAgain);
    connect(m_exportPdf, &QPushButton::clicked, this, [this] { exportAs(pdfExport); });
    connect(m_exportCsv, &QPushButton::clicked, this, [this] { exportAs(csvExport); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_startAgain);
    buttons->addWidget(m_exportPdf);
    buttons->addWidget(m_exportCsv);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(m_mistakesHeading);
    layout->addWidget(m_mistakes, 1);
    layout->addWidget(m_since);
    layout->addLayout(buttons);
}

void ProgressDialog::start()
{
    showProgress();
    m_table->setFocus();
    showBesideWindow(*this, m_window);
}

void ProgressDialog::refresh()
{
    if (isVisible())
        showProgress();
}

void ProgressDialog::showProgress()
{
    setWindowTitle(translated(progressTitle));
    m_startAgain->setText(translated(startAgainText));
    m_exportPdf->setText(translated(exportPdfText));
    m_exportCsv->setText(translated(exportCsvText));
    m_close->setText(translated(closeText));
    m_mistakesHeading->setText(translated(mistakesHeading));

    const ProgressView view = progressView(m_progress.progress(), m_drill.textFormat());
    m_table->setAccessibleName(translated(progressTitle));
    m_table->setHorizontalHeaderLabels({translated(skillHeading), translated(recentHeading),
        translated(shareHeading), translated(levelHeading)});
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const ProgressRow& figures = view.rows[static_cast<std::size_t>(row)];
        m_table->setItem(row, SkillColumn, cell(QString::fromStdString(figures.name)));
        m_table->setItem(row, RecentColumn, cell(recentText(figures)));
        QTableWidgetItem* share = cell(shareText(figures));
        share->setData(
            ShareBarDelegate::ShareRole, figures.percent ? QVariant(*figures.percent) : QVariant());
        m_table->setItem(row, ShareColumn, share);
        m_table->setItem(row, LevelColumn, cell(QString::fromStdString(figures.levelName)));
    }
    m_table->resizeColumnsToContents();
    // Never cut: the dialog grows with what the table holds.
    m_table->setMinimumSize(m_table->sizeHint());

    QStringList mistakes;
    for (std::size_t index = 0; index < view.mostMade.size(); ++index)
        mistakes << QStringLiteral("%1. %2").arg(
            QString::number(index + 1), QString::fromStdString(view.mostMade[index]));
    m_mistakes->setText(mistakes.isEmpty() ? translated(noMistakes) : mistakes.join('\n'));
    m_since->setText(sinceText(view.since));
}

void ProgressDialog::startAgain()
{
    const auto answer = QMessageBox::question(this, translated(startAgainTitle),
        translated(startAgainQuestion), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    m_progress.startAgain();
    showProgress();
    m_progress.tellNotice();
}

void ProgressDialog::exportAs(const ProgressExport& kind)
{
    const QString path = chooseFileToSave(*this, translated(kind.title), translated(kind.file),
        translated(kind.filter), QLatin1String(kind.extension));
    if (path.isEmpty())
        return;
    const FileWriteResult result = kind.write(path, m_progress, m_drill.textFormat());
    if (result.outcome == FileWriteResult::Outcome::Failed)
        QMessageBox::warning(this, translated(notExported), result.message);
}

void ProgressDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QDialog::changeEvent(event);
}
