// The section readers: each builds the elements of one section of the skin description.
#include "CSkinDialog.h"

#include "controls/SkinImage.h"
#include "notifier/CSkinTaskButton.h"
#include "skin/SkinFolder.h"

namespace {
// A button keeps its four state pictures at its own size, as read and keyed.
constexpr int kButtonCopies = 8;

// What every button record says, whichever window the button lives in.
void SetUpButton(CSkinButton& button, const SkinRecord& r, const CRect& rect, const QString& folder,
                 COLORREF transparent)
{
    // The key colour goes in before the strip is loaded, because the button keeps its pictures
    // already keyed.
    button.SetTransparentColor(transparent);
    // A button's rectangle reaches it through this call; the readers make no separate setGeometry
    // call for buttons as they do for sliders, labels and lists.
    button.LoadBitmapStrip(folder + r.Str("strip"), rect);
    button.m_nIndex = r.index;
    button.m_strName = r.Str("name");
    button.SetTipText(r.Str("tip"), true);
    button.m_bTwoState = r.Flag("twoState");
}
} // namespace

// Has to run before the readers that build elements: they copy m_crTransparent into each element
// as they make it, so a colour read later would not reach those. Without the record the member
// keeps its value, initially RGB(255, 0, 255).
void CSkinDialog::ReadTransparentColor(CIniFile ini)
{
    if (const auto r = ReadSingleRecord(ini, SkinSection("TRANSPARENT")))
        m_crTransparent = r->Colour("colour");
}

void CSkinDialog::ReadControlRect(CIniFile ini)
{
    // A missing record, or a rectangle that ElementRect refuses, leaves m_rcControl as it was.
    if (const auto r = ReadSingleRecord(ini, SkinSection("CONTROL")))
        if (const auto rc = ElementRect(*r))
            m_rcControl = *rc;
}

void CSkinDialog::ReadTaskbarButtons(CIniFile ini)
{
    // The popup belongs to the notifier, so the notifier must exist before this reader runs;
    // otherwise the section is skipped.
    CTaskNotifierDlg* popup = m_pNotifier ? m_pNotifier->Popup() : nullptr;
    if (!popup)
        return;
    const QString& folder = g_strSkinFolder;
    const CRect card{0, 0, popup->m_nSkinWidth, popup->m_nSkinHeight};
    for (const SkinRecord& r : ReadNumberedRecords(ini, SkinSection("TASKBARBUTTON"))) {
        // The charge is eight times the button's area: a 40 by 20 button takes 8 × 800 = 6400
        // pixels from what the load may hold.
        const auto rc = ElementRect(r, kButtonCopies);
        if (!rc)
            continue;
        // Each record replaces the one before; only the last is kept.
        auto button = std::make_unique<CSkinTaskButton>(*popup);
        // ElementRect clipped to this window's background, but the button lives in the popup, so
        // it is clipped again to the card. On a card 200 wide, a button from 180 to 220 keeps 20
        // columns, though the charge above was made for the width before this clip.
        SetUpButton(*button, r, rc->Clipped(card), folder, m_crTransparent);
        popup->SetTaskButton(std::move(button));
    }
}

void CSkinDialog::ReadIcon(CIniFile ini)
{
    if (const auto r = ReadSingleRecord(ini, SkinSection("ICON"))) {
        // When the rectangle is refused, the method returns before touching either member, so
        // rectangle and bitmap stay a matching pair.
        const auto rc = ElementRect(*r);
        if (!rc)
            return;
        m_rcIcon = *rc;
        QImage icon;
        LoadBitmapFile(g_strSkinFolder + r->Str("file"), icon);
        m_bmpIcon = SkinImage::Keyed(icon, m_crTransparent);
    }
}

// One body serves the three button lists. A refused record is skipped and the rest of the section
// is still read, so one bad element does not cost the others.
template <class Button>
void CSkinDialog::ReadButtonSection(const CIniFile& ini, const char* section, std::vector<std::unique_ptr<Button>>& list)
{
    const QString& folder = g_strSkinFolder;
    // Plain buttons get false here, so a "checked" entry in their records has no effect.
    const bool hasChecked = std::is_base_of_v<CSkinCheckButton, Button> || std::is_base_of_v<CSkinOptionButton, Button>;
    for (const SkinRecord& r : ReadNumberedRecords(ini, SkinSection(section))) {
        const auto rc = ElementRect(r, kButtonCopies);
        if (!rc)
            continue;
        auto button = std::make_unique<Button>(this);
        SetUpButton(*button, r, *rc, folder, m_crTransparent);
        // This is an ordinary if, so the assignment is compiled for plain buttons too: each Button
        // type needs an m_bChecked member even where the branch is not taken.
        if (hasChecked)
            button->m_bChecked = r.Flag("checked");
        // Qt leaves a child hidden when it is added to a window already on screen, as in a skin
        // switch, so each element is shown explicitly.
        button->show();
        // Elements keep record order, and FindByName returns the first match, so of two with the
        // same name the earlier record is the one found.
        list.push_back(std::move(button));
    }
}

