/*
 * Runs the Data Handling topic window. The constructor registers seven sub-topics from rows().
 * createControls then adds the picture's mouse handler, the scanner timer, five hidden order-form
 * boxes chained in tab order, and the hidden message label. Every set-up goes through resetValues,
 * which stops the timer, returns to page 0, fills the delivery-date box with the first date
 * allowed from today, and shows the boxes and label on the order form and nowhere else. The box
 * handlers give up when the window is not loaded or the sub-topic is not the order form, and they
 * draw through drawFromHandler at the window's scale.
 */
#include "topics/data/DataHandling.h"

#include "common/Drawing.h"
#include "common/EquipmentFigures.h"
#include "common/HandlerDrawing.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/WindowTimer.h"
#include "platform/DateText.h"
#include "platform/PictureBox.h"
#include "topics/data/DataHandlingDrawings.h"
#include "topics/data/DataHandlingHotspots.h"
#include "topics/data/DataHandlingPaging.h"
#include "topics/data/DataHandlingTheory.h"
#include "topics/data/OrderFormFields.h"
#include "windows/ClickOver.h"
#include "windows/Theory.h"

#include <QFont>

namespace {

// Where the form's fields and message line stand, in the picture's units
// (not stretched by the drawing scale); the tops are the fields' own.
constexpr int FieldLeft = 128;
// These sizes go through the picture's own unit-to-pixel conversion in placeFormControls, so a box
// keeps its place on the drawing at any zoom.
constexpr int FieldWidth = 300;
constexpr int FieldHeight = 20;
constexpr int MessageLeft = 472;
constexpr int MessageTop = 216;
constexpr int MessageHeight = 100;
// Pushes the label's text down one line, below the date line printed on the form.
constexpr int MessageTextDrop = 18; // pixels

// Where each field's text is printed behind it, and where the picture's
// change prints it right-aligned.
constexpr int FieldTextX = 142;
// Indexed by field number 0 to 4; DataEntryBox_Change prints field i's text left-aligned at
// (FieldTextX, FieldTextYs[i]).
constexpr int FieldTextYs[DataHandling::FieldCount] = { 42, 90, 151, 199, 247 };
constexpr int FieldTextRightX = 442;
// Used by Picture1_Change, which prints field i right-aligned to x 442 at FieldTextRightYs[i].
constexpr int FieldTextRightYs[DataHandling::FieldCount] = { 47, 99, 152, 204, 255 };

// One second between scanner redraws, matching the once-a-second flicker the data entry picture
// starts.
constexpr int ScannerInterval = 1000;

} // namespace

// ClickOverScale is the scale every drawing handler and the timer pass on through spec().scale.
DataHandling::DataHandling()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("DATA HANDLING"),
        .scale = ClickOverScale,
        .clearsCalcbox = true,
        .calcFlag = false,
        .resetsOffsetInProc1 = false,
        .triggerRedraws = false })
{
    // The rows' drawing lambdas capture this window, so they draw on this instance.
    setSubTopics(rows());
}

vb::Timer& DataHandling::Timer1()
{
    // loaded() loads the window on first access, then the stored pointer is dereferenced.
    return *loaded(Timer1_);
}

vb::ControlArray<vb::TextBox>& DataHandling::DataEntryBox()
{
    return loaded(DataEntryBox_);
}

vb::Label& DataHandling::Label1()
{
    return *loaded(Label1_);
}

// The base must run first so that Picture1() exists to parent the boxes and label and to receive
// MouseDown.
void DataHandling::createControls(QWidget* form)
{
    TopicTemplate::createControls(form);
    vb::PictureBox* picture = Picture1();
    picture->MouseDown = [this](int button, int shift, float x, float y) {
        vb::guardEvent([&] { Picture1_MouseDown(button, shift, x, y); });
    };

    Timer1_ = makeWindowTimer(form, "Timer1", ScannerInterval, [this] { Timer1_Timer(); });

    const auto fields = orderFormFields();
    vb::TextBox* previous = nullptr;
    // Boxes are named DataEntryBox0 to DataEntryBox4, take their maximum length from the matching
    // field spec, and are tab-ordered by index.
    for (int i = 0; i < FieldCount; ++i) {
        auto* box = new vb::TextBox(picture);
        box->setObjectName(QStringLiteral("DataEntryBox%1").arg(i));
        box->setMaxLength(fields[size_t(i)].maxLength);
        // Every character must pass the field's key check.
        box->setTypedKeysOnly(true);
        box->hide();
        // Each handler captures its own index i, so one set of methods serves all five boxes.
        box->KeyPress = [this, i](int& keyAscii) { DataEntryBox_KeyPress(i, keyAscii); };
        box->LostFocus = [this, i] { DataEntryBox_LostFocus(i); };
        box->Change = [this, i] { DataEntryBox_Change(i); };
        DataEntryBox_.add(i, box);
        if (previous)
            QWidget::setTabOrder(previous, box);
        previous = box;
    }

    // Parented on the picture, so it moves and hides with the drawing.
    Label1_ = new vb::Label(picture);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setWordWrap(true);
    Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Shown but empty on the form, over the line of today's date: see-through
    // (no background of its own), and its text starts one line lower.
    Label1_->setContentsMargins(0, MessageTextDrop, 0, 0);
    Label1_->hide();
    // Must come last, because it places the boxes and label created above.
    placeFormControls();
}

