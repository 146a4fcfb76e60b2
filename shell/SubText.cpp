/*
 * Fills the form with a vertical layout holding one label showing the window's name.
 */
#include "shell/SubText.h"

#include <QLabel>
#include <QVBoxLayout>

void SubText::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
}
