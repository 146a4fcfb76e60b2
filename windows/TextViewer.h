#pragma once
// What the theory window and the hot-spot text window share: a white picture
// holding one word-wrapped label, sized on every activation by the zoom step
// (a 7935-twip label in 10-point Verdana normally, 10000 twips in 14-point
// when scaled up), the picture and the window fitted around the label, and
// the window counted among the shared windows while loaded.

#include "platform/Controls.h"
#include "platform/Window.h"

#include <QPointer>

class TextViewer : public vb::Window {
public:
    using vb::Window::Window;

    // Twips of the label's width and its font size for the current zoom.
    int labelWidth() const { return labelWidth_; }
    int labelHeight() const { return labelHeight_; }

protected:
    bool isMdiChild() const override { return true; }
    void createControls(QWidget* form) override;
    void controlsDestroyed() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    vb::Label* label();
    QWidget* picture();
    // Sets the label's width and font by the zoom, then fits picture and window.
    void sizeToLabel();

private:
    QPointer<QWidget> picture_;
    QPointer<vb::Label> label_;
    int labelWidth_ = 0;
    int labelHeight_ = 0;
    int labelFontSize_ = 0;
};
