#include "CSkinDialog.h"

#include "capture/DispatchGuard.h"
#include "skin/SkinPackage.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

CSkinDialog::CSkinDialog(IPlatformUi& ui, QWidget* parent) : QDialog(parent), m_ui(ui) {}

CSkinDialog::~CSkinDialog() { CSkinDialog::ReleaseSkin(); }

int CSkinDialog::DoModal()
{
    OnInitDialog();
    return exec();
}

bool CSkinDialog::OnInitDialog()
{
    m_nSkinIndex = 0;
    return true;
}

void CSkinDialog::OnSkinButton(QString) {}
void CSkinDialog::OnSkinOption(QString) {}

void CSkinDialog::ButtonClicked(int32_t position)
{
    if (position < 0 || size_t(position) >= m_arrButtons.size())
        return;
    const QString name = m_arrButtons[size_t(position)]->m_strName;
    GuardDispatch(m_ui, this, [&] { OnSkinButton(name); });
}

void CSkinDialog::OptionClicked(int32_t) {}
void CSkinDialog::CheckClicked(int32_t) {}
void CSkinDialog::OnSkinSlider(QString, int32_t) {}
void CSkinDialog::SliderChanged(int32_t, int32_t) {}
void CSkinDialog::OnSkinMouseMove(QString, int32_t, int32_t) {}

QString CSkinDialog::GetSkinFolder(QString filePath)
{
    QString folder = QFileInfo(filePath).absolutePath();
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder + QLatin1Char('/');
}

void CSkinDialog::ReleaseSkin()
{
    m_arrButtons.clear();
    m_arrEdits.clear();
}

QString CSkinDialog::ExtractSkinPackage(const QString& packagePath)
{
    const QString folder = SkinPackage::CreateWorkFolder();
    if (folder.isEmpty()) {
        m_ui.MessageBox(this, SkinPackage::kOpenFailed, AppName(), MsgButtons::Ok, MsgIcon::Stop);
        return folder;
    }
    SkinPackage::Extract(m_zip, packagePath, folder, m_ui, this);
    return folder;
}

void CSkinDialog::RemoveSkinFolder(const QString& folder) { SkinPackage::RemoveFolder(folder); }

void CSkinDialog::RefreshShape() {}
void CSkinDialog::LoadSkin() { ReleaseSkin(); }
int32_t CSkinDialog::OnSkinNotify(int32_t) { return 0; }

void CSkinDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter and Escape would end the dialog; a skinned window has no such keys.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
