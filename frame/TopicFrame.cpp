/*
 * Frame functions that act on Shared.CurrentForm. They pack the five toolbar flags into a per-slot
 * mask and unpack it again when a window is shown, switching the main toolbar's buttons to match.
 * They also size the window and lay out the picture, the input panel and the title panel beside
 * it, show the prompts and extra buttons, and open the value-entry window. Controls are reached
 * through required(), which throws VbError 91 on a null form or control. Most steps run inside
 * vb::skip, whose boolean result LayoutTopicWindow uses to tell a step that failed.
 */
#include "frame/TopicFrame.h"

#include "common/DrawingTarget.h"
#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "frame/FrameState.h"
#include "frame/TitlePanel.h"
#include "frame/TopicForm.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "windows/CalcForm.h"
#include "windows/InputForm.h"
#include "windows/MainWindowLink.h"
#include "windows/Theory.h"
#include "windows/ViewerPlacement.h"

#include <QAction>
#include <QLayout>
#include <algorithm>

namespace {

constexpr int ObjectNotSet = 91;

TopicWindow& currentForm()
{
    if (!Shared.CurrentForm)
        throw vb::VbError(ObjectNotSet, QStringLiteral("Object variable not set"));
    return *Shared.CurrentForm;
}

// A missing control becomes the same error as a missing form, so callers deal with both in one
// way.
template <class T> T& required(T* control)
{
    if (!control)
        throw vb::VbError(ObjectNotSet, QStringLiteral("Object variable not set"));
    return *control;
}

// The old controls' Visible property: what the program set, not whether a
// parent happens to be on screen.
bool visibleProperty(const QWidget* w)
{
    // QWidget::isHidden reports an explicit hide, whereas isVisible would also be false whenever a
    // parent is off screen.
    return w && !w->isHidden();
}

// The title panel beside the input panel, which is as wide as the controls it
// shows: the rest of the window's width, with the whole caption in it.
void placeTitlePanel(TopicWindow& form)
{
    vb::Panel3D* panel = form.Panel3D1();
    vb::Panel3D* side = form.SSPanel1();
    // The input panel is fitted first because the title panel's left edge and width are taken from
    // the panel's fitted size.
    if (auto* topicForm = dynamic_cast<TopicForm*>(&form))
        topicForm->fitInputPanel();
    const int innerWidth = form.ScaleWidth();
    vb::skip([&] { required(side).move(required(panel).x() + panel->width() + 10, side->y()); });
    // Eight wide pairs may leave the title panel no room at all, or too little
    // for its caption's words: it is then hidden, not left standing outside
    // the window with no width or showing pieces of words.
    vb::skip([&] { required(side).resize(std::max(0, innerWidth - 23 - required(panel).width()), side->height()); });
    vb::skip([&] {
        if (!fitTitleCaption(required(side)) || side->width() == 0)
            side->setVisible(false);
    });
}

// A window of one size places its panels itself.
bool laidOutByFrame(TopicWindow& form)
{
    auto* frameWindow = dynamic_cast<FrameWindow*>(&form);
    // Forms that are not FrameWindows count as laid out by the frame.
    return !frameWindow || !frameWindow->fixedSizeTwips();
}

// After prompts or extra buttons were shown or hidden.
void placeTitlePanelOfCurrentForm()
{
    TopicWindow* form = Shared.CurrentForm;
    if (form && form->isLoaded() && laidOutByFrame(*form) && visibleProperty(form->Panel3D1()))
        placeTitlePanel(*form);
}

} // namespace

void setToolbarButtonVisible(int index, bool visible)
{
    MainWindowLink* main = mainWindowLink();
    if (!main)
        return;
    // A button index with no action does nothing.
    if (QAction* a = main->toolbarButton(index))
        a->setVisible(visible);
}

bool toolbarButtonVisible(int index)
{
    MainWindowLink* main = mainWindowLink();
    if (!main)
        return false;
    QAction* a = main->toolbarButton(index);
    return a && a->isVisible();
}

void hideToolbarButtonsNow()
{
    for (int i = 1; i <= 7; ++i)
        setToolbarButtonVisible(i, false);
}

