#pragma once
// The text-entry window of the programming window.
// (A minimal window for now: it opens with its caption.)

#include "platform/Window.h"

class InputTextForm : public vb::SingleWindow<InputTextForm> {
public:
    InputTextForm() : SingleWindow(QStringLiteral("InputTextForm")) {}

protected:
    void createControls(QWidget* form) override;
};
