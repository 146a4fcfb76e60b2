#pragma once
// The statistics editor.
// (A minimal window for now: it opens with its caption.)

#include "platform/Window.h"

class StatsEditor : public vb::SingleWindow<StatsEditor> {
public:
    StatsEditor()
        : SingleWindow(QStringLiteral("StatsEditor"))
    {
    }

protected:
    bool isMdiChild() const override { return true; }
    void createControls(QWidget* form) override;
};
