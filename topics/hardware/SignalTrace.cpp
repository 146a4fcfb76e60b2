/*
 * Turns a bit text into one drawing-command path of a square wave, using one of three command
 * sets, and draws it.
 */
#include "topics/hardware/SignalTrace.h"

#include "common/DrawCommands.h"

const TraceCommands LogicLevelTrace { "c0 r10", "d25 r10", "r10", "u25 r10", "r10" };
const TraceCommands LineLevelTrace { "c5 r10", "d50 r10", "r10", "u50 r10", "r10" };
// The trailing blank in this lead-in is removed by the trimming in traceCommandText.
const TraceCommands WideSerialTrace { "c0 r20 ", "d50 r20", "r20", "u50 r20", "r20" };

QString traceCommandText(const TraceCommands& trace, const QString& bits)
{
    QString text = QString::fromLatin1(trace.leadIn).trimmed();
    // The lead-in leaves the line high. Any character other than '1' counts as a zero. Example:
    // "01" with LogicLevelTrace gives "c0 r10 d25 r10 u25 r10".
    bool high = true;
    for (QChar bit : bits) {
        const bool one = bit == QLatin1Char('1');
        const char* step
            = one ? (high ? trace.oneWhileHigh : trace.oneWhileLow) : (high ? trace.zeroWhileHigh : trace.zeroWhileLow);
        // A blank between the steps: a "d" right after digits would be read as an exponent.
        text += QLatin1Char(' ') + QString::fromLatin1(step);
        // The line's level after a bit equals that bit, and it chooses the step for the next bit.
        high = one;
    }
    return text;
}

void drawTrace(float x, float y, const TraceCommands& trace, const QString& bits)
{
    DrawCommands(x, y, traceCommandText(trace, bits));
}
