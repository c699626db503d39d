#include "CTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace {

QString Catalogues() { return QStringLiteral(":/i18n"); }

// The locales of the catalogues built in ("de", "pt_BR").
QList<QLocale> BuiltIn()
{
    QList<QLocale> locales;
    const QStringList files = QDir(Catalogues()).entryList({QStringLiteral("skinrec_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        locales << QLocale(file.mid(8, file.size() - 8 - 3));
    return locales;
}

} // namespace

CTranslations::CTranslations() : m_own(std::make_unique<QTranslator>()), m_qt(std::make_unique<QTranslator>())
{
    const QList<QLocale> builtIn = BuiltIn();
    const auto load = [this](const QLocale& locale) {
        if (!m_own->load(locale, QStringLiteral("skinrec"), QStringLiteral("_"), Catalogues()))
            return false;
        m_strLanguage = m_own->language();
        // Qt's own for the same language; a missing one leaves the standard dialogs in English.
        (void)m_qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return true;
    };
    for (const QString& language : QLocale::system().uiLanguages()) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            break;
        if (load(locale))
            return;
        // A language spoken in a region without a catalogue of its own reads another region's
        // (Portugal's Portuguese the Brazilian one) sooner than English, in the place the user
        // gave it: the languages after it come after it still.
        for (const QLocale& other : builtIn)
            if (other.language() == locale.language() && other.script() == locale.script() && load(other))
                return;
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
