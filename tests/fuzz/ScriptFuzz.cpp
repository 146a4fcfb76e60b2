// Feeds arbitrary texts to the script engine as module code, as a program to
// run, as an expression and as a statement. Anything but the engine's own
// error escaping, a crash, a hang or a sanitizer report is a finding.
#include "platform/script/ScriptControl.h"

#include <cstddef>
#include <cstdint>

namespace {

template <class F> void attempt(F&& operation)
{
    try {
        operation();
    } catch (const vb::VbError&) {
        // the engine's own errors are the expected outcome of most inputs
    }
}

} // namespace

// The longest input this target reads; the fuzz runner passes it as -max_len.
constexpr size_t maxInputBytes = 65536;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > maxInputBytes)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    vb::ScriptObject output;
    qsizetype shown = 0;
    output.addMethod(QStringLiteral("Show"), 1, 1, [&](const QList<vb::ScriptValue>& a) {
        shown += a[0].toText().size();
        return vb::ScriptValue();
    });
    output.addMethod(QStringLiteral("Clear"), 0, 0, [](const QList<vb::ScriptValue>&) { return vb::ScriptValue(); });

    vb::ScriptControl engine;
    engine.setStepLimit(20000);
    engine.setInputBoxHandler([](const QString&, const QString&, const QString&) { return QStringLiteral("7"); });
    engine.setRandomSource([] { return 0.5; });
    engine.AddObject(QStringLiteral("Output"), &output, true);

    attempt([&] { engine.AddCode(text); });
    attempt([&] { engine.Run(QStringLiteral("Main")); });
    attempt([&] { engine.Eval(text); });
    attempt([&] { engine.ExecuteStatement(text); });
    for (const QString& line : text.split(QLatin1Char('\n')).mid(0, 16)) {
        attempt([&] { engine.Eval(line); });
        attempt([&] { engine.Eval(line); }); // the second time from the cache
        attempt([&] { engine.ExecuteStatement(line); });
    }
    attempt([&] { (void)engine.Eval(QStringLiteral("x")).toPlainNumberText(); });
    return 0;
}
