/*
 * Carries out a toolbar button on the current topic window, first giving the calculations window
 * its caption and pressing the window's theory button where it has one. Print and copy take the
 * window to the standard size at zoom 0 while holding its examples the same, then bring it back to
 * the size Frame saved. The scale buttons change the size and zoom. After most buttons Frame takes
 * the window's new size, so topic windows shown later open at it.
 */
#include "frame/ToolbarActions.h"

#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "frame/FrameState.h"
#include "frame/PrintAndCopy.h"
#include "frame/TopicFrame.h"
#include "frame/TopicTemplate.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "windows/CalcForm.h"
#include "windows/Plotform.h"
#include "windows/Theory.h"
#include "windows/ViewerPlacement.h"

#include <cmath>

namespace {

// Printing and copying pass through the standard size at zoom 0 and come back.
int16_t enterStandardSize(TopicWindow& form)
{
    int16_t zoom = 0;
    vb::skip(vb::setHourglass, true);
    // The zoom is read before it is set to 0 below, so that leaveStandardSize can restore it.
    vb::skip([&] { zoom = vb::CInt(Shared.DisplayZoom); });
    vb::skip([&] { form.setWidth(StandardTopicWidth); });
    // Zoom goes to 0 between the width and the height, so the height change and the redraw after
    // it see zoom 0.
    Shared.DisplayZoom = 0;
    vb::skip([&] { form.setHeight(StandardTopicHeight); });
    vb::skip([&] { form.results(); });
    return zoom;
}

void leaveStandardSize(TopicWindow& form, int16_t zoom)
{
    Shared.DisplayZoom = zoom;
    // Returns to the size saved in Frame, which is the size the student last chose, not
    // necessarily the size the window had just before.
    vb::skip([&] { form.setWidth(Frame.TopicWindowWidth); });
    vb::skip([&] { form.setHeight(Frame.TopicWindowHeight); });
    vb::skip([&] { form.results(); });
    vb::skip(vb::setHourglass, false);
}

void scaleDown(TopicWindow& form)
{
    // A tool window keeps its size and zoom, and Frame is left unchanged.
    if (IsToolWindow())
        return;
    form.setWidth(StandardTopicWidth);
    Shared.DisplayZoom = 0;
    form.setHeight(StandardTopicHeight);
    // Frame is saved here because the ScaleDown case returns before the common saving at the end
    // of ToolbarButtonAction.
    Frame.TopicWindowWidth = vb::CInt(form.Width());
    Frame.TopicWindowHeight = vb::CInt(form.Height());
    vb::PictureBox* calcbox = form.Calcbox();
    if (!calcbox)
        throw vb::VbError(vb::InvalidCall);
    calcbox->resize(calcbox->width(), 346);
    calcbox->setScaleHeight(346);
    calcbox->setScaleWidth(417);
    form.results();
}

// False when the window is already large enough and nothing may change.
bool scaleUp(TopicWindow& form)
{
    // With a main window 10000 high, a topic window taller than 7500 is not grown.
    if (float(form.Height()) > 0.75f * float(mainWindowHeight()))
        return false;
    form.setWidth(vb::CLng(form.Width() * 1.2f));
    form.setHeight(vb::CLng(form.Height() * 1.18f));
    Shared.DisplayZoom += 1;
    // Zoom steps run 0, 2, 3 and so on: the step to 1 is passed over.
    if (Shared.DisplayZoom == 1)
        Shared.DisplayZoom = 2;
    form.setLeft(0);
    form.setTop(0);
    // The resizes above ran the window's resize handling at the previous step;
    // printing and copying come back through it at this step, and the drawing
    // must look the same before and after them: it runs again at this step.
    form.resized();
    form.results();
    return true;
}
} // namespace

void ToolbarButtonAction(vb::Integer Index)
{
    // A closed window is never brought back behind the student's back.
    if (!currentFormIsOpen())
        return;
    TopicWindow& form = *Shared.CurrentForm;

    vb::skip([&] { CalcForm::instance().setCaption(form.Caption()); });
    if (form.hasTheoryButton())
        vb::skip([&] { form.TheoryButton(); });

    switch (Index) {
    case toolbar::Print: {
        // Held through the standard-size pass so that the redrawn pictures repeat the examples
        // already shown rather than making new ones.
        const TopicTemplate::SameExamples sameExamples;
        const int16_t zoom = enterStandardSize(form);
        vb::skip(PrintTopic);
        leaveStandardSize(form, zoom);
        break;
    }
    case toolbar::Copy: {
        const TopicTemplate::SameExamples sameExamples;
        const int16_t zoom = enterStandardSize(form);
        // The attribution is drawn into the picture before it is copied, so the copied picture
        // carries it.
        vb::skip(PrintAttribution);
        vb::skip(CopyToClipboard);
        leaveStandardSize(form, zoom);
        break;
    }
    case toolbar::TopicNotes:
        vb::skip([] { Theory::instance().ZOrder(); });
        vb::skip([] { CalcForm::instance().ZOrder(); });
        vb::skip([] { showViewer(Theory::instance()); });
        break;
    case toolbar::ShowCalculations:
        // A window that keeps its answers out of the calculations window turns them on and redraws
        // them in place; otherwise answers are turned off and the calculations window is shown.
        if (form.answerDisplay() != TopicWindow::AnswerDisplay::CalculationsWindow) {
            Shared.RevealAnswers = true;
            if (form.answerDisplay() == TopicWindow::AnswerDisplay::PictureAfterRedraw)
                vb::skip([&] { form.results(); });
            else
                vb::skip([&] { form.Proc_1(); });
            vb::skip([] { Theory::instance().ZOrder(); });
        } else {
            Shared.RevealAnswers = false;
            vb::skip([] { Theory::instance().ZOrder(); });
            vb::skip([] { CalcForm::instance().Show(); });
        }
        break;
    case toolbar::ShowGraph:
        vb::skip([] { Theory::instance().ZOrder(); });
        vb::skip([] { CalcForm::instance().ZOrder(); });
        vb::skip([] { Plotform::instance().Show(); });
        break;
    case toolbar::ScaleDown:
        vb::skip(scaleDown, form);
        // Returns before the size saving below, since scaleDown has already saved Frame, or left
        // it unchanged for a tool window.
        return;
    case toolbar::ScaleUp: {
        bool grown = false;
        vb::skip([&] { grown = scaleUp(form); });
        // A window already large enough changes nothing, so Frame is not rewritten.
        if (!grown)
            return;
        break;
    }
    default:
        break;
    }
    // Every topic window shown from now on takes this size.
    vb::skip([&] { Frame.TopicWindowWidth = vb::CInt(form.Width()); });
    vb::skip([&] { Frame.TopicWindowHeight = vb::CInt(form.Height()); });
}
