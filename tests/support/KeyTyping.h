#pragma once
// Typing a text as a keyboard delivers it: a printable ASCII character as its
// key (QTest's), any other character (accented letters, digits of other
// scripts, an emoji, control characters, NUL) as a key carrying that
// character as its text, which is how a keyboard layout or a compose key
// hands it over.

#include <QString>

class QWidget;

void typeText(QWidget* widget, const QString& text);

// Ctrl+V as the keyboard delivers it (its text the control character the
// shortcut stands for), so that a box sees the student's paste shortcut.
void pressPasteKeys(QWidget* widget);
