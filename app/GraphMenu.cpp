#include "GraphMenu.h"

#include "CopyGraphAction.h"
#include "ExportAction.h"
#include "ExportKind.h"
#include "Form1.h"
#include "LanguageMenu.h"
#include "PictureBox.h"
#include "SaveGraphAction.h"
#include "ZoomActions.h"

#include <QAbstractButton>

namespace {

void addSeparator(QWidget& picture)
{
    auto* separator = new QAction(&picture);
    separator->setSeparator(true);
    picture.addAction(separator);
}

} // namespace

void addGraphMenu(Form1& window, PictureBox& picture, const Drill& drill,
    QAbstractButton& newExample, Translations& translations)
{
    picture.setContextMenuPolicy(Qt::ActionsContextMenu);
    QAction* copy = new CopyGraphAction(picture);
    QAction* save = new SaveGraphAction(window, picture, drill);
    picture.addActions({copy, save, new ExportAction(worksheetExport, window, drill, &picture),
        new ExportAction(quizExport, window, drill, &picture)});
    addSeparator(picture);
    picture.addActions((new ZoomActions(window, picture))->actions());
    addSeparator(picture);
    picture.addAction(new LanguageMenu(translations, picture));

    for (QAction* graphAction : {copy, save}) {
        graphAction->setEnabled(false);
        QObject::connect(&newExample, &QAbstractButton::clicked, graphAction,
            [graphAction] { graphAction->setEnabled(true); });
    }
}
