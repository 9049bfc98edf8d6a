/*
 * Brings a letter onto the screen, works out which stroke is next, and drives the demonstration
 * hand and the spoken sounds. Progress is read anew from the `completed` flags of the strokes in
 * `paths`, so the order of that list is the order of tracing. init has to run before hide can do
 * anything, because it sets `popOut`. The hand is steered through animator parameters built from
 * object names, so renaming a shape or a stroke object changes which parameter is set.
 */
#include "tracing/TR_Shape.h"

#include "content/VoiceClipPath.h"
#include "platform/GameObject.h"
#include "platform/anim/Animator.h"
#include "services/Analitics.h"
#include "services/AudioController.h"
#include "services/VoiceSequence.h"
#include "tracing/TR_Path.h"
#include "widgets/UIPopInOut.h"

#include <algorithm>

// The copied stroke references are remapped so that they lead to the copy's own strokes. The pop
// component and the running voice are dropped, or the copy would act on the original's.
void TR_Shape::onCloned(const platform::CloneMap& map) {
    for (auto& path : paths)
        map.remap(path);
    popOut.reset();
    mSpoken.reset();
}

platform::Animator* TR_Shape::animator() const {
    return GetComponent<platform::Animator>();
}

void TR_Shape::init() {
    if (!paths.empty()) {
        Invoke("EnableTracingHand", 0.2f, [this] { EnableTracingHand(); });
        ShowPathNumbers(0);
    }
    popOut = GetComponent<UIPopInOut>();
    if (!popOut) {
        UIPopInOut* pop = gameObject()->AddComponent<UIPopInOut>();
        pop->doActiveOnDone = false;
        popOut = pop;
    }
    popOut->PopIn();
    if (Analitics::Instance)
        Analitics::Instance->treckScreen(std::string(Analitics::name(AnaliticsCategory::TracingGame)) + " " +
                                         gameObject()->name);
}

void TR_Shape::Spell() {
    if (clip.empty() || !AudioController::Instance) return;
    // The letter's name, then its sounds (بَ بُ بِ أَبْ), as a teacher says it before writing it.
    std::vector<std::string> clips{clip};
    for (auto& sound : VoiceClipPath::letterSoundsOfName(clip))
        clips.push_back(std::move(sound));
    // A second call cuts off the sequence still playing, so the letter does not talk over itself.
    if (auto* spoken = mSpoken.get()) spoken->Stop();
    mSpoken = AudioController::Instance->PlaySequence(clips);
}

void TR_Shape::OnDisable() {
    if (auto* spoken = mSpoken.get()) spoken->Stop();
}

void TR_Shape::ShowPathNumbers(int index) {
    for (size_t i = 0; i < paths.size(); ++i)
        if (TR_Path* p = paths[i].get()) p->SetNumbersStatus(int(i) == index);
}

// An empty reference counts as untraced, so the index can lead to a null stroke and callers test
// for that.
int TR_Shape::GetCurrentPathIndex() const {
    for (size_t i = 0; i < paths.size(); ++i)
        if (!paths[i] || !paths[i]->completed) return int(i);
    return -1;
}

bool TR_Shape::IsCurrentPath(const TR_Path* path) const {
    if (!path) return false;
    for (const auto& p : paths) {
        if (p.get() == path) return true;
        if (!p || !p->completed) return false;
    }
    return true;
}

std::string TR_Shape::GetTitle() const {
    const std::string& name = gameObject()->name;
    return name.substr(0, name.find('-'));
}

// In a shape named "X-a", the stroke "Path2" gives "X2".
std::string TR_Shape::handParameter(const TR_Path& path) const {
    std::string name = path.gameObject()->name;
    if (auto at = name.find("Path"); at != std::string::npos) name.replace(at, 4, GetTitle());
    return name;
}

void TR_Shape::EnableTracingHand() {
    const int index = GetCurrentPathIndex();
    if (index < 0 || !paths[size_t(index)]) return;
    if (platform::Animator* a = animator()) {
        a->SetTrigger(gameObject()->name);
        a->SetTrigger(handParameter(*paths[size_t(index)]));
    }
}

// Call this before the stroke is marked completed; afterwards the lookup finds the next stroke and
// clears that one's parameter.
void TR_Shape::DisableTracingHand() {
    const int index = GetCurrentPathIndex();
    if (index < 0 || !paths[size_t(index)]) return;
    if (platform::Animator* a = animator()) a->SetBool(handParameter(*paths[size_t(index)]), false);
}

void TR_Shape::hide() {
    if (popOut) popOut->PopOut();
}
