#pragma once
// What both business chart windows build alike: their own toolbar of three
// buttons (its images drawn here), and the second view (Picture2) with the
// notes label (Label12) over it, at the chart picture's place.

#include "platform/Controls.h"
#include "platform/PictureBox.h"

#include <QIcon>
#include <QRect>
#include <QToolBar>
#include <functional>
#include <initializer_list>

// A place in twips as the pixels a control is laid at.
QRect chartPixels(const QRect& twips);

enum class ChartToolbarImage { Notes, EditChart, Calculations, Copy };

struct ChartToolbarButton {
    const char* tip; // also the button's text
    ChartToolbarImage image;
};

// The image of a chart window's toolbar button.
QIcon chartToolbarIcon(ChartToolbarImage image);

// Toolbar1 across the top of the form, 420 twips high; a button's click calls
// `click` with its number from 1, inside the event boundary.
QToolBar* createChartToolbar(
    QWidget* form, int widthTwips, std::initializer_list<ChartToolbarButton> buttons, std::function<void(int)> click);

struct ChartNotesView {
    vb::PictureBox* picture = nullptr; // Picture2
    vb::Label* notes = nullptr; // Label12
};

// Picture2 (white, in pixels) at `placeTwips`, and Label12 in Verdana at
// `pointSize` inside it, at (120, 120) and 11415 by 9735 twips, its text
// wrapped from the top left (kept inside a smaller picture). Both start hidden.
ChartNotesView createChartNotesView(QWidget* form, const QRect& placeTwips, int pointSize);
