#include "editors/Programming.h"

#include <QLabel>
#include <QVBoxLayout>

void Programming::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
}
