#pragma once
// The splash window, also shown as the about box.
// (A minimal window for now: it opens with its caption.)

#include "platform/Window.h"

class Copy_right : public vb::SingleWindow<Copy_right> {
public:
    Copy_right() : SingleWindow(QStringLiteral("Copy_right")) {}

protected:
    void createControls(QWidget* form) override;
};
