#include "topics/business/BreakEven.h"

#include <QLabel>
#include <QVBoxLayout>

void BreakEven::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
}
