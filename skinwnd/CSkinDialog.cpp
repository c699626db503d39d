/*
 * Turns an unpacked skin package into a live window: the background bitmap gives its size and
 * outline, and the sections of Skin.ini give its buttons, sliders, labels and lists. Data runs
 * from package to work folder, to LoadSkin, to the members that paintEvent and the lookups use,
 * and the work folder is then removed unless the popup still needs it. Each load first destroys
 * the elements of the skin before it, so a pointer to an element must not be held across a load.
 * Elements report input by their position in a list, which is turned here into the element's name
 * for the virtual OnSkin handlers. Picture memory is limited by a pixel budget that is reset at
 * each load and shared by the background and the elements.
 */
#include "CSkinDialog.h"

#include "controls/SkinImage.h"
#include "skin/SkinFolder.h"
#include "skin/SkinPackage.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <utility>

CSkinDialog::CSkinDialog(IPlatformUi& ui, QWidget* parent) : QDialog(parent), m_ui(ui)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The see-through colour is painted transparent: Wayland takes a mask for input only. The
    // mask stays for input and for X11 without a compositor.
    setAttribute(Qt::WA_TranslucentBackground);
    // Moves must arrive with no button held too, since mouseMoveEvent closes open combo lists and
    // darkens scroll bar parts as the pointer passes.
    setMouseTracking(true);
}

CSkinDialog::~CSkinDialog()
{
    // The popup goes first: it was built on this window and holds a callback that captures it, so
    // it must not outlive the elements released next.
    m_pNotifier.reset();
    CSkinDialog::ReleaseSkin();
}

// The result of OnInitDialog is not looked at: the window runs even if an override returns false.
// The return value is the dialog's result code from exec.
int CSkinDialog::DoModal()
{
    OnInitDialog();
    return exec();
}

bool CSkinDialog::OnInitDialog()
{
    // The menu checks the skin shown: the catalogue's entry of that name, none for another.
    m_nSkinIndex = -1;
    // Names are compared without the menu's "&", so the default "Blue" matches the entry "Bl&ue"
    // and gives index 3.
    for (size_t i = 0; i < SkinCatalogue().size(); ++i)
        if (SkinName(i) == m_strSkinName)
            m_nSkinIndex = int(i);
    return true;
}

// These handlers do nothing here; a derived window overrides the ones it needs.
void CSkinDialog::OnSkinButton(QString) {}
void CSkinDialog::OnSkinOption(QString) {}
void CSkinDialog::OnSkinSlider(QString, int32_t) {}
void CSkinDialog::OnSkinMouseMove(QString, int32_t, int32_t) {}
int32_t CSkinDialog::OnSkinNotify(int32_t) { return 0; }

// A position outside the list is ignored. The name is copied out before the handler runs, because
// a handler may load another skin and so destroy the button it came from.
void CSkinDialog::ButtonClicked(int32_t position)
{
    if (position < 0 || size_t(position) >= m_arrButtons.size())
        return;
    const QString name = m_arrButtons[size_t(position)]->m_strName;
    OnSkinButton(name);
}

// Makes the options one exclusive group, except that OPTION_AUDIOSTREAM1 keeps its state when
// another option is clicked. With options A, OPTION_AUDIOSTREAM1 and B, a click on B (position 2)
// clears A and leaves the middle one alone, while a click on the middle one clears both A and B.
// The clicked option's own mark is not touched here.
void CSkinDialog::OptionClicked(int32_t position)
{
    if (position < 0 || size_t(position) >= m_arrOptions.size())
        return;
    for (size_t i = 0; i < m_arrOptions.size(); ++i) {
        CSkinOptionButton& other = *m_arrOptions[i];
        if (i != size_t(position) && other.m_strName != QLatin1String("OPTION_AUDIOSTREAM1")) {
            // The field is written directly and repainted, so the options that lose their mark
            // cause no OnSkinOption call.
            other.m_bChecked = false;
            other.update();
        }
    }
    const QString name = m_arrOptions[size_t(position)]->m_strName;
    OnSkinOption(name);
}

void CSkinDialog::CheckClicked(int32_t) {}

