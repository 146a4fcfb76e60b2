/*
 * Runs the hardware topic window on the topic template. The constructor hands the template its
 * spec and the eleven sub-topic rows. createControls adds what the template lacks: the picture's
 * key handler, two timers and three hidden sliders. resetValues restores the per-topic values and
 * control states before a set-up. Typed keys, slider changes and timer ticks then arrive as events
 * and are passed, inside drawFromHandler or drawFromTimerTick, to the drawing of the current
 * sub-topic or to a redraw through results.
 */
#include "topics/hardware/ComputerHardware.h"

#include "common/HandlerDrawing.h"
#include "common/SharedState.h"
#include "common/UnitTexts.h"
#include "frame/TopicRows.h"
#include "frame/WindowTimer.h"
#include "platform/PictureBox.h"
#include "topics/hardware/ComputerHardwareTheory.h"
#include "topics/hardware/DeviceDrawings.h"
#include "topics/hardware/KeyboardDrawings.h"

namespace {

// The sliders of the colour-mixing picture: their start values, and where they
// stand in the picture's units (not stretched by the drawing scale).
constexpr int SliderStartValues[ComputerHardware::SliderCount] = { 125, 200, 50 };
// placeSliders passes these through the picture's toPixels. Slider 0 thus spans 104, 308 to 334,
// 332 in picture units, whatever the pixel size.
constexpr int SliderLeft = 104;
constexpr int SliderTops[ComputerHardware::SliderCount] = { 308, 340, 372 };
constexpr int SliderWidth = 230;
constexpr int SliderHeight = 24;

// The sub-topics that take typed keys.
constexpr int CharacterCodesTopic = 0;
// These are positions in rows(), and Picture1_KeyPress compares currentSubTopicNumber() with them,
// so moving a row means changing its number here.
constexpr int SerialPortTopic = 9;
constexpr int SerialParallelTopic = 10;

// All six disk prompts share the absolute conversion and an upper limit; they differ only in
// caption, kind, field and limit.
PromptSpec diskPrompt(const char* caption, const char* kind, float& field, double limit)
{
    PromptSpec spec = prompt(caption, kind, field, std::nullopt, { atMost(limit) });
    spec.conversion = InputConversion::Absolute;
    return spec;
}

} // namespace

ComputerHardware::ComputerHardware()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("COMPUTER HARDWARE"),
        .scale = 1.28f,
        .clearsCalcbox = true,
        .calcFlag = false,
        .resetsOffsetInProc1 = true,
        .triggerRedraws = false })
{
    // The row lambdas reach Timer1(), Panel3D1() and the sliders only when they run, so building
    // the rows here touches no control.
    setSubTopics(rows());
}

vb::Timer& ComputerHardware::Timer1()
{
    return *loaded(Timer1_);
}

vb::Timer& ComputerHardware::Timer2()
{
    return *loaded(Timer2_);
}

vb::ControlArray<vb::Slider>* ComputerHardware::Slider1()
{
    return &loaded(Slider1_);
}

void ComputerHardware::createControls(QWidget* form)
{
    TopicTemplate::createControls(form);
    auto* picture = form->findChild<vb::PictureBox*>(QStringLiteral("Picture1"));
    // Typed keys reach the window only through this handler on Picture1.
    picture->KeyPress = [this](int& keyAscii) { Picture1_KeyPress(keyAscii); };

    // Timer2 is created running with 1000, but every resetValues sets its interval to 1 and stops
    // it. After that, only CD-ROM's setUp and its Start button run it. Only the Flat Panel buttons
    // start Timer1.
    Timer1_ = makeWindowTimer(form, "Timer1", 300, [this] { Timer1_Timer(); });
    Timer2_ = makeWindowTimer(
        form, "Timer2", 1000, [this] { Timer2_Timer(); }, TimerAtLoad::Running);

    // The sliders are children of the picture, named Slider10 to Slider12, with the 0 to 255 range
    // of one colour component. They stay hidden except under colour mixing, whose setUp shows
    // them.
    for (int i = 0; i < SliderCount; ++i) {
        auto* slider = new vb::Slider(picture);
        slider->setObjectName(QStringLiteral("Slider1%1").arg(i));
        slider->setRange(0, 255);
        slider->hide();
        slider->Change = [this, i] { Slider1_Change(i); };
        Slider1_.add(i, slider);
    }
}

