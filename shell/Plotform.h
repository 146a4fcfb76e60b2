#pragma once
// The chart window.
// (A minimal window for now: it opens with its caption.)

#include "platform/Window.h"

class Plotform : public vb::SingleWindow<Plotform> {
public:
    Plotform() : SingleWindow(QStringLiteral("Plotform")) {}

protected:
    void createControls(QWidget* form) override;
};