void CSkinDialog::SliderChanged(int32_t position, int32_t value)
{
    if (position < 0 || size_t(position) >= m_arrSliders.size())
        return;
    const QString name = m_arrSliders[size_t(position)]->m_strName;
    OnSkinSlider(name, value);
}

// The result ends in exactly one "/", so a file name can be appended directly. "/tmp/a/Skin.ini"
// gives "/tmp/a/"; for "/Skin.ini" the path is already "/", which is chopped and put back rather
// than doubled.
QString CSkinDialog::GetSkinFolder(QString filePath)
{
    QString folder = QFileInfo(filePath).absolutePath();
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder + QLatin1Char('/');
}

void CSkinDialog::SetSkinFile(const QString& path)
{
    m_strSkinFile = path;
    // An empty path must bypass GetSkinFolder, which appends "/" and would so name a real folder
    // instead of none.
    g_strSkinFolder = path.isEmpty() ? QString() : GetSkinFolder(path);
}

// The caller owns the returned folder and has to remove it, also after a failed extraction, whose
// result is deliberately carried by fault and not by the return value.
QString CSkinDialog::ExtractSkinPackage(const QString& packagePath, const QString& openHint, QString* fault)
{
    const QString folder = SkinPackage::CreateWorkFolder();
    if (folder.isEmpty()) {
        m_ui.MessageBox(this, SkinPackage::OpenFailed(), AppName(), MsgButtons::Ok, MsgIcon::Stop);
        return folder;
    }
    SkinPackage::Extract(m_zip, packagePath, folder, m_ui, this, nullptr, openHint, fault);
    return folder;
}

void CSkinDialog::RemoveSkinFolder(const QString& folder) { SkinPackage::RemoveFolder(folder); }

void CSkinDialog::LoadSkinPackage(const QString& packageName, const QString& openHint)
{
    QString fault;
    const QString folder = ExtractSkinPackage(m_strPackageFolder + QLatin1Char('/') + packageName, openHint, &fault);
    // The fault is added after this call because LoadSkin clears m_strLoadProblems. At the front
    // of the list it is also the one paintEvent shows when there is no background.
    LoadUnpackedSkin(folder);
    // What was unpacked may lack the description for that reason alone: the package's fault is
    // the one to tell.
    if (!fault.isEmpty())
        m_strLoadProblems.prepend(fault);
}

// Unpacks first and touches the window only once every member has arrived, which is what keeps the
// present skin on failure. True means that the package unpacked whole, not that its skin could be
// used: SkinUsable and LoadProblems tell that.
bool CSkinDialog::TryLoadSkinPackage(const QString& packageName, QString* fault)
{
    const QString folder = SkinPackage::CreateWorkFolder();
    if (folder.isEmpty()) {
        if (fault)
            *fault = SkinPackage::OpenFailed();
        return false;
    }
    QString why;
    const SkinPackage::Unpacked result =
        SkinPackage::Unpack(m_zip, m_strPackageFolder + QLatin1Char('/') + packageName, folder, &why);
    if (result != SkinPackage::Unpacked::Whole) {
        // LoadUnpackedSkin, which otherwise disposes of the folder, is not reached on this path,
        // so the partly filled folder is removed here.
        RemoveSkinFolder(folder);
        if (fault)
            *fault = SkinPackage::Fault(result, why);
        return false;
    }
    LoadUnpackedSkin(folder);
    return true;
}

void CSkinDialog::LoadUnpackedSkin(const QString& folder)
{
    // m_strSkinFile and g_strSkinFolder keep naming this folder after it has been removed below,
    // so work done after a load must use the pictures in memory, as RefreshShape does.
    SetSkinFile(folder.isEmpty() ? QString() : folder + QStringLiteral("Skin.ini"));
    LoadSkin();
    // A popup still to come reads its card and button from the folder first.
    if (!m_pNotifier || !m_pNotifier->KeepFolder(folder))
        RemoveSkinFolder(folder);
}

// ---- lookups ----

CSkinButton* CSkinDialog::FindButton(const QString& name) const { return FindByName(m_arrButtons, name); }
CSkinSlider* CSkinDialog::FindSlider(const QString& name) const { return FindByName(m_arrSliders, name); }
CLabel* CSkinDialog::FindLabel(const QString& name) const { return FindByName(m_arrLabels, name); }

