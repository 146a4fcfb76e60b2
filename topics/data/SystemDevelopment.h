#pragma once
// The "System Development" chapter: the stages of development, system
// flowcharting, processing strategies, file media, hardware and software as
// drawn pages, on the topic-window template. The pages of the stages, the
// flowcharts, the file media and the software tree explain their parts when
// pressed; one extra button steps the paged sub-topics. No prompts.

#include "frame/TopicWindowOf.h"

#include <cstdint>

class SystemDevelopment : public TopicWindowOf<SystemDevelopment, "SystemDevelopment", 113> {
public:
    SystemDevelopment();

    // The page drawn on a paged sub-topic; every set-up starts again at 0,
    // and redraws for any other reason keep it.
    int16_t PageNumber = 0;

    // A press on the picture (any button): the explanation of the part under it.
    void Picture1_MouseDown(int button, int shift, float x, float y);
    // Any of the buttons steps the page; the redraw follows on every sub-topic.
    void Trigger_Click(int index) override;

protected:
    void resetValues() override;
    void createControls(QWidget* form) override;

private:
    std::vector<SubTopicSpec> rows();
};
