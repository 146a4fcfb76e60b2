#include "frame/ToolbarActions.h"

#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "common/TopicWindow.h"
#include "frame/PrintAndCopy.h"
#include "frame/TopicFrame.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "windows/CalcForm.h"
#include "windows/Plotform.h"
#include "windows/Theory.h"
#include "windows/ViewerPlacement.h"

#include <cmath>

namespace {
using vb::skipOnError;

enum Command : int16_t { Print = 1, Copy, TopicNotes, ShowCalculations, ShowGraph, ScaleDown, ScaleUp };

// Printing and copying pass through the standard size at zoom 0 and come back.
int16_t enterStandardSize(TopicWindow& form)
{
    int16_t zoom = 0;
    skipOnError([] { vb::setHourglass(true); });
    skipOnError([&] { zoom = vb::CInt(Shared.DisplayZoom); });
    skipOnError([&] { form.setWidth(StandardTopicWidth); });
    skipOnError([] { Shared.DisplayZoom = 0; });
    skipOnError([&] { form.setHeight(StandardTopicHeight); });
    skipOnError([&] { form.results(); });
    return zoom;
}

void leaveStandardSize(TopicWindow& form, int16_t zoom)
{
    skipOnError([&] { Shared.DisplayZoom = zoom; });
    skipOnError([&] { form.setWidth(Shared.TopicWindowWidth); });
    skipOnError([&] { form.setHeight(Shared.TopicWindowHeight); });
    skipOnError([&] { form.results(); });
    skipOnError([] { vb::setHourglass(false); });
}

void printAttribution()
{
    int16_t bold = 0;
    PrintText(620, 1, attributionText(), 0, 7, bold, TextStylePlain);
}

void scaleDown(TopicWindow& form)
{
    if (IsToolWindow())
        return;
    form.setWidth(StandardTopicWidth);
    Shared.DisplayZoom = 0;
    form.setHeight(StandardTopicHeight);
    Shared.TopicWindowWidth = vb::CInt(form.Width());
    Shared.TopicWindowHeight = vb::CInt(form.Height());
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
    if (float(form.Height()) > 0.75f * float(mainWindowHeight()))
        return false;
    form.setWidth(vb::CLng(form.Width() * 1.2f));
    form.setHeight(vb::CLng(form.Height() * 1.18f));
    Shared.DisplayZoom += 1;
    if (Shared.DisplayZoom == 1)
        Shared.DisplayZoom = 2;
    form.setLeft(0);
    form.setTop(0);
    form.results();
    return true;
}
} // namespace

void ToolbarButtonAction(int16_t& Index)
{
    // A closed window is never brought back behind the student's back.
    if (!currentFormIsOpen())
        return;
    TopicWindow& form = *Shared.CurrentForm;

    skipOnError([&] { CalcForm::instance().setCaption(form.Caption()); });
    if (form.hasTheoryButton())
        skipOnError([&] { form.TheoryButton(); });

    switch (Index) {
    case Print: {
        const int16_t zoom = enterStandardSize(form);
        skipOnError([] { PrintTopic(); });
        leaveStandardSize(form, zoom);
        break;
    }
    case Copy: {
        const int16_t zoom = enterStandardSize(form);
        skipOnError([] { printAttribution(); });
        skipOnError([] { CopyToClipboard(); });
        leaveStandardSize(form, zoom);
        break;
    }
    case TopicNotes:
        skipOnError([] { Theory::instance().ZOrder(); });
        skipOnError([] { CalcForm::instance().ZOrder(); });
        skipOnError([] { Theory::instance().Show(); });
        break;
    case ShowCalculations:
        if (form.answerDisplay() != TopicWindow::AnswerDisplay::CalculationsWindow) {
            skipOnError([] { Shared.RevealAnswers = true; });
            if (form.answerDisplay() == TopicWindow::AnswerDisplay::PictureAfterRedraw)
                skipOnError([&] { form.results(); });
            else
                skipOnError([&] { form.Proc_1(); });
            skipOnError([] { Theory::instance().ZOrder(); });
        } else {
            skipOnError([] { Shared.RevealAnswers = false; });
            skipOnError([] { Theory::instance().ZOrder(); });
            skipOnError([] { CalcForm::instance().Show(); });
        }
        break;
    case ShowGraph:
        skipOnError([] { Theory::instance().ZOrder(); });
        skipOnError([] { CalcForm::instance().ZOrder(); });
        skipOnError([] { Plotform::instance().Show(); });
        break;
    case ScaleDown:
        skipOnError([&] { scaleDown(form); });
        return;
    case ScaleUp: {
        bool grown = false;
        skipOnError([&] { grown = scaleUp(form); });
        if (!grown)
            return;
        break;
    }
    default:
        break;
    }
    // Every topic window shown from now on takes this size.
    skipOnError([&] { Shared.TopicWindowWidth = vb::CInt(form.Width()); });
    skipOnError([&] { Shared.TopicWindowHeight = vb::CInt(form.Height()); });
}
