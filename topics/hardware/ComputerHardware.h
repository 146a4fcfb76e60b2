#pragma once
// The "Hardware Devices" chapter: eleven device diagrams driven by typed keys,
// extra buttons, sliders, timers and values, on the topic-window template.
// Beyond the template's controls the window has two timers, three sliders
// inside the picture, and takes keys typed into the picture.

#include "frame/TopicWindowOf.h"
#include "platform/Slider.h"

#include <QPointer>
#include <array>

class ComputerHardware : public TopicWindowOf<ComputerHardware, "ComputerHardware", 121> {
public:
    static constexpr int SliderCount = 3;

    ComputerHardware();

    // The window's values; they survive closing the window. What every set-up
    // resets is in resetValues.
    bool ClearPending = true; // the next key of the keyboard picture starts the monitor again
    std::array<int16_t, 10> KeyBuffer {}; // codes of the last keys; 0 is an empty entry
    int16_t VduColumn = 0;
    int16_t VduRow = 0;
    int16_t ScanColumn = 90;
    int16_t ScanRow = 80;
    int32_t IntensityColour = 7;
    float DiskRotationSpeed = 2400;
    float DiskSeekTime = 0.05f;
    float DiskSurfaces = 10;
    float DiskSectors = 8;
    float DiskTracks = 200;
    float DiskBytesPerSector = 512;
    // The disc surface under the laser, cells 1 to 20 (1 a pit); the stream
    // goes on for the life of the program. Cell 0 stays land.
    std::array<int16_t, 21> DiscBits {};

    // Reaching a control loads the window.
    vb::Timer& Timer1();
    vb::Timer& Timer2();
    vb::ControlArray<vb::Slider>* Slider1();

    // Keys typed into the picture; the drawings of the serial pictures type "A".
    void Picture1_KeyPress(int& keyAscii);
    void Slider1_Change(int index);
    void Timer1_Timer();
    void Timer2_Timer();

    // The colour-mixing drawing places the sliders in the picture's units.
    void placeSliders();

protected:
    void resetValues() override;
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;
    // Another window became the active one: the animations stop.
    void Form_Deactivate() override;

private:
    std::vector<SubTopicSpec> rows();

    QPointer<vb::Timer> Timer1_, Timer2_;
    vb::ControlArray<vb::Slider> Slider1_;
};
