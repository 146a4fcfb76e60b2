/*
 * Builds the Data Files topic window on the topic-window template. It has eight sub-topics, each
 * with a heading, its prompts and extra buttons, a drawing function and four theory paragraphs.
 * Beyond the template's controls it adds a spin button and a label in the input panel, and a timer
 * that steps the sequential search. resetValues puts the entered values and those controls back to
 * their starting state. The sequential sub-topic's set-up shows the spin button and label, Start
 * Search enables the timer, and each tick draws one search step while that sub-topic is current.
 * Spin clicks move the search key within 1 to HighestSearchKey, stop the timer and redraw the key.
 */
#include "topics/data/DataFiles.h"

#include "common/BaseTexts.h"
#include "common/DrawingTarget.h"
#include "common/HandlerDrawing.h"
#include "common/SharedState.h"
#include "frame/TopicFrame.h"
#include "frame/TopicRows.h"
#include "frame/WindowTimer.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "topics/data/DataFilesDrawings.h"
#include "topics/data/DataFilesTheory.h"

#include <QFont>
#include <algorithm>

namespace {

// The spin button and its label stand on the input panel's upper row, above
// the two search buttons, which the panel closes up at its left: as they
// stood over the buttons in the design, so the panel stays narrow.
constexpr int SpinLeft = 1040;
constexpr int SpinTop = 120;
constexpr int SpinWidth = 240;
constexpr int SpinHeight = 375;
constexpr int SearchLabelLeft = 1440;
constexpr int SearchLabelTop = 240;
constexpr int SearchLabelWidth = 1575;
constexpr int SearchLabelHeight = 255;

// Positions are kept in twips and converted to pixels here as the controls are placed.
int filesPx(int twips)
{
    return vb::twipsToPixels(twips);
}

// A prompt whose entry is taken as its magnitude.
PromptSpec filesPrompt(const char* caption, const char* kind, FieldRef field, std::optional<double> defaultValue,
    std::vector<RangeCheckSpec> checks, LabelFormat format = LabelFormat::Rounded)
{
    PromptSpec spec = prompt(caption, kind, field, defaultValue, std::move(checks), format);
    // Set after prompt() returns, so every data-files prompt converts its entry this way whatever
    // the shared helper chose.
    spec.conversion = InputConversion::Absolute;
    return spec;
}

} // namespace

// setSubTopics takes the eight rows built by rows() during construction, and their lambdas capture
// this.
DataFiles::DataFiles()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("DATA FILES"),
        .scale = 1.28f,
        .clearsCalcbox = true,
        .calcFlag = true,
        .resetsOffsetInProc1 = true,
        .triggerRedraws = false })
{
    setSubTopics(rows());
}

vb::Timer& DataFiles::Timer2()
{
    return *loaded(timer2_);
}

vb::SpinButton* DataFiles::UpDown1()
{
    return loaded(upDown1_).data();
}

vb::Label* DataFiles::Label1()
{
    return loaded(label1_).data();
}

void DataFiles::createControls(QWidget* form)
{
    // The template's controls are made first; the new ones are parented to its Panel3D1, found by
    // object name.
    TopicTemplate::createControls(form);
    auto* panel = form->findChild<vb::Panel3D*>(QStringLiteral("Panel3D1"));

    upDown1_ = new vb::SpinButton(panel);
    upDown1_->setObjectName(QStringLiteral("UpDown1"));
    upDown1_->setGeometry(filesPx(SpinLeft), filesPx(SpinTop), filesPx(SpinWidth), filesPx(SpinHeight));
    upDown1_->UpClick = [this] { UpDown1_UpClick(); };
    upDown1_->DownClick = [this] { UpDown1_DownClick(); };
    // Hidden until the sequential sub-topic's set-up shows it, together with Label1.
    upDown1_->hide();

    label1_ = new vb::Label(panel);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(QFont(QStringLiteral("Arial"), 9));
    label1_->setText(QStringLiteral("Search for key."));
    label1_->setGeometry(
        filesPx(SearchLabelLeft), filesPx(SearchLabelTop), filesPx(SearchLabelWidth), filesPx(SearchLabelHeight));
    label1_->hide();

    // Made running at load, but resetValues disables it, so the search steps only after Start
    // Search enables it again.
    timer2_ = makeWindowTimer(
        form, "Timer2", SearchIntervalMs, [this] { Timer2_Timer(); }, TimerAtLoad::Running);
}