// Form_Deactivate tests Timer1_ directly, so the pointer must read null once the controls are
// gone.
void DataHandling::controlsDestroyed()
{
    TopicTemplate::controlsDestroyed();
    Timer1_ = nullptr;
    Label1_ = nullptr;
    DataEntryBox_.clear();
}

void DataHandling::resetValues()
{
    // Each set-up closes the theory window and halts the scanner; DrawDataEntryVerification
    // restarts it when that picture is drawn.
    vb::skip([] { Theory::instance().Unload(); });
    vb::skip([this] { Timer1().setEnabled(false); });
    // The header's rule: every set-up starts again at page 0.
    PageNumber = 0;
    // Box 4 holds the delivery date. It starts at firstDeliveryDate(today), the same date
    // LostFocus checks against today.
    vb::skip([this] { DataEntryBox()(4).setTextValue(vb::dateText(firstDeliveryDate(vb::today()))); });
    vb::skip([this] { Picture1()->setToolTip(QString()); });
    // OrderFormTopic is 4, so sub-topic 4 is the only one whose boxes and label show.
    const bool orderForm = currentSubTopicNumber() == OrderFormTopic;
    vb::skip([&] { Label1().setVisible(orderForm); });
    for (int i = 0; i < FieldCount; ++i)
        vb::skip([&] { DataEntryBox()(i).setVisible(orderForm); });
}

void DataHandling::Form_Deactivate()
{
    // Using Timer1_ and not Timer1() avoids loading a closed window just to stop its timer.
    if (Timer1_)
        Timer1_->setEnabled(false);
}

void DataHandling::placeFormControls()
{
    vb::PictureBox* picture = Picture1();
    // Both corners are converted separately, so width and height scale exactly like the drawing.
    const auto place = [picture](QWidget& control, int left, int top, int width, int height) {
        const QPointF topLeft = picture->toPixels(QPointF(left, top));
        const QPointF bottomRight = picture->toPixels(QPointF(left + width, top + height));
        control.setGeometry(QRectF(topLeft, bottomRight).toRect());
    };
    const auto fields = orderFormFields();
    for (int i = 0; i < FieldCount; ++i)
        vb::skip([&] { place(DataEntryBox()(i), FieldLeft, fields[size_t(i)].top, FieldWidth, FieldHeight); });
    const int zoom = int(Shared.DisplayZoom);
    // The label widens with the zoom: zoom 2 gives 2*10+185 = 205 picture units.
    vb::skip([&] { place(Label1(), MessageLeft, MessageTop, zoom * 10 + 185, MessageHeight); });
    vb::skip([&] {
        QFont font = Label1().font();
        // At zoom 2 the font is 2*0.5+9 = 10 points.
        font.setPointSizeF(double(Shared.DisplayZoom) * 0.5 + 9);
        Label1().setFont(font);
    });
}

void DataHandling::sub6()
{
    DrawBackupMethods(*this);
}

// Processing (5) and Backup (6) are the paged sub-topics; on any other one the click only unloads
// Theory.
void DataHandling::Trigger_Click(int index)
{
    (void)index; // only the first button is ever shown
    const int subTopic = currentSubTopicNumber();
    if (subTopic == ProcessingTopic || subTopic == BackupTopic) {
        // nextDataHandlingPage picks the page after PageNumber for this sub-topic, and results()
        // redraws it with that page.
        PageNumber = nextDataHandlingPage(subTopic, PageNumber);
        results();
    }
    vb::skip([] { Theory::instance().Unload(); });
}

void DataHandling::Picture1_MouseDown(int button, int shift, float x, float y)
{
    (void)button, (void)shift;
    // The press made this the active window, and the explanation stands under its caption.
    Shared.CurrentForm = this;
    // The hotspot list depends on both sub-topic and page, so each backup or processing page has
    // its own parts.
    PressOnHotspots(dataHandlingHotspots(currentSubTopicNumber(), PageNumber), x, y);
}

void DataHandling::Timer1_Timer()
{
    // Redraws the scanner at (85, 200), where DrawDataEntryVerification first draws it, so only
    // that figure changes.
    drawFromTimerTick(
        *this, spec().scale, [] { vb::skip([] { DrawBarcodeScanner(85, 200, QStringLiteral("Scanned Input")); }); });
}