void SaveToolbarMask(int Slot)
{
    // A first topic opened before anything was drawn has no current picture;
    // its toolbar choice must still be stored.
    if (Shared.CurrentPicture)
        Shared.CurrentPicture->setToolTip(QString());
    // The bits are Print 1, Copy 2, Notes 4, Calc 8 and Graph 16; Print and Graph together store
    // 17.
    int32_t m = 0;
    if (Shared.ToolbarFlagPrint)
        m += 1;
    if (Shared.ToolbarFlagCopy)
        m += 2;
    if (Shared.ToolbarFlagNotes)
        m += 4;
    if (Shared.ToolbarFlagCalc)
        m += 8;
    if (Shared.ToolbarFlagGraph)
        m += 16;
    Shared.ToolbarMask(Slot) = m;
}

void ShowTopicWindow(int32_t Mask)
{
    // A width of 0 means no size was set yet, so the default size is used.
    if (Frame.TopicWindowWidth == 0) {
        Frame.TopicWindowWidth = DefaultTopicWindowWidth;
        Frame.TopicWindowHeight = DefaultTopicWindowHeight;
    }
    bool tool = false;
    vb::skip([&] { tool = IsToolWindow(); });
    // A tool window is not resized or laid out, and its toolbar buttons were already hidden by
    // IsToolWindow.
    if (tool)
        return;
    vb::skip([] { currentForm().setWidth(Frame.TopicWindowWidth); });
    vb::skip([] { currentForm().setHeight(Frame.TopicWindowHeight); });
    vb::skip(LayoutTopicWindow);

    Shared.ToolbarFlagPrint = Shared.ToolbarFlagCopy = Shared.ToolbarFlagNotes = false;
    Shared.ToolbarFlagCalc = Shared.ToolbarFlagGraph = false;
    int32_t m = Mask;
    // A 32 in the mask is taken off once before the five flags are read.
    if (m >= 32)
        m -= 32;
    const struct {
        int value;
        bool* flag;
    } unpack[] = { { 16, &Shared.ToolbarFlagGraph }, { 8, &Shared.ToolbarFlagCalc }, { 4, &Shared.ToolbarFlagNotes },
        { 2, &Shared.ToolbarFlagCopy }, { 1, &Shared.ToolbarFlagPrint } };
    // The loop takes the largest value first: a mask of 17 sets Graph, leaving 1, which sets
    // Print.
    for (const auto& u : unpack)
        if (m >= u.value) {
            *u.flag = true;
            m -= u.value;
        }

    // Every show of a topic window closes the calculations and theory windows.
    vb::skip([] { CalcForm::instance().Unload(); });
    vb::skip([] { Theory::instance().Unload(); });

    const bool flags[5] = { Shared.ToolbarFlagPrint, Shared.ToolbarFlagCopy, Shared.ToolbarFlagNotes,
        Shared.ToolbarFlagCalc, Shared.ToolbarFlagGraph };
    // Only buttons 1 to 5 follow the mask; LayoutTopicWindow shows the scale buttons 6 and 7.
    for (int i = 0; i < 5; ++i)
        vb::skip(setToolbarButtonVisible, i + 1, flags[i]);
}

void HideToolbarButtons()
{
    // The buttons are hidden only when no more windows are loaded than the shared count.
    if (vb::Windows::loadedCount() <= Shared.WindowCount)
        hideToolbarButtonsNow();
}

bool IsToolWindow()
{
    if (!currentForm().isToolWindow())
        return false;
    HideToolbarButtons();
    return true;
}

void LayoutTopicWindow()
{
    bool tool = true;
    // If the check itself fails, for example with no current form, the window is treated as not a
    // tool window, and the null check below then ends the layout.
    if (!vb::skip([&] { tool = IsToolWindow(); }))
        tool = false;
    if (tool)
        return;
    // The scale buttons show for every window that is not a tool window, including fixed-size ones
    // that lay themselves out.
    vb::skip(setToolbarButtonVisible, 6, true);
    vb::skip(setToolbarButtonVisible, 7, true);
    if (!Shared.CurrentForm || !laidOutByFrame(*Shared.CurrentForm))
        return;
    TopicWindow& form = *Shared.CurrentForm;
    vb::PictureBox* picture = form.Picture1();
    vb::Panel3D* panel = form.Panel3D1();
    vb::Panel3D* side = form.SSPanel1();
    // The frame places the window's client area from its own layout, which Qt
    // would otherwise only do later, once events are processed.
    if (QLayout* frameLayout = form.frame()->layout())
        frameLayout->activate();
    const int innerWidth = form.ScaleWidth();
    const int innerHeight = form.ScaleHeight();
    if (visibleProperty(panel)) {
        // With the input panel shown, the picture's scale height grows with the zoom (a zoom of 2
        // gives 405 + 8 = 413), and the panel is placed 20 below the picture.
        vb::skip([&] { required(picture).resize(innerWidth - 15, innerHeight - 100); });
        vb::skip([&] { required(picture).setScaleHeight(405 + 4 * Shared.DisplayZoom); });
        vb::skip([&] { required(picture).setScaleWidth(701); });
        vb::skip([&] { panel->move(panel->x(), required(picture).height() + 20); });
        vb::skip([&] { required(side).move(side->x(), panel->y()); });
        placeTitlePanel(form);
    } else {
        // Without an input panel, the picture is set to a scale height of 420 and then made 80
        // taller to take the panel's space.
        vb::skip([&] { required(picture).resize(innerWidth - 15, innerHeight - 100); });
        vb::skip([&] { required(picture).setScaleHeight(420); });
        vb::skip([&] { required(picture).setScaleWidth(701); });
        vb::skip([&] { required(picture).resize(picture->width(), picture->height() + 80); });
    }
}

