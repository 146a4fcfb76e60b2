#pragma once
// A window that is never shown: its picture holds the chart picture of the
// page being printed, at the chart's own size.

#include "platform/Window.h"

#include <QImage>
#include <QPointer>

namespace vb {
class PictureBox;
}

class Printing : public vb::SingleWindow<Printing> {
public:
    Printing()
        : SingleWindow(QStringLiteral("Printing"))
    {
    }

    vb::PictureBox* Picture1();
    // Puts a picture into Picture1, which takes its size (pixels).
    void setPicture(const QImage& picture);
    QImage picture();

protected:
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    QPointer<vb::PictureBox> box_;
};
