#pragma once
#include "CSkinComboButton.h"
#include "CSkinComboList.h"
#include "CSkinEdit.h"
#include "CSkinElement.h"
#include "platform/SkinRect.h"

#include <QWidget>
#include <memory>

// The text part of a skinned combo box: a skinned edit field named "COMBO_EDIT".
class CSkinComboEdit : public CSkinEdit {
    Q_OBJECT
public:
    using CSkinEdit::CSkinEdit;
};

// A skinned combo box: an edit field, a drop button and a drop-down list with its scroll bar,
// all windows of the skinned window, which this frame lays out over the record's rectangle.
// The frame itself takes no mouse input.
class CSkinComboBox : public QWidget, public CSkinElement {
    Q_OBJECT
public:
    struct Layout {
        CRect edit, button, list, whole;
    };
    // Where the parts go for the record's rectangle and one strip image of W × H.
    static Layout ComputeLayout(const CRect& record, int stripWidth, int stripHeight);

    // Builds the parts as windows of parent (the skinned window).
    CSkinComboBox(QWidget* parent, const CRect& record, const QString& strip);
    ~CSkinComboBox() override;

    void ToggleDropDown();
    // F4 or Alt+Down in the field: the list opens on the row shown, and the arrows move in it;
    // Return takes the row, Escape closes it.
    void OpenFromKeyboard();
    void AddItem(const QString& text) { m_pList->AddItem(text); }
    // Puts the text into the edit field and closes the list.
    void SelectItemText(const QString& text);
    bool IsOpen() const { return !m_bClosed; }
    // The list as high as the record gives it, or, when its rows do not all fit, cut down to
    // whole rows: a font taller than the skin planned for would show half a row at the bottom.
    void FitListToRows();

    std::unique_ptr<CSkinComboList> m_pList;
    std::unique_ptr<CSkinComboButton> m_pButton;
    std::unique_ptr<CSkinComboEdit> m_pEdit;
    CRect m_rcButton, m_rcEdit, m_rcList, m_rcWhole;
    int m_nStripWidth = 0, m_nStripHeight = 0;
    bool m_bClosed = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
