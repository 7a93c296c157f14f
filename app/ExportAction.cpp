#include "ExportAction.h"

#include "Drill.h"
#include "ExportDialog.h"
#include "ExportKind.h"
#include "QtCatalogue.h"
#include "SaveFileChoice.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProgressDialog>

namespace {

constexpr std::string_view cancelWriting = translatable("Cancelar");

} // namespace

ExportAction::ExportAction(
    const ExportKind& kind, QWidget& window, const Drill& drill, QObject* parent)
    : TranslatedAction(kind.menuEntry, parent)
    , m_kind(kind)
    , m_window(window)
    , m_drill(drill)
{
    connect(this, &QAction::triggered, this, &ExportAction::makeFile);
}

void ExportAction::makeFile()
{
    ExportDialog dialog(m_kind, &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = chooseFile(dialog.seed());
    if (path.isEmpty())
        return;
    const FileWriteResult result = writeWithProgress(path, dialog.request());
    if (result.outcome == FileWriteResult::Outcome::Failed)
        QMessageBox::warning(&m_window, translated(m_kind.notSaved), result.message);
}

QString ExportAction::chooseFile(std::uint32_t seed)
{
    return chooseFileToSave(m_window, translated(m_kind.saveTitle), defaultFileOf(m_kind, seed),
        translated(m_kind.fileFilter), QLatin1String(m_kind.extension));
}

FileWriteResult ExportAction::writeWithProgress(const QString& path, const ExportRequest& request)
{
    QProgressDialog progress(
        translated(m_kind.writing), translated(cancelWriting), 0, 1, &m_window);
    progress.setWindowModality(Qt::WindowModal);
    return m_kind.write(path, request, m_drill.textFormat(), [&](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        // Until the dialog shows, the window still repaints.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return !progress.wasCanceled();
    });
}
