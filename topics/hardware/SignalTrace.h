#pragma once
// A bit text drawn as a square wave: a row of drawing commands (a lead-in
// drawn from the start point, where the line is high, then one command per
// bit by the level the line is at), walked as one path.

#include <QString>

struct TraceCommands {
    const char* leadIn;
    const char* zeroWhileHigh;
    const char* zeroWhileLow;
    const char* oneWhileLow;
    const char* oneWhileHigh;
};

// The logic-level traces of the serial-port picture.
extern const TraceCommands LogicLevelTrace;
// Its line-level trace, twice as tall.
extern const TraceCommands LineLevelTrace;
// The serial trace of the serial-and-parallel picture, twice as wide.
extern const TraceCommands WideSerialTrace;

// The whole path of a bit text as one command text.
QString traceCommandText(const TraceCommands& trace, const QString& bits);
// Draws it from (X, Y) on the current picture.
void drawTrace(float x, float y, const TraceCommands& trace, const QString& bits);
