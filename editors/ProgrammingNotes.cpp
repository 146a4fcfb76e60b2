/*
 * Holds the programming window's notes as four fixed UTF-8 paragraphs and builds two views of
 * them. programmingNotes returns them as a list, one string per paragraph, in array order.
 * programmingNotesPage joins that list with empty lines and then appends two closing lines, each
 * preceded by an empty line.
 */
#include "editors/ProgrammingNotes.h"

namespace {

// The order here is the order of both the list and the page. Adding an entry adds a paragraph to
// both, with no other change needed.
constexpr const char* Paragraphs[] = {
    "This topic has been developed as an easy introduction to BASIC programming. There are two work areas or panes. "
    "The upper is where you type or load your program and below is the run pane that outputs your results. Each can "
    "be printed separately for debugging or for a hard copy of the program run. This topic is not intended as a "
    "sophisticated user interface, just as an easy way to begin programming that avoids all the more complicated "
    "bits. However, as we shall see it is capable of running some very complex program code. To get an idea of what "
    "statements and functions are available, hover your mouse pointer over each button for a brief description.",
    "Behind this user interface there is a powerful programming language, the tutor's own script language, and if "
    "you prefer you can type and run its code directly in the upper pane, trying out all the many additional "
    "functions that this language supports. There are also many tutorial sites with example program code for you to "
    "copy, paste and run.",
    "All the main BASIC programming structures are covered in the sample code, including notes to explain how each "
    "of the programs work. You can print these out for reference. Begin by using the sample code as templates for "
    "your own programs before saving as files.",
    "For those who already understand programming. This user interface is also an extremely powerful mathematical "
    "tool. Whereby the script language's loops, conditional blocks and the huge range of functions can be used to "
    "quickly produce results from those more involved mathematical investigations.",
};

// Two newlines: placed after a paragraph's text, they leave one empty line before the next.
const QString LineBreaks = QStringLiteral("\n\n");

} // namespace

QStringList programmingNotes()
{
    QStringList notes;
    for (const char* paragraph : Paragraphs)
        notes << QString::fromUtf8(paragraph);
    return notes;
}

QString programmingNotesPage()
{
    // The page is built on programmingNotes, so it shows the same paragraphs the list holds.
    // LineBreaks is also appended after the join, so the first closing line is set off like one
    // more paragraph. The page ends on the last closing line's text, with no trailing break.
    return programmingNotes().join(LineBreaks) + LineBreaks
        + QStringLiteral("BEGIN BY OPENING THE SAMPLE CODE....THEN CLICK RUN.") + LineBreaks
        + QStringLiteral("Hover the mouse pointer over each button for the statements and functions of the script "
                         "language; the sample programs show how to use them.");
}