// Gives 0 for a missing slider as well as for one that stands at 0; use FindSlider where the
// difference matters.
int32_t CSkinDialog::GetSliderPos(const QString& name) const
{
    const CSkinSlider* s = FindSlider(name);
    return s ? s->GetPos() : 0;
}

// A name the skin does not define is silently ignored, here and in the button setters below, so a
// window's code can run with skins that leave elements out.
void CSkinDialog::SetSliderPos(const QString& name, int32_t value)
{
    if (CSkinSlider* s = FindSlider(name))
        s->SetPos(value);
}

void CSkinDialog::EnableButton(const QString& name, bool enable)
{
    if (CSkinButton* b = FindButton(name))
        b->setEnabled(enable);
}

bool CSkinDialog::IsButtonChecked(const QString& name) const
{
    const CSkinButton* b = FindButton(name);
    return b && b->m_bChecked;
}

void CSkinDialog::SetButtonCheck(const QString& name, bool checked)
{
    if (CSkinButton* b = FindButton(name))
        b->SetChecked(checked);
}

void CSkinDialog::SetButtonTip(const QString& name, const QString& text)
{
    if (CSkinButton* b = FindButton(name))
        b->SetTipText(text, true);
}

QString CSkinDialog::FormatTime(int32_t seconds)
{
    // 359999 seconds is 99:59:59, the longest time that fits two digits of hours. For example,
    // 3725 gives 3725 / 3600 = 1, 125 / 60 = 2 and a rest of 5, so "01:02:05".
    seconds = std::min(seconds, 359999);
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

// ---- load and release ----

void CSkinDialog::ReleaseSkin()
{
    // Makes SkinUsable false until a new background is in place. m_rgnWindow is left alone on
    // purpose: LoadSkin looks at it to tell whether the window already has an outline to keep.
    m_bmpBack = QImage();
    m_bmpBackKeyed = QImage();
    m_dcOffscreen = QImage();
    m_arrButtons.clear();
    m_arrEdits.clear();
    m_arrOptions.clear();
    m_arrProgress.clear();
    m_arrLabels.clear();
    m_pCaption.reset();
    m_arrSliders.clear();
    m_arrChecks.clear();
    m_arrLists.clear();
    m_arrCombos.clear();
}

// The order of steps matters: release, reset of the problems and the pixel budget, see-through
// colour, background, then elements. Each step uses what the ones before it have set.
void CSkinDialog::LoadSkin()
{
    // The lambda given to the popup holds its own copy of ini, since it may run after this
    // function has returned.
    const CIniFile ini(m_strSkinFile);
    if (m_bNotifier && !m_pNotifier)
        m_pNotifier = std::make_unique<CSkinNotifier>(*this);
    // The popup's buttons come from this same reading of the description, now or after the
    // window's first frame.
    if (m_pNotifier)
        m_pNotifier->BeginLoad(g_strSkinFolder, m_strSkinName, [this, ini] { ReadTaskbarButtons(ini); });
    // From here on the old elements are gone, and every pointer returned earlier by the Find
    // methods is invalid.
    ReleaseSkin();
    m_strLoadProblems.clear();
    m_nPixelsLeft = SkinImage::kMaxSkinPixels;
    // Comes before the background, whose outline and keyed picture are both cut with this colour.
    ReadTransparentColor(ini);
    // Without a background the window keeps its outline, opaque, and says why (see paintEvent),
    // so that another skin can be chosen; the elements still come, within that outline.
    if (!ReadBackground(ini) && m_rgnWindow.isEmpty())
        setFixedSize(kFallbackWidth, kFallbackHeight);

    // The elements follow the background because ElementRect clips them to its size and charges
    // them to what it left of the pixel budget.
    ReadControlRect(ini);
    ReadIcon(ini);
    ReadButtons(ini);
    ReadSliders(ini);
    ReadOptions(ini);
    ReadChecks(ini);
    ReadCaption(ini);
    ReadLabels(ini);
    ReadEdits(ini);
    ReadLists(ini);
    ReadCombos(ini);

    CSkinSlider* progress = FindSlider(QStringLiteral("SLIDER_PROGRESS"));
    CLabel* time = FindLabel(QStringLiteral("LABEL_TIME"));
    // The label starts as position/length, for instance "00:00:00/00:03:45" for a slider at 0 with
    // a maximum of 225. Both elements then stay hidden until other code shows them; a skin that
    // lacks either one skips this step.
    if (progress && time) {
        time->SetLabelText(FormatTime(progress->GetPos()) + QLatin1Char('/') + FormatTime(progress->GetRangeMax()));
        time->update();
        progress->hide();
        time->hide();
    }
    BuildOffscreenBackground();
    update();
    if (m_pNotifier)
        m_pNotifier->EndLoad();
}

// Checks run from the file to the finished picture, and the first that fails notes its reason and
// returns. m_bmpBack is set last, so it is non-null only after all of them have passed.
bool CSkinDialog::ReadBackground(const CIniFile& ini)
{
    const QFileInfo description(m_strSkinFile);
    if (!description.isFile()) {
        AddLoadProblem(description.exists() ? tr("Skin.ini is not a file")
                                            : tr("the package holds no Skin.ini"));
        return false;
    }
    if (ini.IsWideText()) {
        AddLoadProblem(tr("Skin.ini is UTF-16 text; save it as UTF-8 or Latin-1"));
        return false;
    }
    const QString back = ini.GetString(QStringLiteral("Screen"), QStringLiteral("Main"), QString());
    if (back.isEmpty()) {
        AddLoadProblem(tr("Skin.ini names no background bitmap ([Screen] Main=FILE)"));
        return false;
    }
    QString why;
    QImage image = SkinImage::Load(g_strSkinFolder + back, &why);
    if (image.isNull()) {
        AddLoadProblem(tr("the background bitmap \"%1\" %2").arg(back, why));
        return false;
    }
    bool refused = false;
    // The return value tells whether pixels were cut out, and false is normal for a plain
    // rectangular background. Failure is therefore read from refused.
    MakeWindowRegion(m_rgnWindow, image, m_crTransparent, &refused);
    if (refused) {
        AddLoadProblem(tr("the see-through colour cuts the background \"%1\" into more than %2 rectangles")
                           .arg(back)
                           .arg(SkinImage::kMaxOutlineRects));
        return false;
    }
    // Two pictures are kept: the keyed one for painting, and the original, from which RefreshShape
    // can cut again with another colour.
    m_bmpBackKeyed = SkinImage::Keyed(image, m_crTransparent);
    if (m_bmpBackKeyed.isNull()) {
        AddLoadProblem(tr("the background bitmap \"%1\" is too large to hold in memory").arg(back));
        return false;
    }
    m_bmpBack = std::move(image);
    // The background is charged before the elements, and it is kept even if the charge is refused;
    // in that case the elements are what gets left out.
    TakePixels(qint64(m_bmpBack.width()) * m_bmpBack.height(), back);
    return true;
}

void CSkinDialog::AddLoadProblem(const QString& text)
{
    // A hostile description can give thousands of faults: the first few tell enough.
    if (m_strLoadProblems.size() < 20)
        m_strLoadProblems << text;
}

// Grants a request in full or refuses it, and one refusal ends the budget for the rest of the
// load. With 100 pixels left, a request for 60 leaves 40; a request for 50 is then refused, and so
// is a later one for 10, although it would have fitted.
bool CSkinDialog::TakePixels(qint64 pixels, const QString& what)
{
    if (pixels <= m_nPixelsLeft) {
        m_nPixelsLeft -= pixels;
        return true;
    }
    // 0 means used up exactly with nothing refused yet, so the first refusal is still reported; -1
    // marks that it has been.
    if (m_nPixelsLeft >= 0)
        AddLoadProblem(tr("the skin's pictures and elements hold more than %1 pixels in all; %2 and "
                                      "what follows it are left out")
                           .arg(SkinImage::kMaxSkinPixels)
                           .arg(what));
    m_nPixelsLeft = -1; // said once
    return false;
}

std::optional<CRect> CSkinDialog::ElementRect(const SkinRecord& record, int copies)
{
    const CRect rc = record.Rect("rect");
    // Records count from 0 in code but from 1 in messages, so index 2 reads "record 3". A negative
    // index stands for a section without numbered records.
    const QString label = record.index >= 0
                              ? tr("[%1] record %2").arg(record.section).arg(record.index + 1)
                              : QStringLiteral("[%1]").arg(record.section);
    // Checked before any width or height is taken: with both edges in range, their difference is
    // at most 65534 and cannot overflow an int.
    for (const int v : {rc.left, rc.top, rc.right, rc.bottom})
        if (v < -kMaxCoordinate || v > kMaxCoordinate) {
            AddLoadProblem(tr("%1: rectangle %2,%3,%4,%5 is out of range (%6 to %7); the element is left out")
                               .arg(label)
                               .arg(rc.left)
                               .arg(rc.top)
                               .arg(rc.right)
                               .arg(rc.bottom)
                               .arg(-kMaxCoordinate)
                               .arg(kMaxCoordinate));
            return std::nullopt;
        }
    // Nothing outside the window is ever seen.
    const QSize window = m_bmpBack.isNull() ? size() : m_bmpBack.size();
    // In a 420 by 140 window, the rectangle 400,100,500,200 becomes 400,100,420,140. That is 20 by
    // 40, or 800 pixels, charged as 1600 when the element keeps two copies.
    const CRect clipped = rc.Clipped({0, 0, window.width(), window.height()});
    if (!TakePixels(qint64(clipped.Width()) * clipped.Height() * copies, label))
        return std::nullopt;
    return clipped;
}

// Cuts the outline and the keyed picture again after m_crTransparent has changed. It starts from
// the bitmap in memory, and does nothing while there is no background.
void CSkinDialog::RefreshShape()
{
    if (!m_bmpBack.isNull()) {
        MakeWindowRegion(m_rgnWindow, m_bmpBack, m_crTransparent);
        m_bmpBackKeyed = SkinImage::Keyed(m_bmpBack, m_crTransparent);
    }
}

// ---- shape and painting ----

bool CSkinDialog::LoadBitmapFile(const QString& path, QImage& bitmap)
{
    // The target is overwritten even on failure, so the caller's earlier picture is lost then and
    // bitmap is null.
    bitmap = SkinImage::Load(path);
    return !bitmap.isNull();
}

// False has three meanings: no bitmap, nothing cut out, or a shape that was refused. Only refused
// singles out the last one, and it is reset first so that an old value in the caller's variable
// cannot mislead.
bool CSkinDialog::MakeWindowRegion(QRegion& region, const QImage& bitmap, COLORREF key, bool* refused)
{
    if (refused)
        *refused = false;
    if (bitmap.isNull())
        return false;
    bool cut = false;
    std::optional<QRegion> shape = SkinImage::KeptRegion(bitmap, key, &cut);
    if (!shape) {
        if (refused)
            *refused = true;
        return false;
    }
    // Region, size and mask change together, and only once the shape is known to be good; a
    // refused one leaves the window's previous outline in force.
    region = std::move(*shape);
    // Exactly the background's size, declared so that tiling compositors float the window.
    setFixedSize(bitmap.width(), bitmap.height());
    setMask(region);
    update();
    return cut;
}

void CSkinDialog::BuildOffscreenBackground()
{
    // Takes the unkeyed background. QImage shares its data until one side is written to, so this
    // costs no second copy of the pixels.
    m_dcOffscreen = m_bmpBack;
}

QImage CSkinDialog::RenderOffscreen(int scale)
{
    // The image has scale times the window's pixels each way, and the ratio set next lets render
    // keep using window coordinates: 420 by 140 at scale 2 fills 840 by 280.
    QImage out(size() * scale, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(scale);
    out.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps Qt from filling in the palette's background,
    // so pixels the skin does not paint stay transparent.
    render(&out, QPoint(), QRegion(), QWidget::DrawChildren);
    // With the ratio back at 1, a caller that draws or measures the result gets its real pixel
    // size.
    out.setDevicePixelRatio(1);
    return out;
}

void CSkinDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_bmpBackKeyed.isNull()) {
        p.drawImage(0, 0, m_bmpBackKeyed);
    } else if (!m_strLoadProblems.isEmpty()) {
        // A skin that could not be used: the outline stays, opaque, and says why.
        p.fillRect(rect(), QColor(0x30, 0x30, 0x34));
        p.setPen(QColor(0x60, 0x60, 0x68));
        // A one-pixel outline is drawn along the far edges of the rectangle, one pixel beyond its
        // width and height, so it is shrunk by one to stay inside the window.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(QColor(0xF0, 0xF0, 0xF0));
        p.drawText(rect().adjusted(24, 44, -24, -12), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   tr("This skin cannot be shown: %1.\nRight-click to choose another skin.")
                       .arg(m_strLoadProblems.first()));
    }
    if (!m_bmpIcon.isNull())
        p.drawImage(QPoint(m_rcIcon.left, m_rcIcon.top), m_bmpIcon,
                    QRect(0, 0, std::max(0, m_rcIcon.Width()), std::max(0, m_rcIcon.Height())));
    // Runs at the end of every paint, not just the first one after a load.
    if (m_pNotifier)
        m_pNotifier->OnWindowPainted();
}

