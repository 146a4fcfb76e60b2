#pragma once
// The BASIC programming window.
// (A minimal window for now: it opens with its caption.)

#include "platform/Window.h"

class Programming : public vb::SingleWindow<Programming> {
public:
    Programming() : SingleWindow(QStringLiteral("Programming")) {}

protected:
    bool isMdiChild() const override { return true; }
    void createControls(QWidget* form) override;
};
