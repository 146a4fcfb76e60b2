#pragma once
// The "Computer Systems" chapter: five labelled diagrams of computer systems
// and networks whose parts explain themselves when pressed, on the
// topic-window template. No prompts; one extra button steps the local area
// network through its three types.

#include "frame/TopicWindowOf.h"

#include <cstdint>

class ComputerSystems : public TopicWindowOf<ComputerSystems, "ComputerSystems", 112> {
public:
    static constexpr int16_t NetworkTypeCount = 3; // star, bus, ring
    static constexpr int LocalAreaNetworksTopic = 2;

    ComputerSystems();

    // The network drawn on the local-area-network sub-topic: 0 star, 1 bus,
    // 2 ring. Every set-up starts again at the star.
    int16_t NetworkType = 0;

    // A press on the picture (any button): the explanation of the part under it.
    void Picture1_MouseDown(int button, int shift, float x, float y);
    void Trigger_Click(int index) override;

protected:
    void resetValues() override;
    void createControls(QWidget* form) override;

private:
    std::vector<SubTopicSpec> rows();
    void nextNetwork();
};
