#pragma once
// The input box a running program opens: a modal dialog with the prompt, a
// line to type into, OK, Cancel (the empty answer) and "Stop program", which
// lets the student end a program that asks again and again.

#include <QString>
#include <functional>

struct ProgramInputAnswer {
    QString text;
    bool stop = false; // the student chose "Stop program"
};

ProgramInputAnswer askProgramInput(const QString& prompt, const QString& title, const QString& defaultText);

// Tests answer in place of the dialog; empty: the dialog.
using ProgramInputResponder = std::function<ProgramInputAnswer(const QString& prompt)>;
void setProgramInputResponder(ProgramInputResponder responder);
bool programInputResponderSet();

// Closes an open input box as Cancel (the program is being stopped).
void cancelProgramInput();
