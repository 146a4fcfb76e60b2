/*
 * Shows one label carrying the window's name, in a vertical layout.
 */
#include "shell/InputTextForm.h"

#include <QLabel>
#include <QVBoxLayout>

void InputTextForm::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
}
