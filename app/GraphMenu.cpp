#include "GraphMenu.h"

#include "CopyGraphAction.h"
#include "ExportAction.h"
#include "ExportKind.h"
#include "Form1.h"
#include "LanguageMenu.h"
#include "PictureBox.h"
#include "ProgressDialog.h"
#include "SaveGraphAction.h"
#include "SolutionDialog.h"
#include "TranslatedAction.h"
#include "ZoomActions.h"

#include <QAbstractButton>

namespace {

constexpr std::string_view solutionEntry = translatable("Cómo &se resuelve");
constexpr std::string_view progressEntry = translatable("Mi &progreso");

void addSeparator(QWidget& picture)
{
    auto* separator = new QAction(&picture);
    separator->setSeparator(true);
    picture.addAction(separator);
}

} // namespace

void addGraphMenu(Form1& window, PictureBox& picture, Drill& drill, QAbstractButton& newExample,
    QAbstractButton& calculate, StudentProgress& progress, Translations& translations)
{
    picture.setContextMenuPolicy(Qt::ActionsContextMenu);
    QAction* solution = new TranslatedAction(solutionEntry, &picture);
    solution->setShortcut(QKeySequence(Qt::Key_F1));
    solution->setShortcutContext(Qt::WindowShortcut);
    auto* solutionDialog = new SolutionDialog(drill, window, &picture);
    QObject::connect(solution, &QAction::triggered, solutionDialog, &SolutionDialog::start);
    QObject::connect(
        &newExample, &QAbstractButton::clicked, solutionDialog, &SolutionDialog::reject);
    picture.addAction(solution);
    QAction* progressView = new TranslatedAction(progressEntry, &picture);
    progressView->setShortcut(QKeySequence(Qt::Key_F2));
    progressView->setShortcutContext(Qt::WindowShortcut);
    auto* progressDialog = new ProgressDialog(progress, drill, window, &picture);
    QObject::connect(progressView, &QAction::triggered, progressDialog, &ProgressDialog::start);
    QObject::connect(
        &calculate, &QAbstractButton::clicked, progressDialog, &ProgressDialog::refresh);
    picture.addAction(progressView);
    addSeparator(picture);
    QAction* copy = new CopyGraphAction(picture);
    QAction* save = new SaveGraphAction(window, picture, drill);
    picture.addActions({copy, save, new ExportAction(worksheetExport, window, drill, &picture),
        new ExportAction(quizExport, window, drill, &picture)});
    addSeparator(picture);
    picture.addActions((new ZoomActions(window, picture))->actions());
    addSeparator(picture);
    picture.addAction(new LanguageMenu(translations, picture));

    for (QAction* graphAction : {solution, copy, save}) {
        graphAction->setEnabled(false);
        QObject::connect(&newExample, &QAbstractButton::clicked, graphAction,
            [graphAction] { graphAction->setEnabled(true); });
    }
}
