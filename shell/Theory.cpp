/*
 * Fills the form with a vertical layout holding one label showing the window's name.
 */
#include "shell/Theory.h"

#include <QLabel>
#include <QVBoxLayout>

void Theory::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
}
