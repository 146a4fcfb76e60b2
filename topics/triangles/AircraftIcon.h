#pragma once
// The small aircraft that stands for the moving object of "Locus".

#include <QImage>

// A square picture of `pixels` a side: an aircraft seen from above, nose to
// the right, on white.
QImage aircraftIcon(int pixels);
