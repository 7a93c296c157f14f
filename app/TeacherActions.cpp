#include "TeacherActions.h"

#include "Drill.h"
#include "Form1.h"
#include "GraphExport.h"
#include "PictureBox.h"
#include "QtConversions.h"
#include "QuizFile.h"
#include "WindowLook.h"
#include "WorksheetDialog.h"
#include "WorksheetFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>

#include <algorithm>

namespace {

const QString copyGraphEntry = QStringLiteral("&Copiar gráfica");
const QString saveGraphEntry = QStringLiteral("&Guardar gráfica como…");
const QString worksheetEntry = QStringLiteral("&Hoja de ejercicios…");
const QString quizEntry = QStringLiteral("Cuestionario para el aula &virtual…");
const QString zoomInEntry = QStringLiteral("&Ampliar");
const QString zoomOutEntry = QStringLiteral("&Reducir");
const QString originalSizeEntry = QStringLiteral("&Tamaño original");

const QString saveGraphTitle = QStringLiteral("Guardar gráfica como");
const QString defaultGraphFile = QStringLiteral("grafica.png");
const QString pngFilter = QStringLiteral("Imagen PNG (*.png)");
const QString pdfFilter = QStringLiteral("Documento PDF, en vectores (*.pdf)");
const QString graphNotSaved = QStringLiteral("No se pudo guardar la gráfica");

const QString worksheetTitle = QStringLiteral("Hoja de ejercicios");
const QString saveWorksheetTitle = QStringLiteral("Guardar hoja de ejercicios");
const QString worksheetFilter = QStringLiteral("Documento PDF (*.pdf)");
const QString writingWorksheet = QStringLiteral("Escribiendo la hoja de ejercicios…");
const QString worksheetNotSaved = QStringLiteral("No se pudo guardar la hoja");

const QString quizTitle = QStringLiteral("Cuestionario para el aula virtual");
const QString saveQuizTitle = QStringLiteral("Guardar cuestionario");
const QString quizFilter = QStringLiteral("Cuestionario de Moodle, XML (*.xml)");
const QString writingQuiz = QStringLiteral("Escribiendo el cuestionario…");
const QString quizNotSaved = QStringLiteral("No se pudo guardar el cuestionario");

const QString cancelWriting = QStringLiteral("Cancelar");

} // namespace

TeacherActions::TeacherActions(
    Form1& window, PictureBox& picture, const Drill& drill, QAbstractButton& newExample)
    : QObject(&window)
    , m_window(window)
    , m_picture(picture)
    , m_drill(drill)
{
    m_picture.setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto addAction = [this](const QString& text, const QList<QKeySequence>& shortcuts,
                               Qt::ShortcutContext context, auto handler) {
        auto* action = new QAction(text, &m_picture);
        action->setShortcuts(shortcuts);
        action->setShortcutContext(context);
        connect(action, &QAction::triggered, this, handler);
        m_picture.addAction(action);
        return action;
    };

    m_copyGraph = addAction(copyGraphEntry, QKeySequence::keyBindings(QKeySequence::Copy),
        Qt::WidgetShortcut, &TeacherActions::copyGraph);
    m_saveGraph = addAction(saveGraphEntry, {}, Qt::WidgetShortcut, &TeacherActions::saveGraphAs);
    addAction(worksheetEntry, {}, Qt::WidgetShortcut, &TeacherActions::makeWorksheet);
    addAction(quizEntry, {}, Qt::WidgetShortcut, &TeacherActions::makeQuiz);
    auto* separator = new QAction(&m_picture);
    separator->setSeparator(true);
    m_picture.addAction(separator);
    m_zoomIn = addAction(zoomInEntry,
        {QKeySequence(Qt::ControlModifier | Qt::Key_Plus),
            QKeySequence(Qt::ControlModifier | Qt::Key_Equal),
            QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)},
        Qt::WindowShortcut, [this] { zoomBy(1); });
    m_zoomOut = addAction(zoomOutEntry,
        {QKeySequence(Qt::ControlModifier | Qt::Key_Minus),
            QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)},
        Qt::WindowShortcut, [this] { zoomBy(-1); });
    addAction(originalSizeEntry,
        {QKeySequence(Qt::ControlModifier | Qt::Key_0),
            QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)},
        Qt::WindowShortcut, [this] { m_window.setZoom(zoomSteps[0]); });

    m_copyGraph->setEnabled(false);
    m_saveGraph->setEnabled(false);
    connect(&newExample, &QAbstractButton::clicked, this, [this] {
        m_copyGraph->setEnabled(true);
        m_saveGraph->setEnabled(true);
    });
    connect(&m_window, &Form1::zoomChanged, this, &TeacherActions::showZoomLimits);
    showZoomLimits(m_window.zoomPercent());
}

