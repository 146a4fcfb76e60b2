#pragma once
// The hot-spot text window of the click-over explanations.
// (A minimal window for now: it opens with its caption.)

#include "platform/Window.h"

class SubText : public vb::SingleWindow<SubText> {
public:
    SubText() : SingleWindow(QStringLiteral("SubText")) {}

protected:
    void createControls(QWidget* form) override;
};
