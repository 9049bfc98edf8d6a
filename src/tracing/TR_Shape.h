#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

class TR_Path;
class UIPopInOut;
class VoiceSequence;
namespace platform {
class Animator;
}

// One letter to trace: its strokes (`paths`) in the order a teacher writes them, and the spoken name of
// the letter. Its animation state machine shows the demonstration hand for the current stroke (a
// parameter named title + stroke number) and plays "Completed" when the letter is done.
class TR_Shape : public platform::Component {
public:
    PLATFORM_CLONEABLE(TR_Shape)

    std::vector<platform::Ref<TR_Path>> paths;
    // Resource path of the letter's voice clip; empty for none.
    std::string clip;
    bool completed = false;
    platform::Ref<UIPopInOut> popOut;

    void onCloned(const platform::CloneMap& map) override;
    void OnDisable() override;

    // The demonstration hand after 0.2 s, the first stroke's numbers lit, and the shape pops in.
    void init();
    // Says the letter's name and then its sounds.
    void Spell();
    void ShowPathNumbers(int index);
    // The first stroke not yet traced, or -1 when all are.
    int GetCurrentPathIndex() const;
    // Every stroke before `path` is traced (also true for a stroke not in the list).
    bool IsCurrentPath(const TR_Path* path) const;
    void EnableTracingHand();
    void DisableTracingHand();
    // The object name up to its first "-".
    std::string GetTitle() const;
    void hide();

    // The hand parameter of a stroke: its object name with "Path" replaced by the title.
    std::string handParameter(const TR_Path& path) const;
    platform::Animator* animator() const;

private:
    platform::Ref<VoiceSequence> mSpoken;
};
