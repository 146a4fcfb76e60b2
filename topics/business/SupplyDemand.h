#pragma once
// The supply-and-demand chart.
// (A minimal window for now: it opens with its caption.)

#include "platform/Window.h"

class SupplyDemand : public vb::SingleWindow<SupplyDemand> {
public:
    SupplyDemand()
        : SingleWindow(QStringLiteral("SupplyDemand"))
    {
    }

protected:
    bool isMdiChild() const override { return true; }
    void createControls(QWidget* form) override;
};
