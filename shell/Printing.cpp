/*
 * Builds a window that shows only its own name in a label.
 */
#include "shell/Printing.h"

#include <QLabel>
#include <QVBoxLayout>

void Printing::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
}