void ComputerHardware::controlsDestroyed()
{
    TopicTemplate::controlsDestroyed();
    // Form_Deactivate tests these pointers, so clearing them keeps it from reaching the timers of
    // destroyed controls.
    Timer1_ = nullptr;
    Timer2_ = nullptr;
    Slider1_.clear();
}

void ComputerHardware::resetValues()
{
    // KeyBuffer, VduColumn and VduRow are left alone, so the listing survives a change of
    // sub-topic; the flag makes the next key restart the monitor instead. IntensityColour and
    // DiscBits are not reset here either.
    ClearPending = true;
    ScanColumn = 90;
    ScanRow = 80;
    DiskRotationSpeed = 2400;
    DiskSeekTime = 0.05f;
    DiskSurfaces = 10;
    DiskSectors = 8;
    DiskTracks = 200;
    DiskBytesPerSector = 512;
    vb::skip([&] { Timer2().setInterval(1); });
    vb::skip([&] { Picture1()->setBackColor(Qt::white); });
    vb::skip([&] { Picture1()->setToolTip(QString()); });
    // Shown for every sub-topic; the colour-mixing set-up and the two serial set-ups hide it
    // again.
    vb::skip([&] { Panel3D1()->show(); });
    vb::skip([&] { Timer1().setEnabled(false); });
    vb::skip([&] { Timer2().setEnabled(false); });
    for (int i = 0; i < SliderCount; ++i)
        vb::skip([&] { (*Slider1())(i).hide(); });
}

void ComputerHardware::Form_Deactivate()
{
    // Tests the raw pointers instead of calling Timer1() and Timer2(), which would load the
    // window; before createControls and after controlsDestroyed the pointers are null.
    if (Timer1_)
        Timer1_->setEnabled(false);
    if (Timer2_)
        Timer2_->setEnabled(false);
}

void ComputerHardware::placeSliders()
{
    vb::PictureBox* picture = Picture1();
    for (int i = 0; i < SliderCount; ++i) {
        const QPointF topLeft = picture->toPixels(QPointF(SliderLeft, SliderTops[i]));
        const QPointF bottomRight = picture->toPixels(QPointF(SliderLeft + SliderWidth, SliderTops[i] + SliderHeight));
        vb::skip([&] { (*Slider1())(i).setGeometry(QRectF(topLeft, bottomRight).toRect()); });
    }
}

void ComputerHardware::Picture1_KeyPress(int& keyAscii)
{
    const int code = keyAscii;
    drawFromHandler(*this, spec().scale, [&] {
        vb::skip([] { Shared.CurrentPicture->SetFocus(); });
        // Keys typed in any other sub-topic are ignored.
        switch (currentSubTopicNumber()) {
        case CharacterCodesTopic:
            ShowKeyOnCharacterCodes(*this, code);
            break;
        case SerialPortTopic:
            ShowKeyOnSerialPort(code);
            break;
        case SerialParallelTopic:
            ShowKeyOnSerialParallelTransfer(code);
            break;
        default:
            break;
        }
    });
}

void ComputerHardware::Slider1_Change(int index)
{
    (void)index;
    // A slider belongs to the loaded window; a change never loads it again.
    if (isLoaded())
        results();
}

void ComputerHardware::Timer1_Timer()
{
    // Each tick draws one step. Which drawing a timer drives is fixed here: Timer1 drives the
    // raster scan and Timer2 the disc.
    drawFromTimerTick(*this, spec().scale, [this] { DrawRasterStep(*this); });
}

void ComputerHardware::Timer2_Timer()
{
    drawFromTimerTick(*this, spec().scale, [this] { DrawDiscStep(*this); });
}

