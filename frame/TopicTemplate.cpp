#include "frame/TopicTemplate.h"

#include "common/NumberTexts.h"
#include "common/SharedState.h"
#include "frame/RangeCheck.h"
#include "frame/RemakingExamples.h"
#include "frame/TitlePanel.h"
#include "frame/TopicFrame.h"
#include "platform/KeptRandomDraws.h"
#include "platform/ResetHooks.h"
#include "platform/Runtime.h"
#include "windows/CalcForm.h"
#include "windows/EntryFormat.h"
#include "windows/InputForm.h"
#include "windows/Theory.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <limits>

// ---- TopicText ----

TopicText TopicText::choice(std::function<bool()> when, QString ifTrue, QString ifFalse)
{
    TopicText text(std::move(ifTrue));
    text.otherwise_ = std::move(ifFalse);
    text.when_ = std::move(when);
    return text;
}

QStringList TopicText::alternatives() const
{
    if (when_)
        return { fixed_, otherwise_ };
    return { fixed_ };
}

// ---- FieldRef ----

double FieldRef::value() const
{
    if (auto* f = std::get_if<float*>(&p_))
        return **f;
    if (auto* d = std::get_if<double*>(&p_))
        return **d;
    if (auto* i = std::get_if<int16_t*>(&p_))
        return **i;
    if (auto* l = std::get_if<int32_t*>(&p_))
        return **l;
    return 0;
}

void FieldRef::store(double value) const
{
    // A number beyond the Double range (typed "1E999") is no value either: the
    // old runtime's reading failed with the overflow error, never an infinity.
    if (!std::isfinite(value))
        throw vb::VbError(vb::Overflow);
    if (auto* f = std::get_if<float*>(&p_)) {
        // Nor can a Single hold what lies beyond its range.
        if (std::fabs(value) > double(std::numeric_limits<float>::max()))
            throw vb::VbError(vb::Overflow);
        **f = float(value);
    } else if (auto* d = std::get_if<double*>(&p_)) {
        **d = value;
    } else if (auto* i = std::get_if<int16_t*>(&p_)) {
        **i = vb::CInt(value);
    } else if (auto* l = std::get_if<int32_t*>(&p_)) {
        **l = vb::CLng(value);
    }
}

void FieldRef::checkRange(double limit, int16_t mode) const
{
    if (auto* f = std::get_if<float*>(&p_)) {
        CheckInputRange(**f, limit, mode);
    } else if (auto* d = std::get_if<double*>(&p_)) {
        CheckInputRange(**d, limit, mode);
    } else if (auto* i = std::get_if<int16_t*>(&p_)) {
        CheckInputRange(**i, limit, mode);
    } else if (auto* l = std::get_if<int32_t*>(&p_)) {
        double v = **l;
        CheckInputRange(v, limit, mode);
        **l = vb::CLng(v);
    }
}

TopicTemplate::TopicTemplate(QString name, TopicTemplateSpec spec)
    : TopicForm(std::move(name))
    , spec_(std::move(spec))
{
    layPrompts(spec_.promptPlaces);
}

// ---- sub-topics ----

int TopicTemplate::currentSubTopicNumber() const
{
    int number = -1;
    vb::skip([&] { number = Shared.SubTopic(TopicSlot()); });
    return number;
}

const SubTopicSpec* TopicTemplate::currentSubTopic() const
{
    const int number = currentSubTopicNumber();
    if (number < 0 || number >= int(subTopics_.size()))
        return nullptr;
    return &subTopics_[size_t(number)];
}

void TopicTemplate::setHeading(const QString& heading)
{
    setCaption(TopicTitle + QStringLiteral(":   ") + heading);
}

void TopicTemplate::showDrawnValue(int index, const QString& text)
{
    const bool suppressed = Shared.SuppressInput;
    Shared.SuppressInput = true;
    vb::skip([&] { (*InputLabel())(index).setCaption(text); });
    Shared.SuppressInput = suppressed;
    if (index >= 0 && index < PromptCount)
        drawnValueTexts_[size_t(index)] = text;
}

QString TopicTemplate::drawnValueText(int index) const
{
    return index >= 0 && index < PromptCount ? drawnValueTexts_[size_t(index)] : QString();
}

void TopicTemplate::setCalcboxHeight(int height)
{
    if (vb::PictureBox* box = Calcbox())
        box->resize(box->width(), height);
}

