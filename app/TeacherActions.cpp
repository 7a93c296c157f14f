#include "TeacherActions.h"

#include "Drill.h"
#include "Form1.h"
#include "GraphExport.h"
#include "LanguageSetting.h"
#include "PictureBox.h"
#include "QtCatalogue.h"
#include "QtConversions.h"
#include "QuizFile.h"
#include "Translations.h"
#include "WindowLook.h"
#include "WorksheetDialog.h"
#include "WorksheetFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>

#include <algorithm>

namespace {

constexpr std::string_view copyGraphEntry = translatable("&Copiar gráfica");
constexpr std::string_view saveGraphEntry = translatable("&Guardar gráfica como…");
constexpr std::string_view worksheetEntry = translatable("&Hoja de ejercicios…");
constexpr std::string_view quizEntry = translatable("Cuestionario para el aula &virtual…");
constexpr std::string_view zoomInEntry = translatable("&Ampliar");
constexpr std::string_view zoomOutEntry = translatable("&Reducir");
constexpr std::string_view originalSizeEntry = translatable("&Tamaño original");
// TRANSLATORS: the submenu of the languages; keep the word "Idioma" too if it is not a
// close cognate, so that whoever does not read the language can find the way back.
constexpr std::string_view languageEntry = translatable("&Idioma");

// Each language by its own name, as whoever reads it looks for it; any other the program
// speaks by the name its locale gives it.
struct LanguageName {
    const char* code;
    const char* name;
};
const LanguageName languageNames[] = {
    {"es", "Español"},
    {"ca", "Català"},
    {"gl", "Galego"},
    {"eu", "Euskara"},
    {"en", "English"},
};

QStringList menuLanguages()
{
    QStringList languages;
    const QStringList spoken = programLanguages();
    for (const LanguageName& language : languageNames)
        if (spoken.contains(QLatin1String(language.code)))
            languages << QLatin1String(language.code);
    for (const QString& language : spoken)
        if (!languages.contains(language))
            languages << language;
    return languages;
}

QString nameOf(const QString& language)
{
    for (const LanguageName& known : languageNames)
        if (language == QLatin1String(known.code))
            return QString::fromUtf8(known.name);
    return QLocale(language).nativeLanguageName();
}

constexpr std::string_view saveGraphTitle = translatable("Guardar gráfica como");
const QString defaultGraphFile = QStringLiteral("grafica.png");
constexpr std::string_view pngFilter = translatable("Imagen PNG (*.png)");
constexpr std::string_view pdfFilter = translatable("Documento PDF, en vectores (*.pdf)");
constexpr std::string_view graphNotSaved = translatable("No se pudo guardar la gráfica");

constexpr std::string_view worksheetTitle = translatable("Hoja de ejercicios");
constexpr std::string_view saveWorksheetTitle = translatable("Guardar hoja de ejercicios");
constexpr std::string_view worksheetFilter = translatable("Documento PDF (*.pdf)");
constexpr std::string_view writingWorksheet = translatable("Escribiendo la hoja de ejercicios…");
constexpr std::string_view worksheetNotSaved = translatable("No se pudo guardar la hoja");

constexpr std::string_view quizTitle = translatable("Cuestionario para el aula virtual");
constexpr std::string_view saveQuizTitle = translatable("Guardar cuestionario");
constexpr std::string_view quizFilter = translatable("Cuestionario de Moodle, XML (*.xml)");
constexpr std::string_view writingQuiz = translatable("Escribiendo el cuestionario…");
constexpr std::string_view quizNotSaved = translatable("No se pudo guardar el cuestionario");

constexpr std::string_view cancelWriting = translatable("Cancelar");

} // namespace

