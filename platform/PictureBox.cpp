#include "platform/PictureBox.h"

#include <QPainter>

namespace vb {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::Cls()
{
    if (!image_.isNull())
        image_.fill(Qt::white);
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    if (image_.size() == size())
        return;
    QImage grown(size(), QImage::Format_RGB32);
    grown.fill(Qt::white);
    QPainter p(&grown);
    p.drawImage(0, 0, image_);
    image_ = grown;
}

}  // namespace vb