void TeacherActions::zoomBy(int steps)
{
    const int current = m_window.zoomPercent();
    const auto* step = std::find(std::begin(zoomSteps), std::end(zoomSteps), current);
    const auto index = std::clamp<std::ptrdiff_t>(
        step - std::begin(zoomSteps) + steps, 0, std::size(zoomSteps) - 1);
    const int percent = zoomSteps[index];
    if (percent > current && !fitsOnScreen(percent))
        return;
    m_window.setZoom(percent);
}

// The window with its frame, at the zoom, within the free area of the screen it is on.
bool TeacherActions::fitsOnScreen(int percent) const
{
    const QScreen* screen = m_window.screen();
    if (!screen)
        return true;
    const QSize frame = m_window.frameGeometry().size() - m_window.geometry().size();
    const QSize needed = Form1::clientSize(percent) + frame;
    const QSize available = screen->availableGeometry().size();
    return needed.width() <= available.width() && needed.height() <= available.height();
}

void TeacherActions::showZoomLimits(int percent)
{
    const auto* larger = std::upper_bound(std::begin(zoomSteps), std::end(zoomSteps), percent);
    m_zoomIn->setEnabled(larger != std::end(zoomSteps) && fitsOnScreen(*larger));
    m_zoomOut->setEnabled(percent > zoomSteps[0]);
}

void TeacherActions::copyGraph()
{
    QGuiApplication::clipboard()->setImage(m_picture.image());
}

void TeacherActions::saveGraphAs()
{
    QString chosenFilter = pngFilter;
    const QString path = QFileDialog::getSaveFileName(&m_window, saveGraphTitle, defaultGraphFile,
        pngFilter + QStringLiteral(";;") + pdfFilter, &chosenFilter);
    if (path.isEmpty())
        return;
    const GraphFile file
        = graphFileFor(path, chosenFilter == pdfFilter ? GraphFormat::Pdf : GraphFormat::Png);
    const FileWriteResult result = file.format == GraphFormat::Pdf
        ? saveGraphPdf(file.path, m_drill.example(), m_drill.decimalSeparator(),
            toQColor(pictureBackground), m_picture.accessibleName())
        : saveGraphImage(file.path, m_picture.image());
    if (result.outcome == FileWriteResult::Outcome::Failed)
        QMessageBox::warning(&m_window, graphNotSaved, result.message);
}

void TeacherActions::makeWorksheet()
{
    WorksheetDialog dialog(worksheetTitle, &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Worksheet sheet{dialog.exerciseCount(), dialog.seed(), m_drill.decimalSeparator()};
    const QString path
        = savePath(saveWorksheetTitle, defaultWorksheetFile(sheet.seed), worksheetFilter, ".pdf");
    if (path.isEmpty())
        return;
    const FileWriteResult result = writeWithProgress(writingWorksheet,
        [&](const PageProgress& progress) { return writeWorksheetFile(path, sheet, progress); });
    if (result.outcome == FileWriteResult::Outcome::Failed)
        QMessageBox::warning(&m_window, worksheetNotSaved, result.message);
}

void TeacherActions::makeQuiz()
{
    WorksheetDialog dialog(quizTitle, &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Quiz quiz{dialog.exerciseCount(), dialog.seed(), m_drill.decimalSeparator()};
    const QString path = savePath(saveQuizTitle, defaultQuizFile(quiz.seed), quizFilter, ".xml");
    if (path.isEmpty())
        return;
    const FileWriteResult result = writeWithProgress(writingQuiz,
        [&](const QuestionProgress& progress) { return writeQuizFile(path, quiz, progress); });
    if (result.outcome == FileWriteResult::Outcome::Failed)
        QMessageBox::warning(&m_window, quizNotSaved, result.message);
}

// The file chosen in a save dialog, with the extension added when it has none of its own;
// empty when the teacher cancels.
QString TeacherActions::savePath(
    const QString& title, const QString& suggested, const QString& filter, const QString& extension)
{
    QString path = QFileDialog::getSaveFileName(&m_window, title, suggested, filter);
    if (!path.isEmpty() && !path.endsWith(extension, Qt::CaseInsensitive))
        path += extension;
    return path;
}

// A long file is written with a progress dialog, which shows only when the writing takes a
// while and can cancel it.
FileWriteResult TeacherActions::writeWithProgress(const QString& label,
    const std::function<FileWriteResult(const std::function<bool(int, int)>&)>& write)
{
    QProgressDialog progress(label, cancelWriting, 0, 1, &m_window);
    progress.setWindowModality(Qt::WindowModal);
    return write([&](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        // Until the dialog shows, the window still repaints.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return !progress.wasCanceled();
    });
}
