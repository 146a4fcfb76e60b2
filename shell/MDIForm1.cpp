#include "shell/MDIForm1.h"

#include <QLabel>
#include <QVBoxLayout>

void MDIForm1::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
}
