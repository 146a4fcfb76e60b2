#pragma once
// The program's own window icon, drawn by the program like the toolbar
// pictures: a blue page with the letter B and three bars for the subjects.

#include <QIcon>

QIcon programIcon();
