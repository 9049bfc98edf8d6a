/*
 * Steps the tracing child against the running tracing game and prints each letter it reports.
 */
#include "autoplay/TracingPlayer.h"

#include "minigames/LetterTracingGame.h"
#include "platform/GameObject.h"

#include <ostream>

// The callback holds the stream by reference, so the stream must outlive the player.
TracingPlayer::TracingPlayer(platform::HeadlessBackend& screen, std::ostream& out)
    : mTracer(screen, [this, &out](const TracingChild::Letter& l) {
          ++mLetters;
          out << "trace=" << l.letter << " strokes=" << l.strokesDone << "/" << l.strokes << '\n'
              << std::flush;
      }) {}

std::unique_ptr<MiniGamePlayer> TracingPlayer::make(platform::HeadlessBackend& screen, std::ostream& out) {
    return std::make_unique<TracingPlayer>(screen, out);
}

void TracingPlayer::step(float dt) {
    // With no active game the tracer still steps, with a null manager.
    auto* game = LetterTracingGame::Instance.get();
    mTracer.step(dt, game && game->gameObject()->activeInHierarchy() ? game->GameManager.get() : nullptr);
}
