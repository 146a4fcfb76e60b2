#pragma once
// The notes of the programming window: four paragraphs for the theory window
// and the notes page that shows them with two closing lines.

#include <QStringList>

QStringList programmingNotes();
// The paragraphs separated by an empty line, then the two closing lines.
QString programmingNotesPage();
