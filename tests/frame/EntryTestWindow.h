#pragma once
// A small topic window for the value-entry tests: the standard form with three
// prompts shown, a value per label read from the value-entry box by the
// leading-number rule, an optional range check per label, and a count of
// redraws.

#include "common/SharedState.h"
#include "frame/RangeCheck.h"
#include "frame/TopicForm.h"
#include "frame/TopicFrame.h"
#include "windows/InputForm.h"

#include <array>
#include <optional>

struct RangeRule {
    double limit;
    int16_t mode;
};

class EntryTestWindow : public TopicForm {
public:
    static constexpr int Prompts = 3;

    EntryTestWindow()
        : TopicForm(QStringLiteral("EntryTestWindow"))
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
        if (Shared.SuppressInput || index < 0 || index >= Prompts)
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

    // A prompt button's click, as the topic windows do it.
    void SelectButton_Click(int index) override
    {
        if (index < 0 || index >= Prompts)
            return;
        Shared.SuppressInput = true;
        Shared.InputTarget = InputLabel()->get(index);
        Shared.InputType = kinds[size_t(index)];
        int16_t index16 = int16_t(index);
        OpenInputForm(Shared.InputType, index16);
        Shared.SuppressInput = false;
    }

    std::array<QString, Prompts> kinds { QStringLiteral("Decimal No."), QStringLiteral("Decimal No."),
        QStringLiteral("Decimal No.") };
    std::array<std::optional<RangeRule>, Prompts> rules {};
    std::array<float, Prompts> values {};
    int redraws = 0;
    int takenChanges = 0;
    bool readWhileEntryLoaded = false;
    QString readText;

protected:
    void createControls(QWidget* form) override
    {
        TopicForm::createControls(form);
        for (int i = 0; i < Prompts; ++i) {
            (*SelectButton())(i).setCaption(QStringLiteral("Value %1").arg(i));
            (*SelectButton())(i).show();
            (*InputLabel())(i).show();
        }
    }
};
