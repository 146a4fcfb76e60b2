#pragma once
// The hot-spot text window: one click-over explanation of a computing topic's
// picture, sized to its text each time it becomes active.

#include "windows/TextViewer.h"

class SubText : public TextViewer {
public:
    SubText();
    static SubText& instance() { return vb::Windows::get<SubText>(); }

    vb::Label* SubTextLabel() { return label(); }

    // Shows an explanation: the topic window's caption on the window, and the
    // title in capitals, two blanks, the first paragraph, ParaBreak and the
    // second paragraph in the label.
    void showExplanation(
        const QString& caption, const QString& title, const QString& paragraph1, const QString& paragraph2);

protected:
    void Form_Activate() override;
};