namespace {
std::function<void()>& equationEditorOpener()
{
    static std::function<void()> opener;
    return opener;
}
const vb::ResetRegistration kOpenerReset("equation-editor opener", [] { equationEditorOpener() = {}; });
std::function<void()>& algebraEditorOpener()
{
    static std::function<void()> opener;
    return opener;
}
const vb::ResetRegistration kAlgebraOpenerReset("algebra-editor opener", [] { algebraEditorOpener() = {}; });
} // namespace

void TopicTemplate::setEquationEditorOpener(std::function<void()> opener)
{
    equationEditorOpener() = std::move(opener);
}

void TopicTemplate::showEquationEditor()
{
    if (equationEditorOpener())
        equationEditorOpener()();
}

void TopicTemplate::setAlgebraEditorOpener(std::function<void()> opener)
{
    algebraEditorOpener() = std::move(opener);
}

void TopicTemplate::showAlgebraEditor()
{
    if (algebraEditorOpener())
        algebraEditorOpener()();
}

QString TopicTemplate::labelText(const PromptSpec& prompt) const
{
    if (prompt.format == LabelFormat::Custom)
        return prompt.formatter ? prompt.formatter() : QString();
    QString out;
    const int16_t rounded = prompt.format == LabelFormat::Rounded ? vb::True : vb::False;
    FormatNumber(float(prompt.field.value()), out, rounded);
    return out;
}

// ---- handlers ----

void TopicTemplate::Form_Load()
{
    TopicTitle = spec_.title;
    Shared.SuppressInput = true;
    vb::skip(&TopicTemplate::loadStartValues, this);
    Proc_1();
}

void TopicTemplate::Proc_1()
{
    // 1-2: showing a window that is not loaded runs Form_Load, and with it a nested Proc_1.
    Show();
    Shared.CurrentForm = this;
    // 3: from here on a failing statement is skipped.
    vb::skip(&TopicTemplate::resetValues, this);
    Shared.CurrentPicture = Picture1();
    if (spec_.resetsOffsetInProc1)
        Shared.DrawOffsetX = 0;
    if (offersToolbar()) {
        Shared.ToolbarFlagNotes = true;
        Shared.ToolbarFlagPrint = true;
        Shared.ToolbarFlagCopy = true;
        Shared.ToolbarFlagCalc = spec_.calcFlag;
        Shared.ToolbarFlagGraph = false;
    }
    const SubTopicSpec* subTopic = currentSubTopic();
    if (subTopic)
        setUpSubTopic(*subTopic);
    if (offersToolbar())
        offerToolbar();
    if (showsPromptsPerSubTopic()) {
        int16_t promptCount = PromptCount;
        vb::skip(ShowSelectButtons, promptCount);
    } else {
        showPrompts(subTopic ? int(subTopic->prompts.size()) : 0);
    }
    vb::skip(&TopicTemplate::results, this);
}

void TopicTemplate::showPrompts(int count)
{
    for (int i = 0; i < count; ++i) {
        if (SelectButton())
            vb::skip([&] { (*SelectButton())(i).setVisible(true); });
        vb::skip([&] { (*InputLabel())(i).setVisible(true); });
    }
}

void TopicTemplate::setUpSubTopic(const SubTopicSpec& subTopic)
{
    layPrompts(subTopic.promptPlaces.value_or(spec_.promptPlaces));
    vb::skip([&] { Panel3D1()->setVisible(!subTopic.hidesInputPanel); });
    if (subTopic.setUp)
        vb::skip(subTopic.setUp);
    for (const PromptSpec& prompt : subTopic.prompts)
        if (prompt.defaultValue)
            vb::skip(&FieldRef::store, prompt.field, *prompt.defaultValue);
    for (int i = 0; i < TriggerCount; ++i) {
        const auto& extra = subTopic.extras[size_t(i)];
        if (extra && !extra->caption.isEmpty())
            vb::skip([&] { (*Trigger())(i).setCaption(extra->caption); });
    }
    const auto shown = [&](int i) { return subTopic.extras[size_t(i)] && subTopic.extras[size_t(i)]->shown; };
    // The library's SetTriggerButtons knows the first three; the rest follow the row too.
    for (int i = 3; i < TriggerCount; ++i) {
        vb::skip([&] { (*Trigger())(i).setEnabled(shown(i)); });
        vb::skip([&] { (*Trigger())(i).setVisible(shown(i)); });
    }
    vb::skip(SetTriggerButtons, shown(0), shown(1), shown(2));
    if (subTopic.afterButtons)
        vb::skip(subTopic.afterButtons);
    if (subTopic.calcFlag)
        Shared.ToolbarFlagCalc = *subTopic.calcFlag;
    if (subTopic.notesFlag)
        Shared.ToolbarFlagNotes = *subTopic.notesFlag;
    if (subTopic.printFlag)
        Shared.ToolbarFlagPrint = *subTopic.printFlag;
    if (subTopic.copyFlag)
        Shared.ToolbarFlagCopy = *subTopic.copyFlag;
    // A prompt clicked and its entry cancelled leaves SuppressInput clear: the
    // set-up's own label texts are still never read back as entries.
    const bool suppressed = Shared.SuppressInput;
    Shared.SuppressInput = true;
    for (int i = 0; i < int(subTopic.prompts.size()); ++i) {
        const PromptSpec& prompt = subTopic.prompts[size_t(i)];
        if (SelectButton())
            vb::skip([&] { (*SelectButton())(i).setCaption(prompt.caption()); });
        vb::skip([&] { (*InputLabel())(i).setCaption(labelText(prompt)); });
    }
    Shared.SuppressInput = suppressed;
    Shared.LastInput = int16_t(int(subTopic.prompts.size()) - 1);
}

