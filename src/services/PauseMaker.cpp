#include "services/PauseMaker.h"

#include "shared/PlayHost.h"

void PauseMaker::OnEnable() {
    if (auto* game = PlayHost::current()) game->IsPausePopup(true);
}

// Clears the flag even when another pausing popup is still open: the last popup to close wins.
void PauseMaker::OnDisable() {
    if (auto* game = PlayHost::current()) game->IsPausePopup(false);
}
