// The value-entry window driven by a fuzzed sequence of what a student does:
// typed keys, keypad keys, multipliers, Delete, OK, Enter and Cancel, on a
// small topic window whose value label may be range-checked. The first bytes
// choose the input kind and the range rule; a run is one opening of the
// entry. Buttons are clicked as the mouse clicks them (a disabled or hidden
// one does nothing). A range-checked value is never left not finite, and no
// fault of ours reaches the event boundary.
#include "common/SharedState.h"
#include "tests/frame/EntryTestWindow.h"
#include "tests/fuzz/FuzzApplication.h"
#include "tests/fuzz/FuzzInput.h"
#include "windows/InputForm.h"
#include "windows/InputKinds.h"

#include <QCoreApplication>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr int DeleteKey = 18;

EntryTestWindow& topic()
{
    return vb::Windows::get<EntryTestWindow>();
}

InputForm& entry()
{
    return InputForm::instance();
}

const RangeRule rangeRules[] = { { 100, 1 }, { 100, -1 }, { 1, 0 }, { 1, 2 }, { 0, 4 }, { 1e30, 1 }, { 0.001, 0 } };

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    Shared.ParaBreak = QStringLiteral("\n\n");
    topic().Show();
    Shared.CurrentForm = &topic();
    QCoreApplication::processEvents();
    return 0;
}

// The longest input this target reads; the fuzz runner passes it as -max_len.
constexpr size_t maxInputBytes = 256;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > maxInputBytes)
        return 0;
    FuzzInput in(data, size);
    const auto& kinds = inputKinds();
    const uint8_t kindChoice = in.byte();
    topic().kinds[0] = kindChoice < kinds.size() ? kinds[kindChoice].name : QStringLiteral("no kind.");
    const uint8_t ruleChoice = in.byte();
    topic().rules[0] = ruleChoice < std::size(rangeRules) ? std::optional(rangeRules[ruleChoice]) : std::nullopt;

    // One opening of the entry per run: it ends when the window closes.
    topic().SelectButton_Click(0);
    while (!in.empty() && entry().isLoaded()) {
        const uint8_t action = in.byte();
        const uint8_t arg = in.byte();
        switch (action % 8) {
        case 0:
        case 1: { // a typed key: printable most of the time, any Latin-1 code at times
            const QChar c(char16_t(action % 16 == 1 ? arg : 32 + arg % 95));
            const Qt::Key key = c.unicode() < 32 ? Qt::Key_unknown : Qt::Key(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, &entry().InputValue(), key, QString(c), Qt::NoModifier);
            break;
        }
        case 2:
            QTest::keyClick(&entry().InputValue(), Qt::Key_Backspace);
            break;
        case 3:
            entry().Digits()(arg % 39).Value();
            break;
        case 4:
            if (entry().MultOption()(1 + arg % 3).isVisible())
                entry().MultOption()(1 + arg % 3).Value();
            break;
        case 5:
            entry().Digits()(DeleteKey).Value();
            break;
        case 6:
            if (arg & 1)
                entry().OK().Value();
            else
                QTest::keyClick(&entry().InputValue(), Qt::Key_Return);
            break;
        case 7:
            entry().Cancel().Value();
            break;
        }
        if (!std::isfinite(topic().values[0]) && topic().rules[0])
            std::abort(); // the range check never lets a value through that is not finite
    }
    if (entry().isLoaded())
        entry().Cancel().Value();
    // What the event loop would have done by now: window-system events, then
    // the deferred deletions of the closed window.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    topic().values = {};
    closeWindowsAtExit();
    return 0;
}