namespace {

// The drawing under way (of any template window) and the redraws asked for meanwhile.
bool drawingUnderWay = false;
std::vector<TopicTemplate*> redrawsAskedFor;
// Redraws run after one drawing; a drawing that keeps asking for itself stops here.
constexpr int MostRedrawsAfterADrawing = 8;

// How many SameExamples live.
int sameExamplesAsked = 0;

} // namespace

TopicTemplate::SameExamples::SameExamples()
{
    ++sameExamplesAsked;
}

TopicTemplate::SameExamples::~SameExamples()
{
    --sameExamplesAsked;
}

bool remakingExamples()
{
    return sameExamplesAsked > 0;
}

void TopicTemplate::results()
{
    if (drawingUnderWay) {
        if (std::find(redrawsAskedFor.begin(), redrawsAskedFor.end(), this) == redrawsAskedFor.end())
            redrawsAskedFor.push_back(this);
        return;
    }
    drawingUnderWay = true;
    const auto done = qScopeGuard([] {
        drawingUnderWay = false;
        redrawsAskedFor.clear();
    });
    draw();
    // What the first drawing left current stays current, as when the redraws
    // ran inside it.
    TopicWindow* form = Shared.CurrentForm;
    vb::PictureBox* picture = Shared.CurrentPicture;
    for (int run = 0; run < MostRedrawsAfterADrawing && !redrawsAskedFor.empty(); ++run) {
        TopicTemplate* next = redrawsAskedFor.front();
        redrawsAskedFor.erase(redrawsAskedFor.begin());
        next->draw();
    }
    Shared.CurrentForm = form;
    Shared.CurrentPicture = picture;
}

void TopicTemplate::draw()
{
    // A new drawing keeps the random numbers it takes; one made again for the
    // page takes them once more.
    if (sameExamplesAsked == 0)
        drawingDraws_.clear();
    const vb::KeptRandomDraws draws(drawingDraws_);
    drawnValueTexts_.fill(QString());
    const SubTopicSpec* subTopic = currentSubTopic();
    if (spec_.clearsCalcbox && Calcbox()) {
        Shared.CurrentPicture = Calcbox();
        Shared.CurrentPicture->Cls();
    }
    Shared.CurrentPicture = Picture1();
    Shared.CurrentPicture->Cls();
    Shared.DrawOffsetX = 0;
    Shared.DrawScale = spec_.scale;
    Shared.SuppressInput = false;
    vb::setHourglass(true);
    if (titleBarBeforeDrawing())
        updateTitlePanel();
    if (subTopic) {
        Shared.DrawOffsetX = subTopic->offsetX;
        if (subTopic->scale)
            Shared.DrawScale = *subTopic->scale;
        // The drawing skips its own failing statements; one that escapes ends the
        // drawing, and what was drawn stays. Its first step is the caption.
        vb::skip([&] {
            beforeDrawing();
            if (!subTopic->heading.isEmpty())
                setHeading(subTopic->heading);
            if (subTopic->draw)
                subTopic->draw();
        });
    }
    Shared.DrawOffsetX = 0;
    Shared.DrawScale = spec_.scale;
    // The answers show in the one drawing after the show-calculations command.
    if (drawingEndsReveal())
        Shared.RevealAnswers = false;
    Shared.CurrentForm = this;
    Shared.CurrentPicture = Picture1();
    vb::setHourglass(false);
    if (drawingUpdatesTitlePanel())
        updateTitlePanel();
    Shared.SuppressInput = true;
}

