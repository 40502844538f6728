#include "tedit.h"

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
}
