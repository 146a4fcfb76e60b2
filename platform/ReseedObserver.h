#pragma once
// Lets a test see each reseed of the random generator (Randomize), so that it
// can check the order of reseeds and draws a window makes.

#include <functional>

namespace vb {

using ReseedObserver = std::function<void()>;
// Empty: nobody is told. The test reset of the random source removes it.
void setReseedObserver(ReseedObserver observer);
// Called by Randomize after every reseed.
void reportReseed();

} // namespace vb