void DataFiles::controlsDestroyed()
{
    TopicTemplate::controlsDestroyed();
    // Cleared with the form's controls, so none of the three QPointers still names a destroyed
    // widget.
    timer2_ = nullptr;
    upDown1_ = nullptr;
    label1_ = nullptr;
}

void DataFiles::loadStartValues()
{
    // Cleared only here and by the New customer button; a set-up leaves it as it is.
    CustomerNumberDrawn = false;
}

void DataFiles::resetValues()
{
    // These match the default values given to the prompts in rows(). DataByte is a decimal number
    // whose digits are the eight bits, capped at 11111111; both it and that cap are below 2^24, so
    // a float holds them exactly.
    FirstBucketKey = 100;
    BucketNumber = 125;
    RecordsPerBucket = 12;
    SearchRecordKey = 1234;
    SearchKey = 0;
    IndexKey = 452;
    CustomerNumberEntry = 55443320;
    DataByte = 10011011;
    ErrorBit = 4;
    vb::skip([&] { Label1()->hide(); });
    vb::skip([&] { usePicture(Picture1()); });
    vb::skip([&] { Panel3D1()->show(); });
    vb::skip([&] { (*SelectButton())(1).setEnabled(true); });
    vb::skip([&] { (*InputLabel())(1).setEnabled(true); });
    // The search timer stops on every set-up, whichever sub-topic is chosen.
    vb::skip([&] { Timer2().setEnabled(false); });
    vb::skip([&] { Picture1()->setBackColor(Qt::white); });
    vb::skip(SetTriggerButtons, false, false, false);
    // The captions go back to the sequential search's button names.
    vb::skip([&] { (*Trigger())(0).setCaption(QStringLiteral("Start Search")); });
    vb::skip([&] { (*Trigger())(1).setCaption(QStringLiteral("Stop Search")); });
    vb::skip([&] { UpDown1()->hide(); });
}

void DataFiles::Timer2_Timer()
{
    // A tick left pending by a change of sub-topic does nothing. The search
    // goes on while another window is active: it draws on this window's
    // picture and leaves that window's drawing state as it found it.
    if (currentSubTopicNumber() != SequentialTopic)
        return;
    // Each tick, 200 ms apart, draws one DrawSearchStep at the window's scale.
    drawFromTimerTick(*this, spec().scale, [this] { DrawSearchStep(*this); });
}

void DataFiles::UpDown1_UpClick()
{
    // Clamped at HighestSearchKey: from 100 the up arrow stays at 100, while 41 becomes 42.
    searchKeyChosen(std::min<int16_t>(int16_t(SearchKey + 1), HighestSearchKey));
}

void DataFiles::UpDown1_DownClick()
{
    // Clamped at 1; from the reset value 0 either arrow gives 1.
    searchKeyChosen(std::max<int16_t>(int16_t(SearchKey - 1), 1));
}

void DataFiles::searchKeyChosen(int16_t key)
{
    // The arrows belong to the loaded window; a late click never loads it again.
    if (!isLoaded())
        return;
    SearchKey = key;
    vb::skip([&] { Label1()->setCaption(QStringLiteral("Search key ") + vb::Str(int(SearchKey))); });
    // Stopping the timer and zeroing SearchPosition abandons any search under way, so the next
    // Start Search begins from position 0 with the new key.
    vb::skip([&] { Timer2().setEnabled(false); });
    SearchPosition = 0;
    drawFromHandler(*this, spec().scale, [this] { DrawSearchKey(*this); });
}

void DataFiles::startSearch()
{
    // The position is reset in the same handler before control returns to the event loop, so no
    // tick can run with the old position.
    vb::skip([&] { Timer2().setEnabled(true); });
    SearchPosition = 0;
    drawFromHandler(*this, spec().scale, ClearSearchResult);
}

