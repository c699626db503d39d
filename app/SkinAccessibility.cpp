#include "SkinAccessibility.h"

#include "CAccessibleRecorderWindow.h"
#include "CAnnouncer.h"
#include "skinwnd/CSkinDialog.h"
#include "capture/CVelorin.h"
#include "capture/views/CAccessibleStatusView.h"
#include "capture/views/CStatusView.h"
#include "capture/views/CWaveformView.h"
#include "controls/CAccessibleSkinButton.h"
#include "controls/CAccessibleSkinText.h"
#include "controls/CAccessibleSkinValue.h"
#include "controls/CAccessibleSpinBox.h"
#include "controls/CLabel.h"
#include "controls/CSkinButton.h"
#include "controls/CSkinComboBox.h"
#include "controls/CSkinProgress.h"
#include "controls/CSkinScrollBar.h"
#include <QAbstractItemView>
#include "controls/CSkinSlider.h"
#include "notifier/CTaskNotifierDlg.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

namespace SkinAccessibility {

QString NameOf(const QString& elementName)
{
    static const struct {
        const char* element;
        const char* name;
    } kNames[] = {
        {"BUTTON_PLAY", QT_TRANSLATE_NOOP("SkinAccessibility", "Record")},
        {"BUTTON_CONVERT", QT_TRANSLATE_NOOP("SkinAccessibility", "Record")},
        {"BUTTON_PAUSE", QT_TRANSLATE_NOOP("SkinAccessibility", "Pause")},
        {"BUTTON_STOP", QT_TRANSLATE_NOOP("SkinAccessibility", "Stop")},
        {"BUTTON_EDIT1", QT_TRANSLATE_NOOP("SkinAccessibility", "Device settings")},
        {"BUTTON_EDIT2", QT_TRANSLATE_NOOP("SkinAccessibility", "Bitrate")},
        {"BUTTON_MINIMIZE", QT_TRANSLATE_NOOP("SkinAccessibility", "Minimize")},
        {"BUTTON_EXIT", QT_TRANSLATE_NOOP("SkinAccessibility", "Close")},
        {"BUTTON_CLOSE", QT_TRANSLATE_NOOP("SkinAccessibility", "Close")},
        {"TASKBUTTON_EXIT", QT_TRANSLATE_NOOP("SkinAccessibility", "Close the notification")},
        {"COMBO_FORMAT", QT_TRANSLATE_NOOP("SkinAccessibility", "Output format")},
        {"LIST_TAKES", QT_TRANSLATE_NOOP("SkinAccessibility", "Takes")},
        {"EDIT_LEFT", QT_TRANSLATE_NOOP("SkinAccessibility", "Floating waveform, left edge")},
        {"EDIT_TOP", QT_TRANSLATE_NOOP("SkinAccessibility", "Floating waveform, top edge")},
        {"EDIT_RIGHT", QT_TRANSLATE_NOOP("SkinAccessibility", "Floating waveform, width")},
        {"EDIT_BOTTOM", QT_TRANSLATE_NOOP("SkinAccessibility", "Floating waveform, height")},
    };
    for (const auto& entry : kNames)
        if (elementName == QLatin1String(entry.element))
            return QCoreApplication::translate("SkinAccessibility", entry.name);
    return {};
}

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* button = qobject_cast<CSkinButton*>(widget))
        return new CAccessibleSkinButton(button);
    if (qobject_cast<CSkinSlider*>(widget) || qobject_cast<CSkinProgress*>(widget) || qobject_cast<CSkinScrollBar*>(widget))
        return new CAccessibleSkinValue(widget);
    if (auto* status = qobject_cast<CStatusView*>(widget))
        return new CAccessibleStatusView(status);
    if (auto* label = qobject_cast<CLabel*>(widget))
        return new CAccessibleSkinText(label);
    // Every field, the skinned ones and those of Qt's dialogs alike: Qt's own text interface hangs
    // at the end of a line edit's text.
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return new CAccessibleSkinText(field);
    if (qobject_cast<QSpinBox*>(widget) || qobject_cast<QDoubleSpinBox*>(widget))
        return new CAccessibleSpinBox(static_cast<QAbstractSpinBox*>(widget));
    if (qobject_cast<CWaveformView*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (qobject_cast<CSkinComboBox*>(widget))
        return new QAccessibleWidget(widget, QAccessible::ComboBox);
    if (qobject_cast<CAnnouncer*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (qobject_cast<CTaskNotifierDlg*>(widget) && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (qobject_cast<CSkinDialog*>(widget) && widget->isWindow())
        return new CAccessibleRecorderWindow(widget);
    if (qobject_cast<CVelorin*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

void Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

} // namespace SkinAccessibility