void SizeCalcbox()
{
    // This is not wrapped in vb::skip, so a window without a calculations box raises the error to
    // the caller.
    vb::PictureBox& calc = required(currentForm().Calcbox());
    if (Shared.DisplayZoom >= 1) {
        // At zoom 1 or more the box's height doubles while the scale height stays at the old
        // height: 300 becomes 600 with a scale height of 300.
        calc.resize(641, 2 * calc.height());
        calc.setScaleHeight(float(calc.height()) / 2);
        calc.setScaleWidth(417);
    } else {
        calc.resize(449, calc.height());
        calc.setScaleHeight(float(calc.height()));
    }
}

void ShowSelectButtons(vb::Integer HideCount)
{
    TopicWindow* form = Shared.CurrentForm;
    auto setBoth = [form](int i, bool visible) {
        vb::skip([&] { required(required(form).SelectButton())(i).setVisible(visible); });
        vb::skip([&] { required(required(form).InputLabel())(i).setVisible(visible); });
    };
    // Hiding runs first, so a prompt that is both hidden and shown ends up shown: with HideCount 8
    // and LastInput 2, prompts 0 to 2 show and 3 to 7 are hidden.
    for (int i = 0; i <= HideCount - 1; ++i)
        setBoth(i, false);
    for (int i = 0; i <= Shared.LastInput; ++i)
        setBoth(i, true);
    // LastInput is reset so the next call starts again from prompt 0.
    Shared.LastInput = 0;
    placeTitlePanelOfCurrentForm();
}

void SetTriggerButtons(bool Show0, bool Show1, bool Show2)
{
    // Only Trigger(0) to Trigger(2) are set; each is enabled exactly when it is shown, and
    // Trigger(3) is left as it was.
    const bool show[3] = { Show0, Show1, Show2 };
    TopicWindow* form = Shared.CurrentForm;
    for (int i = 0; i < 3; ++i) {
        vb::skip([&] { required(required(form).Trigger())(i).setEnabled(show[i]); });
        vb::skip([&] { required(required(form).Trigger())(i).setVisible(show[i]); });
    }
    placeTitlePanelOfCurrentForm();
}

void OpenInputForm(const QString& Kind, vb::Integer Index)
{
    QWidget* button = nullptr;
    // beside stays null if this lookup fails, while the caption lookup below runs without vb::skip
    // and throws in that case.
    vb::skip([&] { button = &required(currentForm().SelectButton())(Index); });
    OpenValueEntry(required(currentForm().SelectButton())(Index).Caption(), Kind, button);
}

void OpenValueEntry(const QString& Prompt, const QString& Kind, QWidget* beside)
{
    InputForm& input = InputForm::instance();
    // It opens beside the prompt that asked for the value.
    input.Load();
    placeBeside(input, beside);
    input.Show();
    input.Input_Value_Box().setCaption(Prompt);
    input.OutputValue().setCaption(QString());
    input.Heading().setCaption(Kind);
    input.InputValue().setTextValue(QString());
    input.InputValue().setFocus();
}

void PrepareEditorWindow()
{
    // Unlike HideToolbarButtons, this hides all seven buttons whatever windows are loaded.
    useDrawScale(1.0f);
    hideToolbarButtonsNow();
}

void DockSponsorWindow()
{
    // Docking needs the main window it is docked over.
    if (MainWindowLink* main = mainWindowLink())
        main->dockSponsorWindow();
}
