#pragma once
#include "CSkinElement.h"

#include <QWidget>

// A push button of the skin; reports a click by its position.
class CSkinButton : public QWidget, public CSkinElement {
    Q_OBJECT
public:
    explicit CSkinButton(QWidget* parent = nullptr);
    bool m_bChecked = false;
};
