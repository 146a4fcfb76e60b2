// The expression editors' use of the script engine under its real budgets:
// a value label's caption set as "name = caption", then an expression
// evaluated at several x as a plot does. Anything but the engine's own error
// escaping, a crash, a hang (libFuzzer's timeout) or memory held beyond the
// budget is a finding.
#include "FuzzInput.h"
#include "editors/EditorScript.h"
#include "platform/script/ScriptControl.h"

#include <cstdlib>

// The longest input this target reads; the fuzz runner passes it as -max_len.
constexpr size_t maxInputBytes = 4096;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > maxInputBytes)
        return 0;
    FuzzInput in(data, size);
    const QString caption = in.textUntil('\n');
    const QString expression = in.restAsText();

    vb::ScriptControl engine;
    vb::skip([&] { engine.ExecuteStatement(QStringLiteral("Public a, b, c, d, x, x1, x2, g, h, k(6), q(2)")); });
    assignFromCaption(engine, QStringLiteral("a = "), caption);
    for (const double x : { -100.0, -1.0, 0.0, 0.5, 3.0, 99.99 }) {
        vb::skip([&] {
            engine.setNumber(QStringLiteral("x"), x);
            (void)evaluatedText(engine, expression);
        });
        if (engine.memoryHeld() > vb::ScriptBudget::defaultMemoryLimit)
            std::abort();
    }
    vb::skip([&] { engine.ExecuteStatement(expression); });
    if (engine.memoryHeld() > vb::ScriptBudget::defaultMemoryLimit)
        std::abort();
    return 0;
}