// ---- mouse and keys ----

void CSkinDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    // The compositor moves the window on Wayland and X11 alike; by hand only where it cannot.
    m_bManualMove = !(windowHandle() && windowHandle()->startSystemMove());
    // The offset from the window's corner to the pointer stays fixed during the drag. A press at
    // 500,300 on a window at 400,250 gives 100,50, so moving the pointer to 520,310 puts the
    // window at 420,260.
    if (m_bManualMove)
        m_ptDragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void CSkinDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bManualMove && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_ptDragOffset);
    QDialog::mouseMoveEvent(event);
    const QPoint pt = event->position().toPoint();
    // Each open combo list closes when the pointer moves on over the window outside its box.
    for (const auto& combo : m_arrCombos)
        if (combo->IsOpen() && !combo->m_rcWhole.ToQRect().contains(pt))
            combo->ToggleDropDown();
    // Lit parts of the scroll bars go dark when the pointer is elsewhere.
    if (!m_arrLists.empty() && m_arrLists[0]->ScrollBar())
        m_arrLists[0]->ScrollBar()->PassedMove(pt, event->buttons());
    if (!m_arrCombos.empty() && m_arrCombos[0]->m_pList->ScrollBar())
        m_arrCombos[0]->m_pList->ScrollBar()->PassedMove(pt, event->buttons());
    OnSkinMouseMove(QString(), pt.x(), pt.y());
}

void CSkinDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bManualMove = false;
    QDialog::mouseReleaseEvent(event);
    // Comes last because the menu runs its own event loop and may replace the whole skin before it
    // returns.
    if (event->button() == Qt::RightButton)
        OnRButtonUp(event->position().toPoint());
}

// ---- skin catalogue ----

const std::vector<std::pair<QString, QString>>& CSkinDialog::SkinCatalogue()
{
    // The position in this list is the skin's identity: it gives the menu command, from 32771 for
    // Orange to 32778 for Deluxe. The "&" marks each item's shortcut letter, and these differ,
    // which is why Blue uses u beside Black, and Pink uses i beside Purple.
    static const std::vector<std::pair<QString, QString>> skins = {
        {QStringLiteral("&Orange"), QStringLiteral("Orange.zip")}, {QStringLiteral("&Black"), QStringLiteral("Black.zip")},
        {QStringLiteral("&Purple"), QStringLiteral("Purple.zip")}, {QStringLiteral("Bl&ue"), QStringLiteral("Blue.zip")},
        {QStringLiteral("&Red"), QStringLiteral("Red.zip")},       {QStringLiteral("&Gray"), QStringLiteral("Gray.zip")},
        {QStringLiteral("P&ink"), QStringLiteral("Pink.zip")},     {QStringLiteral("&Deluxe"), QStringLiteral("Deluxe.zip")},
    };
    return skins;
}

