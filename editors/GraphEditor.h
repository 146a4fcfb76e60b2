#pragma once
// The graph editor.
// (A minimal window for now: it opens with its caption.)

#include "platform/Window.h"

class GraphEditor : public vb::SingleWindow<GraphEditor> {
public:
    GraphEditor()
        : SingleWindow(QStringLiteral("GraphEditor"))
    {
    }

protected:
    bool isMdiChild() const override { return true; }
    void createControls(QWidget* form) override;
};
