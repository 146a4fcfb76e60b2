#pragma once
// The programming window's two button tables: the statement buttons on the
// left (and a few on the right), which hand a keyword to the text-entry window
// or insert a skeleton, and the function, operator and digit buttons, which
// insert their text at the caret. Texts use CR LF line breaks, as the program
// pane's text is read.

#include <QString>
#include <span>

struct StatementButtonSpec {
    int index;
    const char* caption;
    int left, top, width; // twips; every button is 375 high
    const char* toolTip;
    // What the text-entry window starts with (followed by a blank), or the
    // text a skeleton button writes into the hidden label.
    const char* keyword;
    // The example the text-entry window shows; nullptr for a skeleton button.
    const char* example;
    // The skeleton inserted at the caret; nullptr for an entry button.
    const char* skeleton;
};

struct FunctionButtonSpec {
    int index;
    const char* caption;
    int left, top, width;
    const char* toolTip;
    const char* inserted;
};

constexpr int ProgramButtonHeight = 375;

std::span<const StatementButtonSpec> statementButtons();
std::span<const FunctionButtonSpec> functionButtons();

// The row of statement button `index`; nullptr when there is none.
const StatementButtonSpec* statementButton(int index);
const FunctionButtonSpec* functionButton(int index);

// The statement buttons whose completed line becomes a block appended at the
// end of the program ("SUB", "FUNCTION"), and the block for a completed line.
bool appendsBlock(int statementIndex);
QString appendedBlock(int statementIndex, const QString& line);

// The note the text-entry window shows under the example.
QString entryNote();
