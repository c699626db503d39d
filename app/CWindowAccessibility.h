#pragma once
#include <QKeySequence>
#include <utility>
#include <vector>

class CSkinDialog;

// How the recorder window reads to a screen reader and goes by keys: its elements named by the
// program, the keys in the tips of the buttons they press, and the Tab order a take is made in.
// Built again for each skin.
class CWindowAccessibility {
public:
    // keyed: the element names of buttons that keys press from anywhere, with their keys.
    CWindowAccessibility(CSkinDialog& window, std::vector<std::pair<const char*, QKeySequence>> keyed);

    // Names the skin's elements, puts the buttons in the order they are used for Tab, and adds
    // the keys to the tips of the buttons that have them.
    void Apply();
    // The keyboard starts on Record, whatever button the skin lists first.
    void FocusRecord();
    // Pause and Stop read as unavailable while no take runs; they look as they always do.
    void ShowTakeRunning(bool running);
    // The takes list's name says how many it holds: to be told after each change.
    void CountTakes();

private:
    CSkinDialog& m_window;
    std::vector<std::pair<const char*, QKeySequence>> m_keyed;
    bool m_bRunning = false;
};
