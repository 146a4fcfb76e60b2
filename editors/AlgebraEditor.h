#pragma once
// The algebra editor.
// (A minimal window for now: it opens with its caption.)

#include "platform/Window.h"

class AlgebraEditor : public vb::SingleWindow<AlgebraEditor> {
public:
    AlgebraEditor()
        : SingleWindow(QStringLiteral("AlgebraEditor"))
    {
    }

protected:
    bool isMdiChild() const override { return true; }
    void createControls(QWidget* form) override;
};
