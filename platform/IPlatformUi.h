#pragma once
#include "Colour.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Stop, Information };
enum MsgResult { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// The platform's own dialogs, behind one interface so tests can answer them.
class IPlatformUi {
public:
    virtual ~IPlatformUi() = default;

    virtual int MessageBox(QWidget* owner, const QString& text, const QString& caption, MsgButtons buttons,
                           MsgIcon icon) = 0;
    // filter in the "Name(*.ext)|*.ext||" form; returns the chosen full path, or nothing when cancelled.
    virtual std::optional<QString> GetSaveFileName(QWidget* owner, const QString& filter, const QString& defaultSuffix) = 0;
    // Returns the chosen colour, or nothing when cancelled.
    virtual std::optional<COLORREF> ChooseColor(QWidget* owner, COLORREF initial) = 0;
    // A question with the program's own answers, the last of them the one that changes nothing:
    // the index of the answer chosen (the last when the box is closed). With a remember text, a
    // check box of that text is offered and *remembered tells whether it was checked.
    virtual int Ask(QWidget* owner, const QString& text, const QString& caption, const QStringList& answers,
                    const QString& remember, bool* remembered) = 0;
};

// The application's name, used as every message box's caption.
QString AppName();
