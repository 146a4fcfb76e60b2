#pragma once
// The contents window: the contents tree and its search.
// (A minimal window for now: it opens with its caption.)

#include "platform/Window.h"

class BrelmarkTreeIndex : public vb::SingleWindow<BrelmarkTreeIndex> {
public:
    BrelmarkTreeIndex() : SingleWindow(QStringLiteral("BrelmarkTreeIndex")) {}

protected:
    bool isMdiChild() const override { return true; }
    void createControls(QWidget* form) override;
};