void DataHandling::Picture1_Change()
{
    if (!isLoaded()) // run by hand after the window closed: it stays closed
        return;
    if (currentSubTopicNumber() != OrderFormTopic)
        return;
    drawFromHandler(*this, spec().scale, [this] {
        for (int i = 0; i < FieldCount; ++i)
            vb::skip([&] {
                // Right-aligned at x 442, the right edge of the 300-unit-wide boxes that start at
                // 128 plus margin.
                PrintTextRight(FieldTextRightX, FieldTextRightYs[i], DataEntryBox()(i).Text(), 0, 8, vb::True);
            });
    });
}

void DataHandling::DataEntryBox_KeyPress(int index, int& keyAscii)
{
    if (!isLoaded()) // run by hand after the window closed: it stays closed
        return;
    // Any key first clears and hides the previous message.
    vb::skip([this] { Label1().hide(); });
    vb::skip([this] { Label1().setCaption(QString()); });
    // Enter is neither echoed nor checked; keys in the other sub-topics stop here too.
    if (keyAscii == KeyEnter || currentSubTopicNumber() != OrderFormTopic)
        return;
    const int code = keyAscii;
    drawFromHandler(*this, spec().scale, [code] {
        // Echoes every non-Enter key in a filled box at (400, 285) before it is checked, so
        // rejected keys are shown as well.
        vb::skip(DrawBox, 0, 400, 285, BoxRelative, 260, 25, 1, QStringLiteral("BF"));
        vb::skip(PrintText, 410, 290,
            QStringLiteral("Last operator key press   '") + QChar(char16_t(code)) + QLatin1Char('\''), 15, 10, vb::True,
            TextStylePlain);
    });
    // A key the field allows is left as typed.
    if (orderKeyAllowed(index, int16_t(code)))
        return;
    // Zero swallows the key. The range check below guards the index into orderFormFields before
    // the field's message is shown.
    keyAscii = 0;
    if (index < 0 || index >= FieldCount)
        return;
    vb::skip([this] { Label1().show(); });
    vb::skip([&] { Label1().setCaption(QString::fromUtf8(orderFormFields()[size_t(index)].message)); });
}

void DataHandling::DataEntryBox_LostFocus(int index)
{
    (void)index; // whichever field it is, the delivery date is checked
    if (!isLoaded()) // run by hand after the window closed: it stays closed
        return;
    vb::skip([this] { Label1().hide(); });
    vb::skip([this] { Label1().setCaption(QString()); });
    if (currentSubTopicNumber() != OrderFormTopic)
        return;
    const QString message = deliveryDateMessage(checkDeliveryDate(DataEntryBox()(4).Text(), vb::today()));
    // An empty message means the date passed, and the label stays hidden.
    if (message.isEmpty())
        return;
    vb::skip([this] { Label1().show(); });
    vb::skip([&] { Label1().setCaption(message); });
}

void DataHandling::DataEntryBox_Change(int index)
{
    if (!isLoaded()) // run by hand after the window closed: it stays closed
        return;
    if (currentSubTopicNumber() != OrderFormTopic || index < 0 || index >= FieldCount)
        return;
    drawFromHandler(*this, spec().scale, [this, index] {
        // Prints the box's current text on the picture at that field's left-aligned position.
        vb::skip(
            PrintText, FieldTextX, FieldTextYs[index], DataEntryBox()(index).Text(), 0, 8, vb::True, TextStylePlain);
    });
}

std::vector<SubTopicSpec> DataHandling::rows()
{
    // Picture rows hide the input panel and carry no extra button.
    const auto picture = [](const char* heading, std::function<void()> draw, int subTopic) {
        return SubTopicSpec {
            .heading = QString::fromLatin1(heading),
            .hidesInputPanel = true,
            .draw = std::move(draw),
            .theory = dataHandlingTheory(subTopic),
        };
    };
    // Paged rows keep the input panel and add the single extra button that Trigger_Click steps.
    const auto paged = [](const char* heading, std::function<void()> draw, int subTopic) {
        return SubTopicSpec {
            .heading = QString::fromLatin1(heading),
            // The drawing captions the button with the page it shows next.
            .extras = { ExtraButtonSpec {} },
            .draw = std::move(draw),
            .theory = dataHandlingTheory(subTopic),
        };
    };
    // A row's position equals its sub-topic number and its theory index, matching DataEntryTopic
    // 3, OrderFormTopic 4, ProcessingTopic 5 and BackupTopic 6.
    return {
        picture(
            "Manual Data Handling System.", [] { DrawManualDataHandling(); }, 0),
        picture(
            "Computer Data Handling System.", [] { DrawComputerDataHandling(); }, 1),
        picture(
            "Data and Information.", [] { DrawDataAndInformation(); }, 2),
        picture(
            "Data Entry and Verification.", [this] { DrawDataEntryVerification(*this); }, 3),
        picture(
            "Data Validation.", [this] { DrawDataValidationForm(*this); }, 4),
        paged(
            "Methods of Processing Data.", [this] { DrawProcessingMethods(*this); }, 5),
        paged(
            "Data Security - Backups.", [this] { sub6(); }, 6),
    };
}
