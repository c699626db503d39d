#include "CSkinEdit.h"

CSkinEdit::CSkinEdit(QWidget* parent) : QLineEdit(parent) {}
