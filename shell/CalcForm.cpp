/*
 * Builds the calculations window's content: one label showing the window's name.
 */
#include "shell/CalcForm.h"

#include <QLabel>
#include <QVBoxLayout>

void CalcForm::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
}
