#include "topics/hardware/ComputerSystems.h"

#include "common/SharedState.h"
#include "platform/PictureBox.h"
#include "topics/hardware/ComputerSystemsHotspots.h"
#include "topics/hardware/ComputerSystemsTheory.h"
#include "topics/hardware/SystemDiagrams.h"
#include "windows/ClickOver.h"
#include "windows/Theory.h"

ComputerSystems::ComputerSystems()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("COMPUTER SYSTEMS"),
        .scale = ClickOverScale,
        .clearsCalcbox = true,
        .calcFlag = false,
        .resetsOffsetInProc1 = false,
        .triggerRedraws = false })
{
    setSubTopics(rows());
}

void ComputerSystems::createControls(QWidget* form)
{
    TopicTemplate::createControls(form);
    Picture1()->MouseDown = [this](int button, int shift, float x, float y) {
        vb::guardEvent([&] { Picture1_MouseDown(button, shift, x, y); });
    };
}

// The picture heights of the two layouts follow from whether the panel is
// shown: the frame's layout places the picture by it.
void ComputerSystems::resetValues()
{
    vb::skip([] { Theory::instance().Unload(); });
    NetworkType = 0;
    vb::skip([this] { Picture1()->setToolTip(QString()); });
}

void ComputerSystems::Trigger_Click(int index)
{
    (void)index; // any of the buttons steps the network; only the first is ever shown
    if (currentSubTopicNumber() == LocalAreaNetworksTopic)
        nextNetwork();
}

void ComputerSystems::nextNetwork()
{
    NetworkType = int16_t(NetworkType + 1);
    if (NetworkType >= NetworkTypeCount)
        NetworkType = 0;
    vb::skip([] { Theory::instance().Unload(); });
    results();
}

void ComputerSystems::Picture1_MouseDown(int button, int shift, float x, float y)
{
    (void)button, (void)shift;
    // The press made this the active window, and the explanation stands under its caption.
    Shared.CurrentForm = this;
    PressOnHotspots(computerSystemsHotspots(currentSubTopicNumber(), NetworkType), x, y);
}

std::vector<SubTopicSpec> ComputerSystems::rows()
{
    return {
        {
            .heading = QStringLiteral("Computer Hardware Configuration."),
            .hidesInputPanel = true,
            .draw = [] { DrawHardwareConfiguration(); },
            .theory = computerSystemsTheory(0),
        },
        {
            .heading = QStringLiteral("Computer Operating System."),
            .hidesInputPanel = true,
            .draw = [] { DrawOperatingSystem(); },
            .theory = computerSystemsTheory(1),
        },
        {
            // The drawing captions the window and the button by the network.
            .extras = { ExtraButtonSpec {} },
            .draw = [this] { DrawLocalAreaNetworks(*this); },
            .theory = computerSystemsTheory(2),
        },
        {
            .heading = QStringLiteral("Wide Area Network."),
            .hidesInputPanel = true,
            .draw = [] { DrawWideAreaNetwork(); },
            .theory = computerSystemsTheory(3),
        },
        {
            .heading = QStringLiteral("UK Telephone System."),
            .hidesInputPanel = true,
            .draw = [] { DrawTelephoneSystem(); },
            .theory = computerSystemsTheory(4),
        },
    };
}
