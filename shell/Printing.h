#pragma once
// The hidden window whose picture holds a page's calculations for printing.
// (A minimal window for now: it opens with its caption.)

#include "platform/Window.h"

class Printing : public vb::SingleWindow<Printing> {
public:
    Printing() : SingleWindow(QStringLiteral("Printing")) {}

protected:
    void createControls(QWidget* form) override;
};
