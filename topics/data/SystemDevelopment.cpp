/*
 * Sets up the System Development topic window. The constructor hands the template six sub-topic
 * rows, and each row has a heading, a draw callback and four theory paragraphs. The page button
 * moves PageNumber on through nextDevelopmentPage and then redraws. A press on the picture looks
 * up the hotspot table for the current sub-topic and page. Both of these read
 * currentSubTopicNumber(), and its numbers are the positions of the rows in rows().
 */
#include "topics/data/SystemDevelopment.h"

#include "common/SharedState.h"
#include "platform/PictureBox.h"
#include "topics/data/DevelopmentPages.h"
#include "topics/data/SystemDevelopmentHotspots.h"
#include "topics/data/SystemDevelopmentPaging.h"
#include "topics/data/SystemDevelopmentTheory.h"
#include "windows/ClickOver.h"
#include "windows/Theory.h"

SystemDevelopment::SystemDevelopment()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("SYSTEM DEVELOPMENT"),
        .scale = ClickOverScale,
        .clearsCalcbox = true,
        .calcFlag = false,
        .resetsOffsetInProc1 = true,
        .triggerRedraws = false })
{
    // The draw callbacks of the flowcharting, processing and hardware rows capture this and pass
    // the window on, so their drawing can read PageNumber and the Trigger buttons.
    setSubTopics(rows());
}

void SystemDevelopment::createControls(QWidget* form)
{
    // The template creates the controls first, because Picture1 must exist before its handler is
    // attached.
    TopicTemplate::createControls(form);
    Picture1()->MouseDown = [this](int button, int shift, float x, float y) {
        // Presses reach Picture1_MouseDown only through vb::guardEvent.
        vb::guardEvent([&] { Picture1_MouseDown(button, shift, x, y); });
    };
}

// The picture heights of the two layouts follow from whether the panel is
// shown: the frame's layout places the picture by it.
void SystemDevelopment::resetValues()
{
    vb::skip([] { Theory::instance().Unload(); });
    vb::skip([this] { Picture1()->setToolTip(QString()); });
    // Every set-up starts on page 0. For example, leaving the flowcharts on the booking page (1)
    // and coming back shows the symbols again.
    PageNumber = 0;
}

void SystemDevelopment::Trigger_Click(int index)
{
    (void)index;
    // The index is ignored, so whichever button was pressed steps the page. On the flowcharts 0
    // becomes 1 and 1 becomes 0. On sub-topics 0, 3 and 5 the page stays the same and only the
    // redraw follows.
    PageNumber = nextDevelopmentPage(currentSubTopicNumber(), PageNumber);
    results();
}

void SystemDevelopment::Picture1_MouseDown(int button, int shift, float x, float y)
{
    (void)button, (void)shift;
    // The press made this the active window, and the explanation stands under its caption.
    Shared.CurrentForm = this;
    // Sub-topics 2 and 4, and flowchart pages above 1, get an empty table.
    PressOnHotspots(systemDevelopmentHotspots(currentSubTopicNumber(), PageNumber), x, y);
}

std::vector<SubTopicSpec> SystemDevelopment::rows()
{
    // This order fixes the sub-topic numbers 0 to 5 that systemDevelopmentTheory,
    // nextDevelopmentPage and systemDevelopmentHotspots switch on. The three rows with an extra
    // button are the paged ones.
    return {
        {
            .heading = QStringLiteral("Stages of System Development."),
            .hidesInputPanel = true,
            .draw = [] { DrawSystemStages(); },
            .theory = systemDevelopmentTheory(0),
        },
        {
            .heading = QStringLiteral("System Flowcharting."),
            .extras = { ExtraButtonSpec {} },
            .draw = [this] { DrawSystemFlowchart(*this); },
            .theory = systemDevelopmentTheory(1),
        },
        {
            .heading = QStringLiteral("Processing Strategy."),
            .extras = { ExtraButtonSpec {} },
            .draw = [this] { DrawProcessingStrategy(*this); },
            .theory = systemDevelopmentTheory(2),
        },
        {
            .heading = QStringLiteral("File Management System."),
            .hidesInputPanel = true,
            .draw = [] { DrawFileManagement(); },
            .theory = systemDevelopmentTheory(3),
        },
        {
            .heading = QStringLiteral("Computer Hardware."),
            .extras = { ExtraButtonSpec {} },
            .draw = [this] { DrawComputerHardware(*this); },
            .theory = systemDevelopmentTheory(4),
        },
        {
            .heading = QStringLiteral("Computer Software."),
            .hidesInputPanel = true,
            .draw = [] { DrawComputerSoftware(); },
            .theory = systemDevelopmentTheory(5),
        },
    };
}
