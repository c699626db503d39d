#pragma once
#include "controls/CSkinButton.h"
#include "controls/CSkinEdit.h"
#include "platform/IPlatformUi.h"
#include "platform/SkinRect.h"
#include "skin/CZipArchive.h"

#include <QDialog>
#include <memory>
#include <vector>

// The base of every skinned window: builds itself from a skin description and turns
// element clicks, by position, into calls by element name.
class CSkinDialog : public QDialog {
    Q_OBJECT
public:
    explicit CSkinDialog(IPlatformUi& ui, QWidget* parent = nullptr);
    ~CSkinDialog() override;

    // Runs OnInitDialog, then the window modally.
    int DoModal();
    virtual bool OnInitDialog();

    virtual void OnSkinButton(QString name);
    virtual void OnSkinOption(QString name);
    virtual void ButtonClicked(int32_t position);
    virtual void OptionClicked(int32_t position);
    virtual void CheckClicked(int32_t position);
    virtual void OnSkinSlider(QString name, int32_t value);
    virtual void SliderChanged(int32_t position, int32_t value);
    virtual void OnSkinMouseMove(QString name, int32_t x, int32_t y);
    virtual QString GetSkinFolder(QString filePath);
    virtual void ReleaseSkin();
    virtual void RefreshShape();
    virtual void LoadSkin();
    virtual int32_t OnSkinNotify(int32_t value);

    void SetSkinFile(const QString& path) { m_strSkinFile = path; }

    // Unpacks a skin package into a fresh private work folder and returns that folder's path,
    // ending in "/" (empty when no folder could be made). Failures are shown to the user; the
    // folder is made all the same so the load that follows reads what did arrive.
    QString ExtractSkinPackage(const QString& packagePath);
    // Removes a work folder made by ExtractSkinPackage, with everything in it.
    void RemoveSkinFolder(const QString& folder);
    IPlatformUi& Ui() const { return m_ui; }

    // First element of a kind, in description order; null when the skin has none.
    CSkinEdit* FirstEdit() const { return m_arrEdits.empty() ? nullptr : m_arrEdits.front().get(); }

    std::vector<std::unique_ptr<CSkinButton>> m_arrButtons;
    std::vector<std::unique_ptr<CSkinEdit>> m_arrEdits;
    CRect m_rcControl;
    int32_t m_nSkinIndex = 0;
    QString m_strSkinFile;
    CZipArchive m_zip;
    // Where the skin packages are: the current folder at start-up.
    QString m_strWorkingFolder;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    IPlatformUi& m_ui;
};
