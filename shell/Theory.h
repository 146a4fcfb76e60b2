#pragma once
// The theory window: the four paragraphs of topic notes.
// (A minimal window for now: it opens with its caption.)

#include "platform/Window.h"

class Theory : public vb::SingleWindow<Theory> {
public:
    Theory() : SingleWindow(QStringLiteral("Theory")) {}

protected:
    void createControls(QWidget* form) override;
};
