#pragma once
#include <QString>
#include <cstdint>

// What every skin element carries: its name from the description and its place in its kind's list.
struct CSkinElement {
    QString m_strName;
    int32_t m_nIndex = 0;
};
