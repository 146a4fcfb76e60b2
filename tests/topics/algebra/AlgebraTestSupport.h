#pragma once
// What the algebra window tests share: the windows registered, the answers
// revealed as the show-calculations command does, and the texts of one line of
// a picture in their order, since positions after a text depend on the font.

#include "tests/support/TopicTestSupport.h"

#include "common/Colours.h"
#include "platform/PictureBox.h"

#include <QStringList>
#include <optional>

class AlgebraTest : public TopicsTest {
protected:
    // The show-calculations command on a reveal window: the flag, then the set-up.
    static void reveal(TopicTemplate& window)
    {
        Shared.RevealAnswers = true;
        window.Proc_1();
    }

    // The value entry a prompt opened, cancelled: nothing is stored.
    static void cancelEntry()
    {
        if (InputForm::instance().isLoaded())
            InputForm::instance().Cancel().click();
    }

    // The first text op that reads exactly `text`.
    static std::optional<vb::PictureOp> find(const vb::PictureBox* picture, const QString& text)
    {
        for (const auto& op : picture->ops(vb::PictureOp::Kind::Text))
            if (op.text == text)
                return op;
        return std::nullopt;
    }
};
