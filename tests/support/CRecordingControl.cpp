#include "CRecordingControl.h"

#include "capture/CDispatchException.h"

QString CRecordingControl::Call::ToString() const
{
    QStringList parts;
    for (const CVariant& a : args)
        parts << VariantToString(a);
    return name + QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

CVariant CRecordingControl::Invoke(DISPID id, DispatchKind kind, const std::vector<CVariant>& args)
{
    const DispatchEntry* entry = FindDispatchEntry(id);
    const QString name = entry ? QString::fromLatin1(entry->name) : QStringLiteral("DISPID %1").arg(id);
    m_calls.push_back({id, name, kind, args});
    if (const auto it = m_rejections.find(name); it != m_rejections.end())
        throw CDispatchException(it->second);

    const auto item = [&](const QStringList& list) -> CVariant {
        const int16_t i = args.empty() ? -1 : std::get<int16_t>(args[0]);
        return i >= 0 && i < list.size() ? list[i] : QString();
    };
    switch (id) {
    case dispid::GetSpeakerCount: return int16_t(m_speakers.size());
    case dispid::GetSpeakerName: return item(m_speakers);
    case dispid::GetAudioDeviceCount: return int16_t(m_audioDevices.size());
    case dispid::GetAudioDeviceName: return item(m_audioDevices);
    case dispid::GetInputPinCount: return int16_t(m_inputPins.size());
    case dispid::GetInputPinName: return item(m_inputPins);
    case dispid::Start: return VariantBool{true};
    default: return std::monostate{};
    }
}

QStringList CRecordingControl::Log() const
{
    QStringList out;
    for (const Call& c : m_calls)
        out << c.ToString();
    return out;
}

QStringList CRecordingControl::LogWithout(const QStringList& names) const
{
    QStringList out;
    for (const Call& c : m_calls)
        if (!names.contains(c.name))
            out << c.ToString();
    return out;
}
