#pragma once

#include <QMutex>
#include <QString>
#include <QTranslator>

#include <optional>

// Qt's own texts (file dialogs, the boxes' context menu) in a language, or in Spanish
// where Qt has none in it, read from Qt's catalogue at the first of them Qt looks up: the
// window's first frame needs none. The program's own texts, which have no context, it
// leaves to the program's catalogue.
class ToolkitTranslator final : public QTranslator {
public:
    void setLanguage(const QString& language);

    QString translate(const char* context, const char* sourceText,
        const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    mutable QMutex m_loading;
    QString m_language;
    mutable std::optional<QTranslator> m_catalogue;
};
