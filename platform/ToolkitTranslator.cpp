#include "ToolkitTranslator.h"

#include <QLibraryInfo>
#include <QLocale>

void ToolkitTranslator::setLanguage(const QString& language)
{
    const QMutexLocker locked(&m_loading);
    m_language = language;
    m_catalogue.reset();
}

QString ToolkitTranslator::translate(
    const char* context, const char* sourceText, const char* disambiguation, int n) const
{
    if (!context || !*context)
        return {};
    const QMutexLocker locked(&m_loading);
    // Qt asks for the layout's direction as soon as a translator is installed; the
    // language's own script answers without reading the catalogue.
    if (qstrcmp(context, "QGuiApplication") == 0 && qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
        return QLocale(m_language).textDirection() == Qt::RightToLeft ? QStringLiteral("RTL")
                                                                      : QStringLiteral("LTR");
    if (!m_catalogue) {
        m_catalogue.emplace();
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!m_catalogue->load(QStringLiteral("qtbase_") + m_language, folder))
            static_cast<void>(m_catalogue->load(QStringLiteral("qtbase_es"), folder));
    }
    return m_catalogue->translate(context, sourceText, disambiguation, n);
}
