/*
 * Builds the standard topic-window controls on the given form widget, in twips converted to
 * pixels, and routes their clicks and label changes through vb::guardEvent to the virtual
 * handlers. createControls makes the picture, an optional calculations box, the input and title
 * panels, then either the prompt pairs or a single value label in the title panel, and four extra
 * buttons; positions given through placeControls take precedence over the default rows. layPrompts
 * stores its places, so a rebuild by createControls lays the prompts the same way. fitInputPanel
 * later sizes the input panel to the controls that are shown, and controlsDestroyed empties the
 * control arrays.
 */
#include "frame/TopicForm.h"

#include "common/SharedState.h"
#include "frame/TopicFrame.h"
#include "platform/CaptionFit.h"

#include <algorithm>

namespace {

// Places in twips. The input panel holds its controls with a margin; the
// frame's layout moves it under the picture and the title panel to its right.
constexpr int Margin = 120;
constexpr int ControlWidth = 1455;
constexpr int ControlHeight = 375;
constexpr int PromptTop = 120;
constexpr int LowerRowTop = 600; // the value labels and the extra buttons
constexpr int TriggerLefts[TopicForm::TriggerCount] = { 9000, 7560, 6120, 4680 };
// With these values the panel is 9000 + 1455 + 120 = 10575 twips wide and 600 + 375 + 120 = 1095
// high, just enough for Trigger(0), the rightmost default button.
constexpr int PanelWidth = TriggerLefts[0] + ControlWidth + Margin;
constexpr int PanelHeight = LowerRowTop + ControlHeight + Margin;
constexpr int TitlePanelWidth = 2000;

int px(int twips)
{
    return vb::twipsToPixels(twips);
}

} // namespace

TopicForm::TopicForm(QString name)
    : FrameWindow(std::move(name))
{
}

void TopicForm::createControls(QWidget* form)
{
    Picture1_ = new vb::PictureBox(form);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setBackColor(Qt::white);
    Picture1_->Click = [this] { vb::guardEvent([this] { Picture1_Click(); }); };

    // The box is made only for windows that have one and stays hidden; it is only drawn into.
    if (hasCalcbox()) {
        Calcbox_ = new vb::PictureBox(form);
        Calcbox_->setObjectName(QStringLiteral("Calcbox"));
        Calcbox_->setBackColor(QColor(255, 255, 192));
        Calcbox_->hide();
    }

    Panel3D1_ = new vb::Panel3D(form);
    Panel3D1_->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1_->resize(px(PanelWidth), px(PanelHeight));
    SSPanel1_ = new vb::Panel3D(form);
    SSPanel1_->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1_->resize(px(TitlePanelWidth), px(PanelHeight));
    SSPanel1_->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));

    const QFont arial(QStringLiteral("Arial"), 9);
    // Every prompt, label and extra button gets one fixed size and starts hidden, so a set-up must
    // show the ones it uses.
    auto place = [&](QWidget* w, int leftTwips, int topTwips) {
        w->setFont(arial);
        w->setGeometry(px(leftTwips), px(topTwips), px(ControlWidth), px(ControlHeight));
        w->hide();
    };
    auto makeLabel = [&](QWidget* parent, int i) {
        auto* label = new vb::Label(parent);
        label->setObjectName(QStringLiteral("InputLabel%1").arg(i));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, QColor(128, 255, 255));
        label->setPalette(palette);
        place(label, Margin, LowerRowTop);
        // A long value is shown whole in a smaller font rather than cut.
        label->Change = [this, i, label, arial] {
            // The font is captured by value because this handler runs long after createControls
            // has returned.
            fitCaptionInside(*label, arial);
            vb::guardEvent([this, i] { InputLabel_Change(i); });
        };
        InputLabel_.add(i, label);
    };
    if (hasPromptButtons()) {
        for (int i = 0; i < PromptCount; ++i) {
            auto* button = new vb::CommandButton(Panel3D1_);
            button->setObjectName(QStringLiteral("SelectButton%1").arg(i));
            place(button, Margin, PromptTop);
            button->Click = [this, i] { vb::guardEvent([this, i] { SelectButton_Click(i); }); };
            SelectButton_.add(i, button);
            makeLabel(Panel3D1_, i);
        }
        // The buttons and labels are first put at a placeholder position; this lays them from
        // places_, which is the default row or whatever an earlier layPrompts call stored.
        layPrompts(places_);
    } else {
        // Without prompt buttons there is one label, InputLabel(0), in the title panel; layPrompts
        // is not called and never moves it.
        makeLabel(SSPanel1_, 0);
    }
    for (int i = 0; i < TriggerCount; ++i) {
        auto* button = new vb::CommandButton(Panel3D1_);
        button->setObjectName(QStringLiteral("Trigger%1").arg(i));
        const bool own = i < int(controlPlaces_.triggers.size());
        // Trigger(i) takes the window's own point when the list reaches index i; otherwise it
        // takes the default slot, so Trigger(0) sits at 9000 and Trigger(3) at 4680 twips.
        const QPoint at = own ? controlPlaces_.triggers[size_t(i)] : QPoint(TriggerLefts[i], LowerRowTop);
        place(button, at.x(), at.y());
        // Only the width is overridden; the height stays ControlHeight.
        if (controlPlaces_.triggerWidth)
            button->resize(px(*controlPlaces_.triggerWidth), button->height());
        button->Click = [this, i] { vb::guardEvent([this, i] { Trigger_Click(i); }); };
        Trigger_.add(i, button);
    }
}

