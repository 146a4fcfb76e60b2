#pragma once
// The template most topic windows follow, built once.
//
// A window states its sub-topics as data (SubTopicSpec: prompts with their
// fields, input kinds, defaults, conversions and range checks; extra buttons;
// toolbar flag; drawing offset and scale; drawing procedure; four theory
// paragraphs) and keeps only its drawings and its few deviations as code.
// The handlers below run their steps in a fixed order that the windows rely
// on (SuppressInput in particular keeps set-up and range-check rewrites of a
// value label from being read back as new values).
//
// The window object lives for the process; its controls live from load to
// unload. Fields that prompts refer to are members of the window, so the
// tables a window builds in its constructor stay valid.
//
// Adding a topic window: derive from TopicTemplate with a TopicTemplateSpec
// (title, slot, flags); give it its values as members; fill one SubTopicSpec
// per sub-topic in the constructor (prompts point at the members, draw calls
// the window's drawing procedure, which reads the members and draws through
// the common library); override resetValues() for what Proc_1 resets; add the
// window to registerWindows() (app/) under its name in the contents.

#include "frame/FrameWindow.h"
#include "platform/PictureBox.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

// A caption or input kind: a fixed text, or one that depends on the window's state.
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
    TopicText(std::function<QString()> source)
        : source_(std::move(source))
    {
    }
    QString operator()() const { return source_ ? source_() : fixed_; }
    bool isEmpty() const { return !source_ && fixed_.isEmpty(); }

private:
    QString fixed_;
    std::function<QString()> source_;
};

// A window value a prompt reads and writes: Single, Double, Integer or Long.
// Storing into a 16- or 32-bit field rounds half to even and fails with the
// overflow error beyond its range (the field keeps its value).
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
    RoundHalfEven // the nearest whole number, halves to even
};

enum class LabelFormat {
    Rounded, // FormatNumber with Rounded True: whole numbers plain, others to two decimals
    Unrounded, // FormatNumber with Rounded False: up to eight decimals
    Custom // the prompt's own formatter
};

struct RangeCheckSpec {
    std::variant<double, FieldRef> limit; // a constant, or another field's value at the time
    int16_t mode = 0;
    std::function<bool()> when; // empty: always
};

struct PromptSpec {
    TopicText caption; // SelectButton(i)
    TopicText kind; // InputType; empty leaves InputType as it was
    FieldRef field; // where a typed value goes (unset: nothing stored)
    std::optional<double> defaultValue; // set again at every set-up of the sub-topic
    LabelFormat format = LabelFormat::Rounded;
    std::function<QString()> formatter; // LabelFormat::Custom
    InputConversion conversion = InputConversion::AsRead;
    std::vector<RangeCheckSpec> checks; // run in order after the store
};

struct ExtraButtonSpec {
    QString caption; // empty: the drawing captions it
    std::function<void()> action; // empty: the click does nothing before the redraw (if any)
};

struct SubTopicSpec {
    QString heading; // the drawing's caption after the title; empty: the drawing sets it
    std::function<void()> setUp; // own start values beyond the prompts' defaults
    std::vector<PromptSpec> prompts; // LastInput = the last index (-1 for none)
    std::array<std::optional<ExtraButtonSpec>, 3> extras; // Trigger(0..2); unset: hidden and disabled
    std::optional<bool> calcFlag; // where the sub-topic differs from the window default
    int16_t offsetX = 0; // DrawOffsetX for the drawing
    std::optional<float> scale; // DrawScale for the drawing, where it differs
    std::function<void()> draw; // empty: an empty picture
    std::array<QString, 4> theory;
};

struct TopicTemplateSpec {
    QString title; // TopicTitle, in capitals
    int16_t slot = 0; // TopicSlot
    float scale = 1.28f; // DrawScale of the window
    float closingScale = 0; // DrawScale after the drawing; 0: the same as scale
    int16_t offsetX = 0; // DrawOffsetX before the drawing (the sub-topic's applies during it)
    bool clearsCalcbox = false; // results clears Calcbox too
    bool calcFlag = false; // default ToolbarFlagCalc
    bool resetsOffsetInProc1 = false; // Proc_1 also sets DrawOffsetX = 0
    int promptCount = 4; // elements of SelectButton and InputLabel
    bool hasTriggers = true; // Trigger(0..2) exist
    bool storesInputType = true; // SelectButton_Click writes InputType before opening the entry
    bool triggerRedraws = false; // Trigger_Click ends with results
    bool captionBeforeDraw = false; // results also copies the caption to SSPanel1 before drawing
    bool revealsAnswers = false; // results clears RevealAnswers after drawing
};

class TopicTemplate : public FrameWindow {
public:
    TopicTemplate(QString name, TopicTemplateSpec spec);

    QString TopicTitle;

    int TopicSlot() const override { return topicSlot_; }
    void Proc_1() override;
    void results() override;
    void TheoryButton() override;
    void InputLabel_Change(int index) override;

    // Event handlers, public so that the frame and tests can fire them.
    virtual void SelectButton_Click(int index);
    virtual void Trigger_Click(int index);
    virtual void Picture1_Click();

    vb::PictureBox* Picture1() override;
    vb::PictureBox* Calcbox() override;
    vb::Panel3D* Panel3D1() override;
    vb::Panel3D* SSPanel1() override;
    vb::ControlArray<vb::CommandButton>* SelectButton() override;
    vb::ControlArray<vb::Label>* InputLabel() override;
    vb::ControlArray<vb::CommandButton>* Trigger() override;

    const TopicTemplateSpec& spec() const { return spec_; }
    // The sub-topic SubTopic(TopicSlot) selects; nullptr when the window lists none.
    virtual const SubTopicSpec* currentSubTopic() const;
    int currentSubTopicNumber() const;
    const std::vector<SubTopicSpec>& subTopics() const { return subTopics_; }

    // For drawings: the caption TopicTitle + ":   " + heading.
    void setHeading(const QString& heading);
    // For drawings: the height Calcbox is given before SizeCalcbox.
    void setCalcboxHeight(int height);

    // Shows the equation editor and brings it to the front (the usual extra
    // button). The editors sit above this library, so they install the opener.
    static void showEquationEditor();
    static void setEquationEditorOpener(std::function<void()> opener);

protected:
    void setSubTopics(std::vector<SubTopicSpec> subTopics) { subTopics_ = std::move(subTopics); }

    // Proc_1 step 4: values the window resets at every set-up.
    virtual void resetValues() { }
    // Form_Load step 3: values the window sets only when it is loaded.
    virtual void loadStartValues() { }
    // InputLabel_Change step 3: stores the entered value; false ends the handler without a redraw.
    virtual bool takeInput(int index);
    // The entered text (the value-entry window's text box while it is open).
    virtual QString enteredText() const;

    void createControls(QWidget* form) override;
    void controlsDestroyed() override;
    void Form_Load() override;

private:
    void setUpSubTopic(const SubTopicSpec& subTopic);
    QString labelText(const PromptSpec& prompt) const;
    void updateTitlePanel();

    TopicTemplateSpec spec_;
    std::vector<SubTopicSpec> subTopics_;
    int16_t topicSlot_ = 0;

    QPointer<vb::PictureBox> Picture1_, Calcbox_;
    QPointer<vb::Panel3D> Panel3D1_, SSPanel1_;
    vb::ControlArray<vb::CommandButton> SelectButton_, Trigger_;
    vb::ControlArray<vb::Label> InputLabel_;
};
