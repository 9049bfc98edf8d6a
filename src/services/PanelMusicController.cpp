/*
 * Picks a panel's music each time it opens, taking turns among its tracks.
 */
#include "services/PanelMusicController.h"

#include "services/AudioController.h"

void PanelMusicController::OnEnable() {
    auto* audio = AudioController::Instance.get();
    if (!audio) return;
    auto track = music;
    if (!moreMusic.empty()) {
        // With two extra tracks the turns repeat 0, 1, 2, where 0 keeps `music`.
        const size_t turn = mTurn++ % (moreMusic.size() + 1);
        if (turn > 0) track = moreMusic[turn - 1];
    }
    audio->ChangeMusic(track, false, volume);
}