std::vector<SubTopicSpec> ComputerHardware::rows()
{
    const auto redraw = [this] { results(); };
    const auto hidePanel = [this] { Panel3D1()->hide(); };
    const auto startTimer1 = [this] { Timer1().setEnabled(true); };
    const auto stopTimer1 = [this] { Timer1().setEnabled(false); };
    const auto startTimer2 = [this] { Timer2().setEnabled(true); };
    const auto stopTimer2 = [this] { Timer2().setEnabled(false); };

    // The order of these rows is the sub-topic number; the key constants above and each
    // computerHardwareTheory index follow it.
    return {
        {
            .heading = QStringLiteral("Character Codes."),
            .extras = { extraButton("Clear Screen",
                [this] {
                    // Clears cells 1 to 9 but leaves cell 0, which listKeys never prints.
                    // ClearPending then lets the next key put the monitor cursor back at the top,
                    // and results redraws a blank screen and listing.
                    ClearPending = true;
                    for (size_t i = 1; i < KeyBuffer.size(); ++i)
                        KeyBuffer[i] = 0;
                    results();
                }) },
            .draw = [this] { DrawCharacterCodes(*this); },
            .theory = computerHardwareTheory(0),
        },
        {
            .heading = QStringLiteral("Mouse Signals."),
            .extras = { extraButton("Rotate left", [this] { drawFromHandler(*this, 1.0f, [] { TurnMouseWheel(0); }); }),
                extraButton("Rotate right", [this] { drawFromHandler(*this, 1.0f, [] { TurnMouseWheel(1); }); }) },
            .scale = 1.0f,
            .draw = DrawMouseSignals,
            .theory = computerHardwareTheory(1),
        },
        {
            .heading = QStringLiteral("Additive Colour Mixing."),
            .setUp =
                [this, hidePanel] {
                    // Puts the sliders at 125, 200 and 50 each time the topic is set up, then
                    // shows them.
                    hidePanel();
                    for (int i = 0; i < SliderCount; ++i) {
                        (*Slider1())(i).setValue(SliderStartValues[i]);
                        (*Slider1())(i).show();
                    }
                },
            .draw = [this] { DrawAdditiveColourMixing(*this); },
            .theory = computerHardwareTheory(2),
        },
        {
            .heading = QStringLiteral("Flat Panel Display."),
            .extras = { extraButton("Start Scan", startTimer1), extraButton("Stop Scan", stopTimer1) },
            .draw = [this] { DrawFlatPanelDisplay(*this); },
            .theory = computerHardwareTheory(3),
        },
        {
            .heading = QStringLiteral("Simple Graphics Adaptor."),
            .extras = { extraButton("Refresh", redraw) },
            .draw = DrawSimpleGraphicsAdaptor,
            .theory = computerHardwareTheory(4),
        },
        {
            .heading = QStringLiteral("256 Intensity Levels."),
            .setUp = [this] { IntensityColour = 7; },
            .extras = { extraButton("Refresh", redraw),
                extraButton("Next Colour",
                    [this] {
                        // Steps through 1 to 7 and round again: 7 gives 1 and 3 gives 4, and any
                        // value above 7 also goes back to 1.
                        IntensityColour = IntensityColour >= 7 ? 1 : IntensityColour + 1;
                        results();
                    }) },
            .draw = [this] { DrawIntensityLevels(IntensityColour); },
            .theory = computerHardwareTheory(5),
        },
        {
            .heading = QStringLiteral("Colour Monitor."),
            .extras = { extraButton("Refresh", redraw) },
            .draw = DrawColourMonitor,
            .theory = computerHardwareTheory(6),
        },
        {
            // Every set-up gives the six values their defaults (resetValues); a
            // value is taken as its magnitude and cut to the prompt's limit.
            .heading = QStringLiteral("Disk Drives."),
            .prompts = { diskPrompt("Rotation r.p.m.", InputKinds::PositiveInteger, DiskRotationSpeed, 10000),
                labelledBy(diskPrompt("Seek time", InputKinds::Time, DiskSeekTime, 1), DiskSeekTime, FormatTime),
                diskPrompt("Surfaces", InputKinds::PositiveInteger, DiskSurfaces, 12),
                diskPrompt("Sectors", InputKinds::PositiveInteger, DiskSectors, 100),
                diskPrompt("Tracks", InputKinds::PositiveInteger, DiskTracks, 500),
                labelledBy(diskPrompt("Bytes/Sector", InputKinds::Bytes, DiskBytesPerSector, 1000000),
                    DiskBytesPerSector, FormatBytes) },
            .calcFlag = true,
            .offsetX = 60,
            .draw = [this] { DrawDiskDrives(*this); },
            .theory = computerHardwareTheory(7),
        },
        {
            .heading = QStringLiteral("CD-ROM/DVD."),
            .setUp = startTimer2,
            .extras = { extraButton("Start", startTimer2), extraButton("Stop", stopTimer2) },
            .draw = [this] { DrawCdRom(*this); },
            .theory = computerHardwareTheory(8),
        },
        {
            .heading = QStringLiteral("Serial Port Communications."),
            .setUp = hidePanel,
            .draw = [this] { DrawSerialPort(*this); },
            .theory = computerHardwareTheory(9),
        },
        {
            .heading = QStringLiteral("Serial and Parallel Data Transfer."),
            .setUp = hidePanel,
            .draw = [this] { DrawSerialParallelTransfer(*this); },
            .theory = computerHardwareTheory(10),
        },
    };
}
