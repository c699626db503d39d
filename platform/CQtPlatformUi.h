#pragma once
#include "IPlatformUi.h"

#include <QStringList>

class CQtPlatformUi final : public IPlatformUi {
public:
    int MessageBox(QWidget* owner, const QString& text, const QString& caption, MsgButtons buttons,
                   MsgIcon icon) override;
    std::optional<QString> GetSaveFileName(QWidget* owner, const QString& filter, const QString& defaultSuffix) override;
    std::optional<COLORREF> ChooseColor(QWidget* owner, COLORREF initial) override;
    int Ask(QWidget* owner, const QString& text, const QString& caption, const QStringList& answers,
            const QString& remember, bool* remembered) override;
};

// "Name(*.a)|*.a|Other|*.b||" → the names as Qt shows them, each with its pattern list.
QStringList ConvertFileFilter(const QString& filter);
