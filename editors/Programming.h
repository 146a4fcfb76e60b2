#pragma once
// The BASIC programming window.
// (A minimal window for now: it takes program lines from the text-entry
// window through its label InputLabel and keeps them in order.)

#include "platform/Controls.h"
#include "platform/Window.h"

#include <QPointer>
#include <QStringList>

class Programming : public vb::SingleWindow<Programming> {
public:
    Programming()
        : SingleWindow(QStringLiteral("Programming"))
    {
    }

    // The label through which a finished program line arrives; writing a new
    // caption runs InputLabel_Change at once.
    vb::Label& InputLabel() { return *loaded(InputLabel_); }
    void InputLabel_Change();

    // The lines received so far (the window's own variable).
    QStringList ProgramLines;

protected:
    bool isMdiChild() const override { return true; }
    void createControls(QWidget* form) override;
    void controlsDestroyed() override { InputLabel_ = nullptr; }

private:
    QPointer<vb::Label> InputLabel_;
};
