#pragma once
// A box on the coordinate grid moved by a translation vector, and the same box
// mirrored in the y axis and in the x axis; each copy marked and labelled at
// its start point.

class SlopeTranslation;

void DrawTranslation(SlopeTranslation& window);
void DrawReflection(SlopeTranslation& window);
