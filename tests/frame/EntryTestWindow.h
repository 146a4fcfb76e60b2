#pragma once
// A small topic window for the value-entry tests: prompt buttons and value
// labels wired as every topic window wires them, a value per label read from
// the value-entry box by the leading-number rule, an optional range check per
// label, and a count of redraws.

#include "frame/RangeCheck.h"
#include "common/SharedState.h"
#include "frame/TopicFrame.h"
#include "frame/FrameWindow.h"
#include "windows/InputForm.h"

#include <array>
#include <optional>

struct RangeRule {
    double limit;
    int16_t mode;
};

class EntryTestWindow : public FrameWindow {
public:
    EntryTestWindow()
        : FrameWindow(QStringLiteral("EntryTestWindow"))
    {
    }

    int TopicSlot() const override { return 61; }
    void Proc_1() override { results(); }
    void results() override
    {
        Shared.SuppressInput = false;
        ++redraws;
        Shared.SuppressInput = true;
    }
    void InputLabel_Change(int index) override
    {
        if (Shared.SuppressInput)
            return;
        ++takenChanges;
        readWhileEntryLoaded = InputForm::instance().isLoaded();
        readText = InputForm::instance().InputValue().Text();
        float v = float(vb::Val(readText));
        if (rules[size_t(index)])
            CheckInputRange(v, rules[size_t(index)]->limit, rules[size_t(index)]->mode);
        values[size_t(index)] = v;
        results();
    }
    vb::ControlArray<vb::CommandButton>* SelectButton() override { return form(), &select_; }
    vb::ControlArray<vb::Label>* InputLabel() override { return form(), &labels_; }

    // A prompt button's click, as the topic windows do it.
    void SelectButton_Click(int16_t index)
    {
        Shared.SuppressInput = true;
        Shared.InputTarget = &labels_(index);
        Shared.InputType = kinds[size_t(index)];
        OpenInputForm(Shared.InputType, index);
        Shared.SuppressInput = false;
    }

    std::array<QString, 3> kinds { QStringLiteral("Decimal No."), QStringLiteral("Decimal No."),
        QStringLiteral("Decimal No.") };
    std::array<std::optional<RangeRule>, 3> rules {};
    std::array<float, 3> values {};
    int redraws = 0;
    int takenChanges = 0;
    bool readWhileEntryLoaded = false;
    QString readText;

protected:
    void createControls(QWidget* form) override
    {
        for (int i = 0; i < 3; ++i) {
            auto* b = new vb::CommandButton(form);
            b->setCaption(QStringLiteral("Value %1").arg(i));
            b->setGeometry(4, 4 + 30 * i, 120, 26);
            b->Click = [this, i] { SelectButton_Click(int16_t(i)); };
            select_.add(i, b);
            auto* l = new vb::Label(form);
            l->setGeometry(130, 4 + 30 * i, 120, 26);
            l->Change = [this, i] { InputLabel_Change(i); };
            labels_.add(i, l);
        }
    }
    void controlsDestroyed() override
    {
        select_.clear();
        labels_.clear();
    }

private:
    vb::ControlArray<vb::CommandButton> select_;
    vb::ControlArray<vb::Label> labels_;
};