std::vector<SubTopicSpec> DataFiles::rows()
{
    using namespace InputKinds;
    // Used by New Packet, which only redraws.
    const auto redraw = [this] { results(); };

    PromptSpec index = filesPrompt("Index", PositiveInteger, IndexKey, 452, { atMost(2000) });
    index.quietMinimum = 1;
    PromptSpec dataByte = filesPrompt("1 Byte Data", Binary, DataByte, 10011011, { atMost(11111111) });
    dataByte.format = LabelFormat::Custom;
    dataByte.formatter = [this] {
        QString out;
        vb::skip([&] { PadBinary8(vb::CLng(DataByte), out); });
        return out;
    };

    // Row order is the sub-topic number: row 1 is SequentialTopic, and dataFilesTheory takes the
    // same index, 0 to 7.
    return {
        {
            .heading = QStringLiteral("Fixed Length Record."),
            .setUp = [this] { Panel3D1()->hide(); },
            .draw = [this] { DrawFixedLengthRecord(*this); },
            .theory = dataFilesTheory(0),
        },
        {
            .heading = QStringLiteral("Sequential Files."),
            .setUp =
                [this] {
                    Label1()->show();
                    UpDown1()->show();
                },
            .extras = { extraButton("Start Search", [this] { startSearch(); }),
                extraButton("Stop Search", [this] { Timer2().setEnabled(false); }) },
            .calcFlag = false,
            .draw = [this] { DrawSequentialFile(*this); },
            .theory = dataFilesTheory(1),
        },
        {
            .heading = QStringLiteral("Index Sequential Files."),
            .prompts = { index },
            .calcFlag = false,
            .offsetX = 60,
            .draw = [this] { DrawIndexedSequentialFile(*this); },
            .theory = dataFilesTheory(2),
        },
        {
            .heading = QStringLiteral("Random Access Hash Tables."),
            .extras = { extraButton("Records",
                            [this] {
                                // Records and Duplicate only choose DuplicateKey before redrawing.
                                DuplicateKey = false;
                                results();
                            }),
                extraButton("Duplicate",
                    [this] {
                        DuplicateKey = true;
                        results();
                    }) },
            .draw = [this] { DrawHashTable(*this); },
            .theory = dataFilesTheory(3),
        },
        {
            .heading = QStringLiteral("Locating Individual Records."),
            .prompts = { filesPrompt("Search Record", PositiveInteger, SearchRecordKey, 1234,
                             { atLeast(FirstBucketKey), atMost(20000) }),
                filesPrompt("Bucket No", PositiveInteger, BucketNumber, 125, { atMost(20000) }),
                filesPrompt("Records", PositiveInteger, RecordsPerBucket, 12, { atMost(20000) }),
                filesPrompt("1st Bucket Key", PositiveInteger, FirstBucketKey, 100, { atMost(SearchRecordKey) }) },
            .offsetX = 60,
            .draw = [this] { DrawLocatingRecords(*this); },
            .theory = dataFilesTheory(4),
        },
        {
            .heading = QStringLiteral("Check Digits."),
            .prompts = { filesPrompt("Customer No.", PositiveInteger, CustomerNumberEntry, 55443320,
                { atMost(99999999) }, LabelFormat::Unrounded) },
            .extras = { extraButton("New customer",
                [this] {
                    CustomerNumberDrawn = false;
                    results();
                }) },
            .calcFlag = false,
            .offsetX = 60,
            .draw = [this] { DrawCheckDigits(*this); },
            .theory = dataFilesTheory(5),
        },
        {
            .heading = QStringLiteral("Parity Error Checking."),
            .prompts = { dataByte, filesPrompt("Error Bit", PositiveInteger, ErrorBit, 4, { atMost(7) }) },
            .extras = { extraButton("Odd Parity",
                            [this] {
                                // Each click steps ParityMode 0, 1, 2 and back to 0.
                                ParityMode = int16_t((ParityMode + 1) % 3);
                                results();
                            }),
                extraButton("Cancel Error",
                    [this] {
                        // Toggles, so a second click brings the error back.
                        ErrorCleared = !ErrorCleared;
                        results();
                    }) },
            .calcFlag = false,
            .draw = [this] { DrawParityCheck(*this); },
            .theory = dataFilesTheory(6),
        },
        {
            .heading = QStringLiteral("Cyclic Redundancy Check."),
            .prompts = { filesPrompt("Data Address", PositiveInteger, DataAddress, 1234, { atMost(1023) }),
                filesPrompt("Coefficient", PositiveInteger, Coefficient, 4, { atMost(9), atLeastOrEqual(1) }) },
            .extras = { extraButton("New Packet", redraw) },
            .calcFlag = false,
            .draw = [this] { DrawCyclicRedundancyCheck(*this); },
            .theory = dataFilesTheory(7),
        },
    };
}
