#pragma once
// The break-even window's notes: eight paragraphs, joined by two line feeds.

#include <QString>

QString breakEvenNotes();
