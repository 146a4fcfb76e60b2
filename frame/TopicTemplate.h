#pragma once
// The template most topic windows follow, built once on the topic form.
//
// A window states its sub-topics as data: one complete row (SubTopicSpec) per
// sub-topic with its heading, prompts (field, input kind, default, label
// format, range checks), extra buttons, toolbar flag, drawing offset and
// scale, drawing procedure and four theory paragraphs. Only its drawings and
// its few deviations stay code. The handlers below run their steps in a fixed
// order that the windows rely on (SuppressInput in particular keeps set-up and
// range-check rewrites of a value label from being read back as new values).
//
// The window object lives for the process; its controls live from load to
// unload. Fields that prompts refer to are members of the window, so the rows
// a window builds in its constructor stay valid.
//
// How to add a topic window is told once, in docs/ARCHITECTURE.md.
//
// A deviation from the template becomes a virtual hook here (or a family base
// between the template and the windows that share it), not a flag. Those that
// exist: beforeDrawing() (a picture tool tip, a chart sized for the drawing),
// resetValues()/loadStartValues(), takeInput(); a prompt's steps around its
// store and limits computed when a check runs are row data; a window that reads its
// SubTopic entry as a counter of its own overrides currentSubTopic(); one
// whose extra buttons act on CurrentForm overrides Trigger_Click to make itself
// CurrentForm before calling the template's.
// Which window uses which hook or option: search for its name.

#include "frame/TopicForm.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

// A caption or input kind: a fixed text, or one of two texts by the window's
// state at the time.
class TopicText {
public:
    TopicText() = default;
    TopicText(const char* text)
        : fixed_(QString::fromUtf8(text))
    {
    }
    TopicText(QString text)
        : fixed_(std::move(text))
    {
    }
    static TopicText choice(std::function<bool()> when, QString ifTrue, QString ifFalse);

    QString operator()() const { return when_ && !when_() ? otherwise_ : fixed_; }
    bool isEmpty() const { return !when_ && fixed_.isEmpty(); }
    // Every text it can give (the registry test checks each kind).
    QStringList alternatives() const;

private:
    QString fixed_; // the text, or the one while `when_` holds
    QString otherwise_;
    std::function<bool()> when_;
};

// A window value a prompt reads and writes: Single, Double, Integer or Long.
// Storing into a 16- or 32-bit field rounds half to even and fails with the
// overflow error beyond its range (the field keeps its value); so does storing
// a value that is not finite into any field.
class FieldRef {
public:
    FieldRef() = default;
    FieldRef(float& f)
        : p_(&f)
    {
    }
    FieldRef(double& d)
        : p_(&d)
    {
    }
    FieldRef(int16_t& i)
        : p_(&i)
    {
    }
    FieldRef(int32_t& l)
        : p_(&l)
    {
    }
    bool isSet() const { return !std::holds_alternative<std::monostate>(p_); }
    double value() const;
    void store(double value) const;
    // CheckInputRange on the field itself, in its own type.
    void checkRange(double limit, int16_t mode) const;

private:
    std::variant<std::monostate, float*, double*, int16_t*, int32_t*> p_;
};

enum class InputConversion {
    AsRead, // the leading numeric value as it is
    Absolute, // its magnitude
    RoundHalfEven, // the nearest whole number, halves to even
    AbsoluteRoundHalfEven, // the nearest whole number to its magnitude
    WholePartOfMagnitude // the whole part of its magnitude (7.9 and -7.9 give 7)
};

enum class LabelFormat {
    Rounded, // FormatNumber with Rounded True: whole numbers plain, others to two decimals
    Unrounded, // FormatNumber with Rounded False: up to eight decimals
    Custom // the prompt's own formatter
};

// The row structs give every member a default, so that a row names only what
// it sets (designated initialisers).
// A limit worked out when the check runs (from the window's values then).
using ComputedLimit = std::function<double()>;

struct RangeCheckSpec {
    // A constant, another field's value at the time, or a limit computed then.
    std::variant<double, FieldRef, ComputedLimit> limit {};
    int16_t mode = 0;
    std::function<bool()> when {}; // empty: always; read before any check of the prompt runs
};

