#pragma once
// The calculations window: a copy of the topic's calculations panel.
// (A minimal window for now: it opens with its caption.)

#include "platform/Window.h"

class CalcForm : public vb::SingleWindow<CalcForm> {
public:
    CalcForm() : SingleWindow(QStringLiteral("CalcForm")) {}

protected:
    void createControls(QWidget* form) override;
};