void TopicTemplate::updateTitlePanel()
{
    // The panels' own visibility flags, not whether the window is on screen.
    const bool panelShown = !Panel3D1()->isHidden();
    bool captionFits = false;
    if (panelShown) {
        SSPanel1()->setCaption(Caption());
        captionFits = fitTitleCaption(*SSPanel1());
    }
    // A title panel the prompt pairs leave no room for, or too little for
    // its caption's words, stays hidden.
    SSPanel1()->setVisible(panelShown && captionFits && SSPanel1()->width() > 0);
}

void TopicTemplate::TheoryButton()
{
    Shared.CurrentForm = this;
    Theory::instance().setCaption(Caption());
    Shared.TheoryText1.clear();
    Shared.TheoryText2.clear();
    Shared.TheoryText3.clear();
    Shared.TheoryText4.clear();
    if (const SubTopicSpec* subTopic = currentSubTopic()) {
        Shared.TheoryText1 = subTopic->theory[0];
        Shared.TheoryText2 = subTopic->theory[1];
        Shared.TheoryText3 = subTopic->theory[2];
        Shared.TheoryText4 = subTopic->theory[3];
    }
}

void TopicTemplate::SelectButton_Click(int index)
{
    Shared.CurrentForm = this;
    Shared.CurrentPicture = Picture1();
    Shared.SuppressInput = true;
    Shared.InputTarget = InputLabel()->get(index);
    // Hiding a shared window that is not open leaves it closed.
    if (promptClickTouchesSharedWindows()) {
        if (CalcForm::instance().isLoaded())
            CalcForm::instance().Hide();
        if (Theory::instance().isLoaded() && Theory::instance().Visible())
            Theory::instance().ZOrder();
    }
    QString kind = Shared.InputType;
    const SubTopicSpec* subTopic = currentSubTopic();
    if (subTopic && index >= 0 && index < int(subTopic->prompts.size())) {
        const TopicText& promptKind = subTopic->prompts[size_t(index)].kind;
        if (!promptKind.isEmpty()) {
            kind = promptKind();
            if (storesInputType())
                Shared.InputType = kind;
        }
    }
    int16_t index16 = int16_t(index);
    OpenInputForm(kind, index16);
    Shared.SuppressInput = false;
}

QString TopicTemplate::enteredText() const
{
    // The value-entry window is open while a confirmed value arrives; a label
    // change at any other time reads nothing (0) rather than loading it.
    if (!InputForm::instance().isLoaded())
        return QString();
    return InputForm::instance().InputValue().Text();
}

namespace {

// Stores into `field` the value nearest to `value`, a finite number past what
// the field holds, at the edge of the field's range on the number's side: an
// Integer's 32767 or -32768, a Long's, a Single's. A store that fails leaves
// the field as it was, so the edges are tried from the widest in and the
// first the field takes is its own. None where it takes none.
std::optional<double> storeNearestHeld(const FieldRef& field, double value)
{
    constexpr double Highest[] = { double(std::numeric_limits<float>::max()),
        double(std::numeric_limits<int32_t>::max()), double(std::numeric_limits<int16_t>::max()) };
    constexpr double Lowest[] = { -double(std::numeric_limits<float>::max()),
        double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int16_t>::min()) };
    for (double edge : value < 0 ? Lowest : Highest) {
        if (std::fabs(edge) < std::fabs(value) && vb::skip(&FieldRef::store, field, edge))
            return edge;
    }
    return std::nullopt;
}

} // namespace

