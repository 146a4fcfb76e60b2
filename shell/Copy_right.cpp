#include "shell/Copy_right.h"

#include <QLabel>
#include <QVBoxLayout>

void Copy_right::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
}
