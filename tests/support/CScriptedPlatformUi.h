#pragma once
#include "platform/IPlatformUi.h"

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

// Answers the platform's dialogs from scripts and remembers what they were asked.
class CScriptedPlatformUi final : public IPlatformUi {
public:
    struct Box {
        QString text;
        QString caption;
        MsgButtons buttons;
        MsgIcon icon;
    };
    struct SaveRequest {
        QString filter;
        QString defaultSuffix;
    };

    int MessageBox(QWidget*, const QString& text, const QString& caption, MsgButtons buttons, MsgIcon icon) override
    {
        m_boxes.push_back({text, caption, buttons, icon});
        if (buttons == MsgButtons::YesNo) {
            if (m_yesNoAnswers.empty())
                return IDNO;
            const int a = m_yesNoAnswers.front();
            m_yesNoAnswers.pop_front();
            return a;
        }
        return IDOK;
    }

    std::optional<QString> GetSaveFileName(QWidget*, const QString& filter, const QString& defaultSuffix) override
    {
        m_saveRequests.push_back({filter, defaultSuffix});
        if (m_duringSave)
            m_duringSave();
        if (m_saveAnswers.empty())
            return std::nullopt;
        std::optional<QString> a;
        a.swap(m_saveAnswers.front());
        m_saveAnswers.pop_front();
        return a;
    }

    std::optional<COLORREF> ChooseColor(QWidget*, COLORREF initial) override
    {
        m_colourInitials.push_back(initial);
        if (m_colourAnswers.empty())
            return std::nullopt;
        auto a = m_colourAnswers.front();
        m_colourAnswers.pop_front();
        return a;
    }

    // Answers with the next scripted index (and check), else with the last answer, unchecked.
    int Ask(QWidget*, const QString& text, const QString& caption, const QStringList& answers, const QString&,
            bool* remembered) override
    {
        m_questions.push_back({text, caption, MsgButtons::YesNo, MsgIcon::None});
        int chosen = int(answers.size()) - 1;
        bool check = false;
        if (!m_askAnswers.empty()) {
            std::tie(chosen, check) = m_askAnswers.front();
            m_askAnswers.pop_front();
        }
        if (remembered)
            *remembered = check;
        return chosen;
    }

    std::vector<Box> m_boxes;
    std::vector<Box> m_questions; // what Ask was asked
    std::deque<std::pair<int, bool>> m_askAnswers;
    std::deque<int> m_yesNoAnswers;
    std::vector<SaveRequest> m_saveRequests;
    std::deque<std::optional<QString>> m_saveAnswers;
    std::function<void()> m_duringSave; // runs while the save dialog is "open"
    std::vector<COLORREF> m_colourInitials;
    std::deque<std::optional<COLORREF>> m_colourAnswers;
};
