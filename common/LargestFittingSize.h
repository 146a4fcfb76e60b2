#pragma once
// A working too large for its room is set smaller: the largest text size, from
// the size it is drawn at down to the least one still easy to read, at which
// it fits.

// The largest size from `drawn` down to `least` at which fits(size) holds;
// `least` where none does.
template <typename Fits> int LargestFittingSize(int drawn, int least, Fits fits)
{
    for (int size = drawn; size > least; --size)
        if (fits(size))
            return size;
    return least;
}
