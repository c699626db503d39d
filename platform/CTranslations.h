#pragma once
#include <QString>
#include <QTranslator>
#include <memory>

// Puts the program's texts, and Qt's own (the standard dialogs' titles and buttons), into the
// first of the user's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that skinrec speaks.
// English is the texts' own language: a user who puts it before another gets it. A language
// whose region has no catalogue gets another region's ("pt_PT" the Brazilian one).
class CTranslations {
public:
    CTranslations();
    ~CTranslations();
    // Installs into the application that runs now; a program that makes a new one calls it again.
    void Install();
    // The language loaded ("de", "pt_BR"), empty for English.
    QString Language() const { return m_strLanguage; }

private:
    std::unique_ptr<QTranslator> m_own;
    std::unique_ptr<QTranslator> m_qt;
    QString m_strLanguage;
};