void CSkinDialog::ReadButtons(CIniFile ini)
{
    ReadButtonSection(ini, "BUTTONINFO", m_arrButtons);
    // ReadButtonSection has just shown each button it made, so this must come after it. Pause and
    // play may share a place, and a new skin starts with play showing; a skin lacking either
    // button is accepted.
    if (CSkinButton* pause = FindButton(QStringLiteral("BUTTON_PAUSE")))
        pause->hide();
    if (CSkinButton* play = FindButton(QStringLiteral("BUTTON_PLAY")))
        play->show();
}

void CSkinDialog::ReadOptions(CIniFile ini) { ReadButtonSection(ini, "OPTIONINFO", m_arrOptions); }
void CSkinDialog::ReadChecks(CIniFile ini) { ReadButtonSection(ini, "CHECKINFO", m_arrChecks); }

void CSkinDialog::ReadSliders(CIniFile ini)
{
    const QString& folder = g_strSkinFolder;
    for (const SkinRecord& r : ReadNumberedRecords(ini, SkinSection("SLIDERINFO"))) {
        const auto rc = ElementRect(r);
        if (!rc)
            continue;
        auto slider = std::make_unique<CSkinSlider>(this);
        slider->setGeometry(rc->ToQRect());
        slider->SetTransparentColor(m_crTransparent);
        slider->LoadChannelBitmap(folder + r.Str("channel"));
        slider->LoadThumbBitmaps(folder + r.Str("thumb"), folder + r.Str("activeThumb"), true);
        slider->ShowFocusRect(false, false);
        slider->m_nIndex = r.index;
        slider->m_strName = r.Str("name");
        slider->SetTipText(r.Str("tip"), true);
        // The range is set before the position, so SetPos works against 0 to 7200 and not against
        // the slider's initial range.
        slider->SetRange(0, 7200, false);
        slider->SetPos(r.Int("pos"));
        if (r.Flag("orientation"))
            slider->SetVertical(true);
        slider->show();
        m_arrSliders.push_back(std::move(slider));
    }
}

// Shared by the caption and the numbered labels. It returns null when the rectangle is refused,
// and the callers differ: ReadLabels drops the null, ReadCaption stores it.
std::unique_ptr<CLabel> CSkinDialog::MakeLabel(const SkinRecord& r)
{
    const auto rc = ElementRect(r);
    if (!rc)
        return nullptr;
    auto label = std::make_unique<CLabel>(this);
    label->setGeometry(rc->ToQRect());
    label->SetLabelText(r.Str("text"));
    // With a negative index the label keeps the index and name it was constructed with, so it does
    // not take a name from the record.
    if (r.index >= 0) {
        label->m_nIndex = r.index;
        label->m_strName = r.Str("name");
    }
    label->SetLabelFace(r.Str("face"));
    // Only sizes above the limit are noted; one equal to kMaxPoints passes. The load goes on, and
    // the oversized value is still handed to SetLabelPointSize, which must fall back to the
    // default itself for this message to hold.
    if (r.Int("size") > CLabel::kMaxPoints)
        AddLoadProblem(tr("[%1]: font size %2 is larger than %3 points; the default size is used")
                           .arg(r.section)
                           .arg(r.Int("size"))
                           .arg(CLabel::kMaxPoints));
    label->SetLabelPointSize(r.Int("size"));
    label->SetLabelTextColor(r.Colour("colour"));
    label->show();
    label->update();
    return label;
}

void CSkinDialog::ReadCaption(CIniFile ini)
{
    // A record whose rectangle is refused clears any earlier caption, while a missing record
    // leaves it in place.
    if (const auto r = ReadSingleRecord(ini, SkinSection("CAPTION")))
        m_pCaption = MakeLabel(*r);
}

void CSkinDialog::ReadLabels(CIniFile ini)
{
    for (const SkinRecord& r : ReadNumberedRecords(ini, SkinSection("LABELINFO")))
        if (auto label = MakeLabel(r))
            m_arrLabels.push_back(std::move(label));
}

