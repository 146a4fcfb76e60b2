#pragma once
// The break-even chart.
// (A minimal window for now: it opens with its caption.)

#include "platform/Window.h"

class BreakEven : public vb::SingleWindow<BreakEven> {
public:
    BreakEven()
        : SingleWindow(QStringLiteral("BreakEven"))
    {
    }

protected:
    bool isMdiChild() const override { return true; }
    void createControls(QWidget* form) override;
};
