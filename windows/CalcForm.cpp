/*
 * Shows the calculations window as a picture label holding a copy of the current topic window's
 * calculations panel. Form_Load and Form_Unload raise and lower the shared window count. Each
 * activation copies the panel image again, resizes the window around it and centres it on the main
 * window.
 */
#include "windows/CalcForm.h"

#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "platform/PictureBox.h"
#include "windows/ViewerPlacement.h"

#include <QLabel>

namespace {
constexpr int kPictureInset = 120; // twips
constexpr int kWidthMargin = 350; // twips beyond the picture: margins and frame
constexpr int kHeightMargin = 750;
} // namespace

void CalcForm::createControls(QWidget* form)
{
    picture_ = new QLabel(form);
    picture_->setObjectName(QStringLiteral("CalcPicture"));
    picture_->move(vb::twipsToPixels(kPictureInset), vb::twipsToPixels(kPictureInset));
}

void CalcForm::Form_Load()
{
    Shared.WindowCount = int16_t(Shared.WindowCount + 1);
    setCaption(QStringLiteral("Calculations."));
}

void CalcForm::Form_Unload(int&)
{
    Shared.WindowCount = int16_t(Shared.WindowCount - 1);
}

QLabel* CalcForm::CalcPicture()
{
    return loaded(picture_);
}

void CalcForm::Form_Activate()
{
    Shared.ActiveViewer = 1;
    QLabel* picture = CalcPicture();
    // A window without a calculations panel leaves the picture empty and the
    // window as it was.
    vb::PictureBox* calcbox = Shared.CurrentForm ? Shared.CurrentForm->Calcbox() : nullptr;
    if (!calcbox) {
        picture->clear();
        return;
    }
    picture->setPixmap(QPixmap::fromImage(calcbox->image()));
    picture->resize(calcbox->size());
    // The window's size is the copied image's size in twips plus fixed margins for the frame and
    // borders, so the whole panel shows.
    setHeight(vb::pixelsToTwips(calcbox->height()) + kHeightMargin);
    setWidth(vb::pixelsToTwips(calcbox->width()) + kWidthMargin);
    centreOnMainWindow(*this);
}
