#pragma once
#include "controls/CLabel.h"
#include "controls/CSkinComboBox.h"
#include "controls/CSkinListBox.h"
#include "controls/CSkinButton.h"
#include "controls/CSkinCheckButton.h"
#include "controls/CSkinEdit.h"
#include "controls/CSkinOptionButton.h"
#include "controls/CSkinProgress.h"
#include "controls/CSkinSlider.h"
#include "controls/ISkinHost.h"
#include "platform/IPlatformUi.h"
#include "platform/SkinRect.h"
#include "skin/CIniFile.h"
#include "skin/CSkinDescription.h"
#include "skin/CZipArchive.h"
#include "notifier/CSkinNotifier.h"
#include "notifier/CTaskNotifierDlg.h"

#include <QDialog>
#include <QImage>
#include <QRegion>
#include <memory>
#include <vector>

class QMenu;

// The base of every skinned window: a frameless window shaped and painted from a skin
// description, whose elements report clicks by position and reach the derived window by name.
class CSkinDialog : public QDialog, public ISkinHost {
    Q_OBJECT
public:
    explicit CSkinDialog(IPlatformUi& ui, QWidget* parent = nullptr);
    ~CSkinDialog() override;

    // Runs OnInitDialog, then the window modally.
    int DoModal();
    virtual bool OnInitDialog();

    virtual void OnSkinButton(QString name);
    virtual void OnSkinOption(QString name);
    void ButtonClicked(int32_t position) override;
    void OptionClicked(int32_t position) override;
    void CheckClicked(int32_t position) override;
    virtual void OnSkinSlider(QString name, int32_t value);
    void SliderChanged(int32_t position, int32_t value) override;
    virtual void OnSkinMouseMove(QString name, int32_t x, int32_t y);
    virtual QString GetSkinFolder(QString filePath);
    virtual void ReleaseSkin();
    virtual void RefreshShape();
    virtual void LoadSkin();
    virtual int32_t OnSkinNotify(int32_t value);

    const QImage& OffscreenBackground() const override { return m_dcOffscreen; }
    bool TakePixels(qint64 pixels, const QString& what) override;

    // Why the last load could not use parts of the skin, or none of it, for skin authors.
    const QStringList& LoadProblems() const { return m_strLoadProblems; }
    // The last load gave the window a background; without one the window shows why instead.
    bool SkinUsable() const { return !m_bmpBack.isNull(); }
    // Coordinates a skin may write for an element, either way.
    static constexpr int kMaxCoordinate = 32767;
    // The size of a window whose first skin could not be used.
    static constexpr int kFallbackWidth = 420;
    static constexpr int kFallbackHeight = 140;

    // The description to load; g_strSkinFolder follows it, so the folder of its bitmaps has one name.
    void SetSkinFile(const QString& path);
    IPlatformUi& Ui() const { return m_ui; }

    // Unpacks a skin package into a fresh private work folder and returns that folder's path,
    // ending in "/" (empty when no folder could be made). Failures are shown to the user; the
    // folder is made all the same so the load that follows reads what did arrive. fault, when
    // given, says what went wrong of the package as "it" (SkinPackage::Fault).
    QString ExtractSkinPackage(const QString& packagePath, const QString& openHint = QString(),
                               QString* fault = nullptr);
    // Removes a work folder made by ExtractSkinPackage, with everything in it.
    void RemoveSkinFolder(const QString& folder);
    // Unpacks the named package of the working folder, loads the skin from it and removes the
    // unpacked files again. A package that did not unpack whole is the first of LoadProblems.
    void LoadSkinPackage(const QString& packageName, const QString& openHint = QString());
    // The same for a package the user did not pick just now: nothing is asked or shown, and a
    // package that does not unpack whole leaves the window as it was, with fault saying why.
    bool TryLoadSkinPackage(const QString& packageName, QString* fault);

    CSkinButton* FindButton(const QString& name) const;
    CSkinSlider* FindSlider(const QString& name) const;
    CLabel* FindLabel(const QString& name) const;
    int32_t GetSliderPos(const QString& name) const;
    void SetSliderPos(const QString& name, int32_t value);
    void EnableButton(const QString& name, bool enable);
    bool IsButtonChecked(const QString& name) const;
    void SetButtonCheck(const QString& name, bool checked);
    void SetButtonTip(const QString& name, const QString& text);
    static QString FormatTime(int32_t seconds);

    // The skin menu of a right click on the background, with the current skin checked.
    std::unique_ptr<QMenu> CreateSkinMenu();
    void OnRButtonUp(const QPoint& point);
    // Switches to skin (command − 32771) of the catalogue.
    void OnChangeSkin(int command);
    // The visible element of that name (buttons, fields, lists, …), or none.
    QWidget* FindElement(const QString& name) const;
    // After a switch has built the new skin's elements.
    virtual void OnSkinSwitched() {}
    // The skin menu opens (true) or closes, a skin chosen or not.
    virtual void OnSkinMenu(bool open) { (void)open; }
    static constexpr int kFirstSkinCommand = 32771;
    // The menu's items and their packages, in menu order.
    static const std::vector<std::pair<QString, QString>>& SkinCatalogue();
    // The catalogue's entry at index as the window names it ("Blue" for "Bl&ue").
    static QString SkinName(size_t index);

