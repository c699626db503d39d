#include "CSkinButton.h"

CSkinButton::CSkinButton(QWidget* parent) : QWidget(parent) {}
