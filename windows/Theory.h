#pragma once
// The theory window: the four paragraphs of the current topic's notes (or a
// help text) in one word-wrapped label, composed and sized each time the
// window becomes active.

#include "windows/TextViewer.h"

class Theory : public TextViewer {
public:
    Theory();
    static Theory& instance() { return vb::Windows::get<Theory>(); }

    vb::Label* Theorylabel() { return label(); }

protected:
    void Form_Load() override;
    void Form_Activate() override;
};
