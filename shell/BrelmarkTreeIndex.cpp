#include "shell/BrelmarkTreeIndex.h"

#include <QLabel>
#include <QVBoxLayout>

void BrelmarkTreeIndex::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
}