struct PromptSpec {
    TopicText caption {}; // SelectButton(i)
    TopicText kind {}; // InputType; empty leaves InputType as it was
    FieldRef field {}; // where a typed value goes (unset: nothing stored)
    std::optional<double> defaultValue {}; // set again at every set-up of the sub-topic
    LabelFormat format = LabelFormat::Rounded;
    std::function<QString()> formatter {}; // LabelFormat::Custom
    InputConversion conversion = InputConversion::AsRead;
    // A stored value below it becomes it, without a message, before the checks.
    std::optional<double> quietMinimum {};
    std::vector<RangeCheckSpec> checks {}; // run in order after the store
    // Steps around the store, each skipped when it fails: before it; right
    // after it (a quiet correction, shown by the label as the value held);
    // after the checks.
    std::function<void()> beforeStore {};
    std::function<void()> afterStore {};
    std::function<void()> afterChecks {};
};

struct ExtraButtonSpec {
    QString caption {}; // empty: the drawing captions it
    std::function<void()> action {}; // empty: the click does nothing before the redraw (if any)
    bool shown = true; // false: captioned by the set-up, but hidden and disabled
};

struct SubTopicSpec {
    QString heading {}; // the drawing's caption after the title; empty: the drawing sets it
    std::function<void()> setUp {}; // own start values beyond the prompts' defaults
    std::vector<PromptSpec> prompts {}; // LastInput = the last index (-1 for none)
    // Trigger(0..3); unset: hidden and disabled
    std::array<std::optional<ExtraButtonSpec>, TopicForm::TriggerCount> extras {};
    std::function<void()> afterButtons {}; // runs once the extra buttons are shown (one disabled, say)
    std::optional<bool> calcFlag {}; // where the sub-topic differs from the window default
    std::optional<bool> notesFlag {}; // ToolbarFlagNotes where it differs (default on: a window with notes)
    std::optional<bool> printFlag {}; // ToolbarFlagPrint where it differs (default on)
    std::optional<bool> copyFlag {}; // ToolbarFlagCopy where it differs (default on)
    int16_t offsetX = 0; // DrawOffsetX for the drawing
    std::optional<float> scale {}; // DrawScale for the drawing, where it differs
    // The prompt pairs laid again for this sub-topic (unset: the window's places).
    std::optional<PromptPlaces> promptPlaces {};
    // The set-up hides the input panel (every set-up shows it first); the
    // frame's layout then gives the picture its taller shape, and the title
    // panel is hidden with it.
    bool hidesInputPanel = false;
    std::function<void()> draw {}; // empty: an empty picture
    std::array<QString, 4> theory {};
};

struct TopicTemplateSpec {
    QString title {}; // TopicTitle, in capitals
    float scale = 1.28f; // DrawScale of the window, before and after the drawing
    bool clearsCalcbox = false; // results clears Calcbox too
    bool calcFlag = false; // default ToolbarFlagCalc
    bool resetsOffsetInProc1 = false; // Proc_1 also sets DrawOffsetX = 0
    bool triggerRedraws = false; // Trigger_Click ends with results
    // Where the prompt pairs stand, laid at every set-up unless the sub-topic
    // lays its own: a row (left, step, width) or a column.
    PromptPlaces promptPlaces {};
};

class TopicTemplate : public TopicForm {
public:
    TopicTemplate(QString name, TopicTemplateSpec spec);

    QString TopicTitle;

    void Proc_1() override;
    // Clears and redraws. No drawing runs inside another, of this window or
    // another: one asked for while a drawing is under way (a resize or zoom
    // while the drawing's message box is open) runs once after it.
    void results() override;
    void TheoryButton() override;
    void InputLabel_Change(int index) override;
    void SelectButton_Click(int index) override;
    void Trigger_Click(int index) override;
    void Picture1_Click() override;

    // While one lives (the print and copy commands draw the window again at
    // the standard size and back), every drawing of a template window takes
    // the random numbers its last drawing took: the page shows the example on
    // screen, and the window keeps it.
    class SameExamples {
    public:
        SameExamples();
        ~SameExamples();
        SameExamples(const SameExamples&) = delete;
        SameExamples& operator=(const SameExamples&) = delete;
    };

