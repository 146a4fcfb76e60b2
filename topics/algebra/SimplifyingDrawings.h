#pragma once
// The six drawings of the Simplifying window: the left column of steps in
// letters ending with the expression's value, and the right column of the same
// steps with the student's values, shown only while the answers are revealed.

class Simplifying;

void DrawRemovingBrackets1(const Simplifying& window);
void DrawRemovingBrackets2(const Simplifying& window);
void DrawRemovingBrackets3(const Simplifying& window);
void DrawFactorising1(const Simplifying& window);
void DrawFactorising2(const Simplifying& window);
void DrawFactorising3(const Simplifying& window);
