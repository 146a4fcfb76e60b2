#pragma once
// What the editor windows share: a child window of the main window that shows
// no topic toolbar (every activation hides the main toolbar's buttons), keeps
// the fixed size it was designed at, and owns a script engine that is made
// with its controls and goes with them, so closing the window discards the
// script variables while the window object's own members live on.
//
// Base is vb::SingleWindow<T> for a window that never becomes CurrentForm, or
// TopicWindow for one that does.

#include "frame/TopicFrame.h"
#include "platform/Window.h"
#include "platform/script/ScriptControl.h"

#include <QWidget>
#include <memory>

// Where a window's size is given as the outer size its frame is held at, its
// client area is that less the frame: two borders across, the title bar and
// the borders down.
constexpr int FrameWidthTwips = 120;
constexpr int FrameHeightTwips = 390;
constexpr int clientWidthOf(int outerWidthTwips)
{
    return outerWidthTwips - FrameWidthTwips;
}
constexpr int clientHeightOf(int outerHeightTwips)
{
    return outerHeightTwips - FrameHeightTwips;
}

template <class Base> class EditorWindow : public Base {
public:
    // Client width and height in twips.
    EditorWindow(const QString& name, int clientWidth, int clientHeight)
        : Base(name)
        , clientWidth_(clientWidth)
        , clientHeight_(clientHeight)
    {
    }

    vb::ScriptControl& ScriptControl1()
    {
        this->form();
        return *ScriptControl1_;
    }

protected:
    bool isMdiChild() const override { return true; }

    // The window's own controls, built on the form after the engine.
    virtual void createEditorControls(QWidget* form) = 0;
    virtual void editorControlsDestroyed() { }

    void createControls(QWidget* form) final
    {
        form->setFixedSize(vb::twipsToPixels(clientWidth_), vb::twipsToPixels(clientHeight_));
        // The windows were designed in a small sans-serif face.
        form->setFont(QFont(QStringLiteral("Arial"), 8));
        ScriptControl1_ = std::make_unique<vb::ScriptControl>();
        createEditorControls(form);
    }
    void controlsDestroyed() final
    {
        ScriptControl1_.reset();
        editorControlsDestroyed();
    }
    void Form_Activate() override { PrepareEditorWindow(); }
    void Form_Resize() override { fitFrame(); }

    // The frame (inside the main window, its sub-window) wraps the fixed form
    // again, except while the student has it shrunk to an icon or filling the
    // main window.
    void fitFrame()
    {
        QWidget* f = this->frame();
        if (!f || f == this->form() || (f->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
            return;
        f->adjustSize();
    }

private:
    int clientWidth_, clientHeight_;
    std::unique_ptr<vb::ScriptControl> ScriptControl1_;
};
