/*
 * Builds a window that shows only its own name in a label.
 */
#include "shell/Plotform.h"

#include <QLabel>
#include <QVBoxLayout>

void Plotform::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
}
