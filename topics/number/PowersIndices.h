#pragma once
// The "Powers and Indices" chapter: a power written out and evaluated, a
// fractional index as a root, the index laws for multiplying and dividing
// powers of one base, and four powers with different bases evaluated step by
// step. Five sub-topics on the topic-window template.

#include "frame/TopicWindowOf.h"

class PowersIndices : public TopicWindowOf<PowersIndices, "PowersIndices", 70> {
public:
    PowersIndices();

    // The window's values; loading the window and every set-up give them their
    // start values again (storeStartValues).
    float BaseNumber = 0;
    int16_t Index1 = 0;
    int16_t Index2 = 0;
    int16_t Index3 = 0;
    int16_t Index4 = 0;
    float Base1 = 0;
    float Base2 = 0;
    float Base3 = 0;
    float Base4 = 0;
    // Whether the four prompts of the different-bases sub-topic edit the bases
    // rather than the indices. Set once here; only its button changes it.
    int16_t ShowBases = vb::False;

    // The different-bases sub-topic has two sets of prompts: those of the
    // bases while ShowBases is set.
    const SubTopicSpec* currentSubTopic() const override;

protected:
    void resetValues() override { storeStartValues(); }
    void loadStartValues() override { storeStartValues(); }

private:
    void storeStartValues();
    // The second button of the different-bases sub-topic.
    void flipShowBases();
    std::vector<SubTopicSpec> rows();
    SubTopicSpec basesRow();

    SubTopicSpec basesRow_;
};