// The index is not checked, so it must be below the catalogue's size.
QString CSkinDialog::SkinName(size_t index) { return QString(SkinCatalogue()[index].first).remove(QLatin1Char('&')); }

std::unique_ptr<QMenu> CSkinDialog::CreateSkinMenu()
{
    auto menu = std::make_unique<QMenu>(tr("&Change Skin"), this);
    const auto& skins = SkinCatalogue();
    for (size_t i = 0; i < skins.size(); ++i) {
        QAction* item = menu->addAction(skins[i].first);
        item->setCheckable(true);
        item->setChecked(int(i) == m_nSkinIndex);
        // The command travels with the item, so OnRButtonUp needs no lookup by text; OnChangeSkin
        // subtracts kFirstSkinCommand to get the index back.
        item->setData(kFirstSkinCommand + int(i));
    }
    return menu;
}

void CSkinDialog::OnRButtonUp(const QPoint& point)
{
    const std::unique_ptr<QMenu> menu = CreateSkinMenu();
    // The pointer is valid just while exec runs, and is cleared before OnSkinMenu(false) so that
    // nothing reaches a closed menu through it.
    m_pSkinMenu = menu.get();
    OnSkinMenu(true);
    QAction* chosen = menu->exec(mapToGlobal(point));
    m_pSkinMenu = nullptr;
    OnSkinMenu(false);
    // The action is null when the menu was dismissed. It belongs to the menu, which lives until
    // this function ends, so its data can still be read here.
    if (chosen)
        OnChangeSkin(chosen->data().toInt());
}