void TopicForm::controlsDestroyed()
{
    // The arrays are emptied so they keep no pointers to the destroyed buttons and labels.
    SelectButton_.clear();
    InputLabel_.clear();
    Trigger_.clear();
}

vb::PictureBox* TopicForm::Picture1()
{
    return loaded(Picture1_);
}

vb::PictureBox* TopicForm::Calcbox()
{
    // A window without a calculations box gets nullptr, and loaded() is not called for it.
    return hasCalcbox() ? loaded(Calcbox_) : nullptr;
}

vb::Panel3D* TopicForm::Panel3D1()
{
    return loaded(Panel3D1_);
}

vb::Panel3D* TopicForm::SSPanel1()
{
    return loaded(SSPanel1_);
}

vb::ControlArray<vb::CommandButton>* TopicForm::SelectButton()
{
    return hasPromptButtons() ? &loaded(SelectButton_) : nullptr;
}

vb::ControlArray<vb::Label>* TopicForm::InputLabel()
{
    return &loaded(InputLabel_);
}

vb::ControlArray<vb::CommandButton>* TopicForm::Trigger()
{
    return &loaded(Trigger_);
}

void TopicForm::layPrompts(const PromptPlaces& places)
{
    places_ = places;
    // A control the window placed itself keeps its place, at the pairs' width.
    const auto own = [](const std::vector<QPoint>& list, int i, QPoint laid) {
        return i < int(list.size()) ? list[size_t(i)] : laid;
    };
    for (int i = 0; i < PromptCount; ++i) {
        // In a row, prompt i stands step·i to the right: with the defaults, i = 2 is at left 120 +
        // 2·1440 = 3000, with its label at top 600; in a column, left stays fixed and the top
        // grows by step·i.
        const int left = places.column ? places.left : places.left + places.step * i;
        const int top = places.column ? PromptTop + places.step * i : PromptTop;
        const int labelTop = places.column ? top + places.labelBelow : LowerRowTop;
        // get() may give null, for instance before the controls exist, and the null check turns
        // this into a call that only stores the places.
        if (vb::CommandButton* button = SelectButton_.get(i)) {
            const QPoint at = own(controlPlaces_.prompts, i, QPoint(left, top));
            button->setGeometry(px(at.x()), px(at.y()), px(places.width), px(ControlHeight));
        }
        // The parent check leaves the lone title-panel label of a window without prompt buttons
        // where it is.
        if (vb::Label* label = InputLabel_.get(i); label && label->parentWidget() == Panel3D1_) {
            const QPoint at = own(controlPlaces_.labels, i, QPoint(left, labelTop));
            label->setGeometry(px(at.x()), px(at.y()), px(places.width), px(ControlHeight));
        }
    }
}

void TopicForm::fitInputPanel()
{
    if (!Panel3D1_ || places_.column)
        return;
    const auto shown = [](QWidget* control) { return control && !control->isHidden(); };
    int columns = 0; // prompt columns in use
    // columns is one past the last shown prompt, not the number of prompts shown: if only prompt 2
    // is shown, columns is 3 and the hidden slots 0 and 1 still take up width.
    for (int i = 0; i < PromptCount; ++i)
        if (shown(SelectButton_.get(i))
            || (shown(InputLabel_.get(i)) && InputLabel_.get(i)->parentWidget() == Panel3D1_))
            columns = i + 1;
    // Walking from Trigger(3) down means a later button takes an earlier slot. With the defaults
    // and two prompt columns, a shown Trigger(2) goes to 120 + 2·1440 = 3000 and Trigger(0) to
    // 4440, leaving columns at 4.
    for (int i = TriggerCount - 1; i >= 0; --i) {
        vb::CommandButton& trigger = Trigger_(i);
        if (trigger.isHidden() || i < int(controlPlaces_.triggers.size()))
            continue;
        trigger.move(px(places_.left + places_.step * columns), trigger.y());
        ++columns;
    }
    // A panel with nothing in it takes no width: the title panel has it all.
    const int width = columns == 0 ? 0 : places_.left + places_.step * (columns - 1) + places_.width + Margin;
    // Every other control shown in the panel (extra buttons the window placed
    // itself, spin buttons and their labels) is shown whole as well.
    int right = px(width);
    for (QWidget* control : Panel3D1_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != Panel3D1_->captionLabel() && !control->isHidden())
            right = std::max(right, control->geometry().right() + 1 + px(Margin));
    Panel3D1_->resize(right, Panel3D1_->height());
}

// The base handlers ignore their input; windows override them.
void TopicForm::SelectButton_Click(int index)
{
    (void)index;
}

void TopicForm::Trigger_Click(int index)
{
    (void)index;
}

void TopicForm::Picture1_Click() { }

void TopicForm::offerToolbar()
{
    // SaveToolbarMask runs first because the next step reads the mask it stores at the same slot.
    vb::skip(SaveToolbarMask, TopicSlot());
    vb::skip([this] { ShowTopicWindow(Shared.ToolbarMask(TopicSlot())); });
}