    // Shape and painting.
    static bool LoadBitmapFile(const QString& path, QImage& bitmap);
    // Builds the window's shape from the bitmap without the key colour and applies it; true
    // when at least one pixel was cut out. refused, when given, tells whether the shape was too
    // complex to build (the region is then left as it was).
    bool MakeWindowRegion(QRegion& region, const QImage& bitmap, COLORREF key, bool* refused = nullptr);
    void BuildOffscreenBackground();
    // The window as a compositor shows it, at a whole scale factor: its pixels over nothing, the
    // see-through colour transparent.
    QImage RenderOffscreen(int scale);

    // The readers, one per section.
    void ReadTransparentColor(CIniFile ini);
    void ReadControlRect(CIniFile ini);
    void ReadIcon(CIniFile ini);
    // The popup's buttons; nothing while the window has no popup.
    void ReadTaskbarButtons(CIniFile ini);
    void ReadButtons(CIniFile ini);
    void ReadSliders(CIniFile ini);
    void ReadOptions(CIniFile ini);
    void ReadChecks(CIniFile ini);
    void ReadCaption(CIniFile ini);
    void ReadLabels(CIniFile ini);
    void ReadEdits(CIniFile ini);
    void ReadProgressBars(CIniFile ini);
    void ReadLists(CIniFile ini);
    void ReadCombos(CIniFile ini);

    std::vector<std::unique_ptr<CSkinButton>> m_arrButtons;
    std::vector<std::unique_ptr<CSkinSlider>> m_arrSliders;
    std::vector<std::unique_ptr<CSkinEdit>> m_arrEdits;
    std::vector<std::unique_ptr<CLabel>> m_arrLabels;
    std::vector<std::unique_ptr<CSkinOptionButton>> m_arrOptions;
    std::vector<std::unique_ptr<CSkinCheckButton>> m_arrChecks;
    std::vector<std::unique_ptr<CSkinProgress>> m_arrProgress;
    std::vector<std::unique_ptr<CSkinListBox>> m_arrLists;
    std::vector<std::unique_ptr<CSkinComboBox>> m_arrCombos;
    CRect m_rcControl;
    QImage m_bmpIcon; // keyed with the transparent colour at load
    CRect m_rcIcon;
    std::unique_ptr<CLabel> m_pCaption;
    COLORREF m_crTransparent = RGB(255, 0, 255);
    QRegion m_rgnWindow;
    QMenu* m_pSkinMenu = nullptr;
    int32_t m_nSkinIndex = 0;
    QImage m_dcOffscreen;
    QString m_strSkinFile;
    QImage m_bmpBack;
    QImage m_bmpBackKeyed; // the background with the see-through colour made transparent
    CZipArchive m_zip;
    // Where the skin packages are (the current folder at start-up); not the work folder they
    // are unpacked into, which is g_strSkinFolder.
    QString m_strPackageFolder;
    // Each load slides the notification popup in; off unless the window asks for it.
    bool m_bNotifier = false;
    std::unique_ptr<CSkinNotifier> m_pNotifier; // made at the first load that asks for it
    QString m_strSkinName = QStringLiteral("Blue");

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The background and the shape it cuts; false, with the reason noted, when the skin has none usable.
    bool ReadBackground(const CIniFile& ini);
    void AddLoadProblem(const QString& text);
    // Loads the skin unpacked into folder, then removes the folder.
    void LoadUnpackedSkin(const QString& folder);
    // The element's rectangle clipped to the background and charged to the load, once for each
    // picture of its size the element keeps; none when it lies out of range or past what the
    // load may hold.
    std::optional<CRect> ElementRect(const SkinRecord& record, int copies = 1);
    template <class Button>
    void ReadButtonSection(const CIniFile& ini, const char* section, std::vector<std::unique_ptr<Button>>& list);
    std::unique_ptr<CLabel> MakeLabel(const SkinRecord& record);
    // The full paths of files of the skin.
    QStringList FullPaths(const QStringList& files);

    IPlatformUi& m_ui;
    QStringList m_strLoadProblems;
    qint64 m_nPixelsLeft = 0; // of what the current load may still hold
    QPoint m_ptDragOffset; // while moving the window by hand
    bool m_bManualMove = false;
};

// The first element of a list with that name, or null.
template <class T> T* FindByName(const std::vector<std::unique_ptr<T>>& list, const QString& name)
{
    for (const auto& e : list)
        if (e->m_strName == name)
            return e.get();
    return nullptr;
}
