#pragma once
// The drawings of the extended algebra 1 window's terms sub-topics; each
// sizes the calculations panel, draws the example in letters on the picture,
// then the working with the student's values in the panel.

class Algebra1Maths;

void DrawCombiningLikeTerms(Algebra1Maths& window);
void DrawCombiningUnlikeTerms(Algebra1Maths& window);
void DrawChangingSigns(Algebra1Maths& window);
