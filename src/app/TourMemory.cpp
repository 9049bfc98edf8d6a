#include "app/TourRunner.h"

// Not built yet: the tour has no picture of this game.
void TourRunner::memory(UIController&, const std::shared_ptr<Monster>&) {}
