#include "CopyGraphAction.h"

#include "Catalogue.h"
#include "PictureBox.h"

#include <QClipboard>
#include <QGuiApplication>

CopyGraphAction::CopyGraphAction(PictureBox& picture)
    : TranslatedAction(translatable("&Copiar gráfica"), &picture)
    , m_picture(picture)
{
    setShortcuts(QKeySequence::Copy);
    setShortcutContext(Qt::WidgetShortcut);
    connect(this, &QAction::triggered, this,
        [this] { QGuiApplication::clipboard()->setImage(m_picture.image()); });
}