void CSkinDialog::ReadEdits(CIniFile ini)
{
    for (const SkinRecord& r : ReadNumberedRecords(ini, SkinSection("EDITBOXINFO"))) {
        const auto rc = ElementRect(r);
        if (!rc)
            continue;
        auto edit = std::make_unique<CSkinEdit>(this);
        edit->setGeometry(rc->ToQRect());
        edit->m_nIndex = r.index;
        edit->m_strName = r.Str("name");
        edit->SetBackColor(r.Colour("background"));
        edit->SetTextColor(r.Colour("textColour"));
        edit->SetBorderColor(r.Colour("border"));
        // The skin decides whether this field is enabled; the edit inside a combo is enabled
        // regardless.
        edit->setEnabled(r.Flag("enabled"));
        edit->show();
        m_arrEdits.push_back(std::move(edit));
    }
}

void CSkinDialog::ReadProgressBars(CIniFile ini)
{
    const QString& folder = g_strSkinFolder;
    for (const SkinRecord& r : ReadNumberedRecords(ini, SkinSection("PROGRESSINFO"))) {
        // One copy is charged, at the bar's own size; the segment bitmap's dimensions play no part
        // in this call.
        const auto rc = ElementRect(r);
        if (!rc)
            continue;
        auto bar = std::make_unique<CSkinProgress>(this);
        bar->setGeometry(rc->ToQRect());
        bar->SetTransparentColor(m_crTransparent);
        bar->m_nIndex = r.index;
        bar->m_strName = r.Str("name");
        bar->LoadSegmentBitmap(folder + r.Str("segment"));
        bar->show();
        m_arrProgress.push_back(std::move(bar));
    }
}

void CSkinDialog::ReadLists(CIniFile ini)
{
    for (const SkinRecord& r : ReadNumberedRecords(ini, SkinSection("LISTBOXINFO"))) {
        const auto rc = ElementRect(r);
        if (!rc)
            continue;
        auto list = std::make_unique<CSkinListBox>(this);
        list->setGeometry(rc->ToQRect());
        list->SetNormalBackColor(r.Colour("background"));
        list->SetNormalTextColor(r.Colour("textColour"));
        list->SetSelBackColor(r.Colour("selBackground"));
        list->SetSelTextColor(r.Colour("selTextColour"));
        list->m_nIndex = r.index;
        list->m_strName = r.Str("name");
        list->show();
        list->SetScrollBitmaps(FullPaths(r.Files("scroll")));
        list->SetColumns();
        m_arrLists.push_back(std::move(list));
    }
}

void CSkinDialog::ReadCombos(CIniFile ini)
{
    const QString& folder = g_strSkinFolder;
    for (const SkinRecord& r : ReadNumberedRecords(ini, SkinSection("COMBOBOXINFO"))) {
        const auto rc = ElementRect(r);
        if (!rc)
            continue;
        // The constructor takes the rectangle and strip directly and must also create the button,
        // edit and list, since all three are dereferenced below without a check.
        auto combo = std::make_unique<CSkinComboBox>(this, *rc, folder + r.Str("strip"));
        combo->m_nIndex = r.index;
        combo->m_strName = r.Str("name");
        combo->show();
        combo->m_pButton->show();
        CSkinComboEdit& edit = *combo->m_pEdit;
        edit.SetBackColor(r.Colour("editBackground"));
        edit.SetTextColor(r.Colour("editTextColour"));
        edit.SetBorderColor(r.Colour("editBorder"));
        edit.setEnabled(true);
        edit.show();
        CSkinComboList& list = *combo->m_pList;
        list.SetNormalBackColor(r.Colour("listBackground"));
        list.SetNormalTextColor(r.Colour("listTextColour"));
        list.SetSelBackColor(r.Colour("listSelBackground"));
        list.SetSelTextColor(r.Colour("listSelTextColour"));
        // The list has no border entry of its own and reuses the edit's, so both parts change
        // together.
        list.SetBorderColor(r.Colour("editBorder"));
        list.SetScrollBitmaps(FullPaths(r.Files("scroll")));
        list.SetColumns();
        // The combo starts closed: its list and the list's scroll bar are hidden, while the button
        // and edit stay visible.
        list.ScrollBar()->hide();
        list.hide();
        m_arrCombos.push_back(std::move(combo));
    }
}

// Joins by plain concatenation, so g_strSkinFolder must end in "/": "/tmp/a/" and "up.bmp" give
// "/tmp/a/up.bmp". Order is kept, which matters to callers passing several bitmaps by position,
// and an empty list gives an empty list.
QStringList CSkinDialog::FullPaths(const QStringList& files)
{
    const QString& folder = g_strSkinFolder;
    QStringList out;
    for (const QString& f : files)
        out << folder + f;
    return out;
}