    const TopicTemplateSpec& spec() const { return spec_; }
    // The sub-topic SubTopic(TopicSlot) selects; nullptr when the window lists none.
    virtual const SubTopicSpec* currentSubTopic() const;
    int currentSubTopicNumber() const;
    const std::vector<SubTopicSpec>& subTopics() const { return subTopics_; }

    // For drawings: the caption TopicTitle + ":   " + heading.
    void setHeading(const QString& heading);
    // For drawings: writes the value a drawing used into value label `index`.
    // The write is never read back as an entry (SuppressInput is set around it).
    void showDrawnValue(int index, const QString& text);
    // The text the last drawing wrote into value label `index` (empty when it
    // wrote none): such a label shows what the drawing used, not the field.
    QString drawnValueText(int index) const;
    // For drawings: the height Calcbox is given before SizeCalcbox.
    void setCalcboxHeight(int height);

    // Shows the equation editor and brings it to the front (the usual extra
    // button). The editors sit above this library, so they install the opener.
    static void showEquationEditor();
    static void setEquationEditorOpener(std::function<void()> opener);
    // The same for the algebra editor.
    static void showAlgebraEditor();
    static void setAlgebraEditorOpener(std::function<void()> opener);

protected:
    void setSubTopics(std::vector<SubTopicSpec> subTopics) { subTopics_ = std::move(subTopics); }

    // Proc_1 step 4: values the window resets at every set-up.
    virtual void resetValues() { }
    // Form_Load step 3: values the window sets only when it is loaded.
    virtual void loadStartValues() { }
    // results: after the offset, scale and SuppressInput are set for the
    // drawing and before it draws. A failure there skips the drawing, as one
    // escaping the drawing ends it.
    virtual void beforeDrawing() { }
    // InputLabel_Change step 3: stores the entered value; false ends the handler without a redraw.
    virtual bool takeInput(int index);
    // The entered text (the value-entry window's text box while it is open).
    virtual QString enteredText() const;
    // results: true shows the caption in the title bar before the drawing as
    // well, so a box the drawing opens stands under the caption it had.
    virtual bool titleBarBeforeDrawing() const { return false; }
    // SelectButton_Click: false hands the prompt's input kind to the value
    // entry without storing it in InputType.
    virtual bool storesInputType() const { return true; }
    // Proc_1: false for a window that offers nothing on the main toolbar: its
    // set-up leaves the five flags alone (a window that clears them does so
    // in resetValues), saves no mask and does not call ShowTopicWindow.
    virtual bool offersToolbar() const { return true; }
    // Proc_1: false for a window that never calls ShowSelectButtons: the
    // pairs of the sub-topic's prompts are shown by every set-up and none is
    // hidden.
    virtual bool showsPromptsPerSubTopic() const { return true; }
    // SelectButton_Click: false leaves the calculations and theory windows
    // alone (no hiding, no bringing to the front).
    virtual bool promptClickTouchesSharedWindows() const { return true; }
    // results: false leaves the title panel as it is after the drawing.
    virtual bool drawingUpdatesTitlePanel() const { return true; }
    // results: true ends the reveal with the drawing (RevealAnswers cleared),
    // as the windows that reveal in the picture after their set-up do; a window
    // whose set-up clears it after the drawing instead says false.
    virtual bool drawingEndsReveal() const { return answerDisplay() == AnswerDisplay::PictureAfterSetUp; }

    void Form_Load() override;

private:
    void setUpSubTopic(const SubTopicSpec& subTopic);
    // The first `count` prompt pairs shown, none hidden (no ShowSelectButtons).
    void showPrompts(int count);
    void draw();
    void showKeptValue(int index, const PromptSpec& prompt);
    QString labelText(const PromptSpec& prompt) const;
    void updateTitlePanel();

    TopicTemplateSpec spec_;
    std::vector<SubTopicSpec> subTopics_;
    std::array<QString, PromptCount> drawnValueTexts_;
    // The random numbers the last drawing took.
    std::vector<double> drawingDraws_;
};
