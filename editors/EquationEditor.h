#pragma once
// The equation editor.
// (A minimal window for now: it opens with its caption.)

#include "platform/Window.h"

class EquationEditor : public vb::SingleWindow<EquationEditor> {
public:
    EquationEditor()
        : SingleWindow(QStringLiteral("EquationEditor"))
    {
    }

protected:
    bool isMdiChild() const override { return true; }
    void createControls(QWidget* form) override;
};
