#include "frame/TopicForm.h"

#include "common/SharedState.h"
#include "frame/TopicFrame.h"

#include <algorithm>

namespace {

// Places in twips. The input panel holds its controls with a margin; the
// frame's layout moves it under the picture and the title panel to its right.
constexpr int Margin = 120;
constexpr int ControlWidth = 1455;
constexpr int ControlHeight = 375;
constexpr int PromptStep = 1440; // from one prompt's left edge to the next
constexpr int PromptTop = 120;
constexpr int LowerRowTop = 600; // the value labels and the extra buttons
constexpr int TriggerLefts[TopicForm::TriggerCount] = { 9000, 7560, 6120 };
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

    Calcbox_ = new vb::PictureBox(form);
    Calcbox_->setObjectName(QStringLiteral("Calcbox"));
    Calcbox_->setBackColor(QColor(255, 255, 192));
    Calcbox_->hide();

    Panel3D1_ = new vb::Panel3D(form);
    Panel3D1_->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1_->resize(px(PanelWidth), px(PanelHeight));
    SSPanel1_ = new vb::Panel3D(form);
    SSPanel1_->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1_->resize(px(TitlePanelWidth), px(PanelHeight));
    SSPanel1_->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));

    const QFont arial(QStringLiteral("Arial"), 9);
    auto place = [&](QWidget* w, QPoint twips, const std::vector<QPoint>& own, int i) {
        if (i < int(own.size()))
            twips = own[size_t(i)];
        w->setFont(arial);
        w->setGeometry(px(twips.x()), px(twips.y()), px(ControlWidth), px(ControlHeight));
        w->hide();
    };
    for (int i = 0; i < PromptCount; ++i) {
        auto* button = new vb::CommandButton(Panel3D1_);
        button->setObjectName(QStringLiteral("SelectButton%1").arg(i));
        place(button, QPoint(Margin + PromptStep * i, PromptTop), places_.prompts, i);
        button->Click = [this, i] { vb::guardEvent([this, i] { SelectButton_Click(i); }); };
        SelectButton_.add(i, button);

        auto* label = new vb::Label(Panel3D1_);
        label->setObjectName(QStringLiteral("InputLabel%1").arg(i));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, QColor(128, 255, 255));
        label->setPalette(palette);
        place(label, QPoint(Margin + PromptStep * i, LowerRowTop), places_.labels, i);
        label->Change = [this, i] { vb::guardEvent([this, i] { InputLabel_Change(i); }); };
        InputLabel_.add(i, label);
    }
    for (int i = 0; i < TriggerCount; ++i) {
        auto* button = new vb::CommandButton(Panel3D1_);
        button->setObjectName(QStringLiteral("Trigger%1").arg(i));
        place(button, QPoint(TriggerLefts[i], LowerRowTop), places_.triggers, i);
        if (places_.triggerWidth)
            button->resize(px(*places_.triggerWidth), button->height());
        button->Click = [this, i] { vb::guardEvent([this, i] { Trigger_Click(i); }); };
        Trigger_.add(i, button);
    }
}

void TopicForm::controlsDestroyed()
{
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
    return loaded(Calcbox_);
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
    return &loaded(SelectButton_);
}

vb::ControlArray<vb::Label>* TopicForm::InputLabel()
{
    return &loaded(InputLabel_);
}

vb::ControlArray<vb::CommandButton>* TopicForm::Trigger()
{
    return &loaded(Trigger_);
}

void TopicForm::fitInputPanel()
{
    if (!Panel3D1_)
        return;
    int columns = 0; // prompt columns in use
    for (int i = 0; i < PromptCount; ++i)
        if (!SelectButton_(i).isHidden() || !InputLabel_(i).isHidden())
            columns = i + 1;
    for (int i = TriggerCount - 1; i >= 0; --i) {
        vb::CommandButton& trigger = Trigger_(i);
        if (trigger.isHidden() || i < int(places_.triggers.size()))
            continue;
        trigger.move(px(Margin + PromptStep * columns), trigger.y());
        ++columns;
    }
    const int width = columns == 0 ? 2 * Margin : Margin + PromptStep * (columns - 1) + ControlWidth + Margin;
    // Every other control shown in the panel (extra buttons the window placed
    // itself, spin buttons and their labels) is shown whole as well.
    int right = px(width);
    for (QWidget* control : Panel3D1_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != Panel3D1_->captionLabel() && !control->isHidden())
            right = std::max(right, control->geometry().right() + 1 + px(Margin));
    Panel3D1_->resize(right, Panel3D1_->height());
}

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
    vb::skip(SaveToolbarMask, TopicSlot());
    vb::skip([this] { ShowTopicWindow(Shared.ToolbarMask(TopicSlot())); });
}