bool TopicTemplate::takeInput(int index)
{
    const SubTopicSpec* subTopic = currentSubTopic();
    if (!subTopic || index < 0 || index >= int(subTopic->prompts.size()))
        return true;
    const PromptSpec& prompt = subTopic->prompts[size_t(index)];
    if (!prompt.field.isSet())
        return true;
    if (prompt.beforeStore)
        vb::skip(prompt.beforeStore);
    double entered = 0;
    double converted = 0;
    bool stored = vb::skip([&] {
        entered = vb::Val(enteredText());
        converted = entered;
        if (prompt.conversion == InputConversion::Absolute)
            converted = std::fabs(entered);
        else if (prompt.conversion == InputConversion::RoundHalfEven)
            converted = vb::roundHalfEven(entered);
        else if (prompt.conversion == InputConversion::AbsoluteRoundHalfEven)
            converted = vb::roundHalfEven(std::fabs(entered));
        else if (prompt.conversion == InputConversion::WholePartOfMagnitude)
            converted = vb::Int(std::fabs(entered));
        prompt.field.store(converted);
    });
    // A number past what the field holds (fifteen digits for an Integer) is
    // limited like any value past its limit: the field takes the nearest value
    // it holds, and the checks below limit it further where theirs is nearer.
    std::optional<double> heldAtItsEdge;
    if (!stored && std::isfinite(converted)) {
        heldAtItsEdge = storeNearestHeld(prompt.field, converted);
        stored = heldAtItsEdge.has_value();
    }
    if (stored && prompt.afterStore)
        vb::skip(prompt.afterStore);
    // The label shows what the field holds: the kept value of a refused entry,
    // and the value held where the prompt's conversion or a whole-number field
    // changed the entry (a magnitude, a rounded number). Single precision is no change.
    if (!stored || converted != entered || float(prompt.field.value()) != float(converted))
        showKeptValue(index, prompt);
    if (prompt.quietMinimum && prompt.field.value() < *prompt.quietMinimum) {
        vb::skip(&FieldRef::store, prompt.field, *prompt.quietMinimum);
        showKeptValue(index, prompt);
    }
    // The conditions are read before any check runs, so two checks under
    // opposite conditions act as one choice of check.
    std::vector<bool> applies;
    for (const RangeCheckSpec& check : prompt.checks) {
        bool holds = !check.when;
        if (check.when)
            vb::skip([&] { holds = check.when(); });
        applies.push_back(holds);
    }
    for (size_t c = 0; c < prompt.checks.size(); ++c) {
        const RangeCheckSpec& check = prompt.checks[c];
        vb::skip([&] {
            if (!applies[c])
                return;
            double limit = 0;
            if (const auto* constant = std::get_if<double>(&check.limit))
                limit = *constant;
            else if (const auto* field = std::get_if<FieldRef>(&check.limit))
                limit = field->value();
            else if (const auto& computed = std::get<ComputedLimit>(check.limit))
                limit = computed();
            prompt.field.checkRange(limit, check.mode);
        });
    }
    // No check limited it further: the field's own edge is the limit reported.
    if (heldAtItsEdge && prompt.field.value() == *heldAtItsEdge) {
        double limited = converted;
        vb::skip([&] { CheckInputRange(limited, std::fabs(*heldAtItsEdge), RangeMaxMagnitude); });
    }
    if (prompt.afterChecks)
        vb::skip(prompt.afterChecks);
    return true;
}

// A value the field cannot hold leaves the field as it was, and one the field
// holds changed is not the entry's text: its label shows the value held, which
// is the one the picture uses.
void TopicTemplate::showKeptValue(int index, const PromptSpec& prompt)
{
    const bool suppressed = Shared.SuppressInput;
    Shared.SuppressInput = true;
    QString text;
    // A held value the label's own formatter cannot write (a capacitance
    // beyond a Single in microfarads) is written as the entry writes it, so the
    // label never keeps a text the field does not hold.
    if (!vb::skip([&] { text = labelText(prompt); }))
        text = heldValueEntryText(prompt.kind.isEmpty() ? Shared.InputType : prompt.kind(), prompt.field.value());
    vb::skip([&] { (*InputLabel())(index).setCaption(text); });
    Shared.SuppressInput = suppressed;
}

void TopicTemplate::InputLabel_Change(int index)
{
    if (Shared.SuppressInput)
        return;
    bool redraw = true;
    vb::skip([&] { redraw = takeInput(index); });
    if (redraw)
        results();
}

void TopicTemplate::Trigger_Click(int index)
{
    const SubTopicSpec* subTopic = currentSubTopic();
    if (subTopic && index >= 0 && index < TriggerCount) {
        const auto& extra = subTopic->extras[size_t(index)];
        if (extra && extra->action)
            extra->action();
    }
    if (spec_.triggerRedraws)
        results();
}

void TopicTemplate::Picture1_Click()
{
    if (Theory::instance().isLoaded())
        Theory::instance().Hide();
    if (CalcForm::instance().isLoaded())
        CalcForm::instance().Hide();
}
