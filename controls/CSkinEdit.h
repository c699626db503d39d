#pragma once
#include "CSkinElement.h"

#include <QLineEdit>

// An edit field of the skin.
class CSkinEdit : public QLineEdit, public CSkinElement {
    Q_OBJECT
public:
    explicit CSkinEdit(QWidget* parent = nullptr);
};
