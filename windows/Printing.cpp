/*
 * Holds the printed page's chart picture in a hidden window's picture box. setPicture sizes the
 * box to the image and then stores the image, and picture reads it back. Loading and unloading
 * raise and lower the shared window count.
 */
#include "windows/Printing.h"

#include "common/SharedState.h"
#include "platform/PictureBox.h"

void Printing::createControls(QWidget* form)
{
    box_ = new vb::PictureBox(form);
    box_->setObjectName(QStringLiteral("Picture1"));
    box_->move(vb::twipsToPixels(120), vb::twipsToPixels(120));
}

void Printing::controlsDestroyed()
{
    box_ = nullptr;
}

void Printing::Form_Load()
{
    Shared.WindowCount = int16_t(Shared.WindowCount + 1);
    setCaption(QStringLiteral("Form1"));
}

void Printing::Form_Unload(int&)
{
    Shared.WindowCount = int16_t(Shared.WindowCount - 1);
}

QImage Printing::picture()
{
    return Picture1()->picture();
}

vb::PictureBox* Printing::Picture1()
{
    return loaded(box_);
}

void Printing::setPicture(const QImage& picture)
{
    vb::PictureBox* box = Picture1();
    // The box takes the image's pixel size before the picture goes in.
    box->setPictureSize(picture.size());
    box->setPicture(picture);
}
