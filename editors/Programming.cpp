#include "editors/Programming.h"

#include <QLabel>
#include <QVBoxLayout>

void Programming::createControls(QWidget* form)
{
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QLabel(name(), form));
    InputLabel_ = new vb::Label(form);
    InputLabel_->setObjectName(QStringLiteral("InputLabel"));
    InputLabel_->setVisible(false);
    InputLabel_->Change = [this] { InputLabel_Change(); };
    layout->addWidget(InputLabel_);
}

void Programming::InputLabel_Change()
{
    ProgramLines.append(InputLabel_->Caption());
}
