#pragma once
// The equation editor.
// (A minimal window for now: the topic windows' "Equation Editor" button opens
// it with its title; its activation takes the toolbar's topic buttons away.)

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
    void Form_Load() override;
    void Form_Activate() override;
};