TeacherActions::TeacherActions(
    Form1& window, PictureBox& picture, const Drill& drill, QAbstractButton& newExample)
    : QObject(&window)
    , m_window(window)
    , m_picture(picture)
    , m_drill(drill)
{
    m_picture.setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto addAction = [this](std::string_view text, const QList<QKeySequence>& shortcuts,
                               Qt::ShortcutContext context, auto handler) {
        auto* action = new QAction(translated(text), &m_picture);
        m_entries.push_back({action, text});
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
    addLanguageMenu();

    m_copyGraph->setEnabled(false);
    m_saveGraph->setEnabled(false);
    connect(&newExample, &QAbstractButton::clicked, this, [this] {
        m_copyGraph->setEnabled(true);
        m_saveGraph->setEnabled(true);
    });
    connect(&m_window, &Form1::zoomChanged, this, &TeacherActions::showZoomLimits);
    showZoomLimits(m_window.zoomPercent());
}

// The languages, the current one checked; a choice shows at once and is kept for the next
// start.
void TeacherActions::addLanguageMenu()
{
    auto* separator = new QAction(&m_picture);
    separator->setSeparator(true);
    m_picture.addAction(separator);
    auto* menu = new QMenu(&m_picture);
    auto* languages = new QActionGroup(menu);
    for (const QString& language : menuLanguages()) {
        QAction* action = menu->addAction(nameOf(language));
        action->setData(language);
        action->setCheckable(true);
        action->setChecked(language == m_window.language());
        languages->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] {
            m_window.setLanguage(language);
            rememberLanguage(language);
        });
    }
    auto* entry = new QAction(translated(languageEntry), &m_picture);
    entry->setMenu(menu);
    m_entries.push_back({entry, languageEntry});
    m_picture.addAction(entry);
    connect(&m_window, &Form1::languageChanged, this, [this, languages](const QString& language) {
        for (const Entry& entry : m_entries)
            entry.action->setText(translated(entry.text));
        for (QAction* action : languages->actions())
            action->setChecked(action->data().toString() == language);
    });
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
    const QString png = translated(pngFilter);
    const QString pdf = translated(pdfFilter);
    QString chosenFilter = png;
    const QString path = QFileDialog::getSaveFileName(&m_window, translated(saveGraphTitle),
        defaultGraphFile, png + QStringLiteral(";;") + pdf, &chosenFilter);
    if (path.isEmpty())
        return;
    const GraphFile file
        = graphFileFor(path, chosenFilter == pdf ? GraphFormat::Pdf : GraphFormat::Png);
    const FileWriteResult result = file.format == GraphFormat::Pdf
        ? saveGraphPdf(file.path, m_drill.example(), m_drill.textFormat(),
            toQColor(pictureBackground), m_picture.accessibleName())
        : saveGraphImage(file.path, m_picture.image());
    if (result.outcome == FileWriteResult::Outcome::Failed)
        QMessageBox::warning(&m_window, translated(graphNotSaved), result.message);
}

void TeacherActions::makeWorksheet()
{
    WorksheetDialog dialog(translated(worksheetTitle), &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Worksheet sheet{dialog.exerciseCount(), dialog.seed(), m_drill.textFormat()};
    const QString path = savePath(translated(saveWorksheetTitle), defaultWorksheetFile(sheet.seed),
        translated(worksheetFilter), ".pdf");
    if (path.isEmpty())
        return;
    const FileWriteResult result = writeWithProgress(translated(writingWorksheet),
        [&](const PageProgress& progress) { return writeWorksheetFile(path, sheet, progress); });
    if (result.outcome == FileWriteResult::Outcome::Failed)
        QMessageBox::warning(&m_window, translated(worksheetNotSaved), result.message);
}

void TeacherActions::makeQuiz()
{
    WorksheetDialog dialog(translated(quizTitle), &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Quiz quiz{dialog.exerciseCount(), dialog.seed(), m_drill.textFormat()};
    const QString path = savePath(
        translated(saveQuizTitle), defaultQuizFile(quiz.seed), translated(quizFilter), ".xml");
    if (path.isEmpty())
        return;
    const FileWriteResult result = writeWithProgress(translated(writingQuiz),
        [&](const QuestionProgress& progress) { return writeQuizFile(path, quiz, progress); });
    if (result.outcome == FileWriteResult::Outcome::Failed)
        QMessageBox::warning(&m_window, translated(quizNotSaved), result.message);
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
    QProgressDialog progress(label, translated(cancelWriting), 0, 1, &m_window);
    progress.setWindowModality(Qt::WindowModal);
    return write([&](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        // Until the dialog shows, the window still repaints.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return !progress.wasCanceled();
    });
}