// Commands outside the catalogue are ignored. The index and the name change before the load and
// are not put back if the package turns out to be unusable.
void CSkinDialog::OnChangeSkin(int command)
{
    const int index = command - kFirstSkinCommand;
    if (index < 0 || size_t(index) >= SkinCatalogue().size())
        return;
    m_nSkinIndex = index;
    if (m_pNotifier)
        m_pNotifier->Hide();
    // The element that had focus has it again in the new skin (the old one goes with its skin).
    const QWidget* focused = focusWidget();
    const auto* element = dynamic_cast<const CSkinElement*>(focused);
    // Focus is remembered by name and not by pointer, because the load below destroys the element.
    const QString focusName = element ? element->m_strName : QString();
    const auto* focusedButton = qobject_cast<const CSkinButton*>(focused);
    const bool ring = focusedButton && focusedButton->KeyboardFocused();
    // Must be set before the load, since LoadSkin hands this name to the popup.
    m_strSkinName = SkinName(size_t(index));
    // Hiding a modal window would end it; holding its painting keeps the half-built skin unseen.
    setUpdatesEnabled(false);
    LoadSkinPackage(SkinCatalogue()[size_t(index)].second);
    if (!m_arrCombos.empty())
        for (int i = 1; i <= 3; ++i)
            m_arrCombos[0]->AddItem(QStringLiteral("item%1").arg(i));
    // Runs before focus is given back: FindElement looks at visible elements alone, and this hook
    // is where a derived window can show or hide them.
    OnSkinSwitched();
    if (QWidget* again = focusName.isEmpty() ? nullptr : FindElement(focusName)) {
        auto* button = qobject_cast<CSkinButton*>(again);
        // A button that showed its keyboard focus gets it back the same way; anything else takes
        // ordinary focus.
        if (button && ring)
            button->TakeKeyboardFocus();
        else
            again->setFocus(Qt::OtherFocusReason);
    }
    setUpdatesEnabled(true);
    update();
}

// Visibility in Qt includes the parents, so nothing is found while the window itself is hidden. If
// several visible elements share the name, the first one met is returned.
QWidget* CSkinDialog::FindElement(const QString& name) const
{
    for (QWidget* w : findChildren<QWidget*>())
        if (const auto* element = dynamic_cast<const CSkinElement*>(w); element && element->m_strName == name && w->isVisible())
            return w;
    return nullptr;
}

void CSkinDialog::keyPressEvent(QKeyEvent* event)
{
    // The Menu key and Shift+F10 open the skin menu where the focus is.
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        const QWidget* focused = focusWidget();
        // The point is in window coordinates, as for a mouse click, so the centre of the focused
        // element is mapped up to the window; without a focused element the window's own centre
        // serves.
        OnRButtonUp(focused && focused != this ? focused->mapTo(this, focused->rect().center()) : rect().center());
        event->accept();
        return;
    }
    // Enter and Escape would end the dialog; a skinned window has no such keys. Escape sends the
    // popup back: its one action, which its own window never offers the keyboard.
    switch (event->key()) {
    case Qt::Key_Escape:
        if (m_pNotifier)
            m_pNotifier->SlideOut();
        // Accepted even when there is no popup, because passing Escape on to QDialog would close
        // the window.
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
