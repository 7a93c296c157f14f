#include "TranslatedAction.h"

#include "QtCatalogue.h"

#include <QEvent>

TranslatedAction::TranslatedAction(std::string_view msgid, QObject* parent)
    : QAction(translated(msgid), parent)
    , m_msgid(msgid)
{
}

bool TranslatedAction::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setText(translated(m_msgid));
    return QAction::event(event);
}
