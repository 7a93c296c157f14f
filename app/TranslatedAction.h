#pragma once

#include <QAction>

#include <string_view>

// A menu entry whose text is one of the program's msgids, written again in the new
// language when Qt tells its parent widget that the language changed.
class TranslatedAction : public QAction {
    Q_OBJECT

public:
    TranslatedAction(std::string_view msgid, QObject* parent);

protected:
    bool event(QEvent* event) override;

private:
    std::string_view m_msgid;
};
