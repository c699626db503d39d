#include "CTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

CTranslations::CTranslations() : m_own(std::make_unique<QTranslator>()), m_qt(std::make_unique<QTranslator>())
{
    for (const QString& language : QLocale::system().uiLanguages()) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            break;
        if (m_own->load(locale, QStringLiteral("skinrec"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            m_strLanguage = m_own->language();
            // Qt's own for the same language; a missing one leaves the standard dialogs in English.
            (void)m_qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            break;
        }
    }
}

CTranslations::~CTranslations()
{
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(m_qt.get());
        QCoreApplication::removeTranslator(m_own.get());
    }
}

void CTranslations::Install()
{
    if (m_strLanguage.isEmpty())
        return;
    if (!m_qt->isEmpty())
        QCoreApplication::installTranslator(m_qt.get());
    QCoreApplication::installTranslator(m_own.get());
}
