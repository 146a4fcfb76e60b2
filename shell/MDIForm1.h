#pragma once
// The main window: menus, toolbar and the multiple-document area.
// (A minimal window for now: it opens with its caption.)

#include "platform/Window.h"

class MDIForm1 : public vb::SingleWindow<MDIForm1> {
public:
    MDIForm1() : SingleWindow(QStringLiteral("MDIForm1")) {}

protected:
    void createControls(QWidget* form) override;
};
