#pragma once
// The random numbers one drawing takes, kept so that the drawing can be made
// again with the same example: a page printed or copied at another size
// shows the example on screen, and the window keeps it.

#include <vector>

namespace vb {

// While one lives, Rnd() gives the numbers `draws` holds, from its start and
// in order, and Randomize leaves the generator alone; once they are used up,
// Rnd() gives the generator's numbers again and they are added to `draws`.
// Given an empty list it only records. The last one made is the one in use;
// each ends in reverse order of making.
class KeptRandomDraws {
public:
    explicit KeptRandomDraws(std::vector<double>& draws);
    ~KeptRandomDraws();
    KeptRandomDraws(const KeptRandomDraws&) = delete;
    KeptRandomDraws& operator=(const KeptRandomDraws&) = delete;

    // For Rnd: the next kept number, false when they are used up.
    static bool nextKept(double& value);
    // For Rnd: a number the generator gave, added to the list in use.
    static void keep(double value);
    // For Randomize: whether kept numbers remain to be given.
    static bool keptRemain();

private:
    std::vector<double>& draws_;
    size_t next_ = 0;
    KeptRandomDraws* outer_;
};

} // namespace vb
