#include "app/TourRunner.h"

// Not built yet: the tour has no picture of this game.
void TourRunner::petting(UIController&, const std::shared_ptr<Monster>&) {}
