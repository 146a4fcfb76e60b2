#pragma once
// Finding the next number in a sequence (Number Systems): the terms of an
// arithmetic sequence, the addition that leads to each next term, their sum,
// and examples of sequences to continue.

class NumberSystems;

void DrawArithmeticSequence(NumberSystems& window);
