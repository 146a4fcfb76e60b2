#include "topics/business/SupplyDemand.h"

#include <QLabel>
#include <QVBoxLayout>

void SupplyDemand::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
}
