#pragma once
#include "content/RecordableClips.h"
#include "content/VoiceRecordings.h"
#include "platform/Component.h"
#include "platform/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class AudioClip;
class Button;
class GameObject;
class Image;
class Label;
} // namespace platform

// The grown-ups' page of a family's own voice, behind the gate and reached from the settings: the
// clips page by page, each tile showing its picture, letter or digits (a small mark on those recorded).
// A tap on a tile chooses the clip; then the grown-up hears the game's clip, records one with the
// microphone (a second tap stops, or ten seconds do), hears the take, and keeps or throws it away. A
// take with only silence, or too short, is refused and says why; a kept one is trimmed, levelled and
// stored, and the game says it wherever it said the clip. Throwing away with no take brings back the
// game's own voice for that clip, once the confirmation popup has asked. With no microphone the page says so
// and only lets the clips be heard.
class UIVoiceRecordingsPanel : public platform::Component {
public:
    static constexpr int kColumns = 6, kRows = 3, kPerPage = kColumns * kRows;
    enum class State { Idle, Recording, Heard };
    // Left out at a take's start: the button's click.
    static constexpr float kLeadInSeconds = 0.15f;

    // One tile of the page, set by the scene.
    struct Tile {
        platform::Ref<platform::Button> button;
        platform::Ref<platform::Image> picture;
        platform::Ref<platform::Label> glyph;
        platform::Ref<platform::Label> caption;
        platform::Ref<platform::GameObject> phrase;   // the speech bubble behind a phrase's caption
        platform::Ref<platform::GameObject> recorded; // the mark of a clip in the family's voice
        platform::Ref<platform::GameObject> ring;     // round the chosen clip
    };
    std::vector<Tile> tiles;
    platform::Ref<platform::Label> TextPage;
    platform::Ref<platform::Label> TextMessage;
    platform::Ref<platform::Button> ShippedButton, RecordButton, TakeButton, KeepButton, DiscardButton;
    platform::Ref<platform::Image> RecordImage;
    std::string RecordSprite = "Sprites/UI/button_record", StopSprite = "Sprites/UI/button_stop";

    // The clips listed; the table's when the scene gives none.
    std::vector<RecordableClip> clips;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ShowPage(int page);
    void OnPreviousPage() { ShowPage(mPage - 1); }
    void OnNextPage() { ShowPage(mPage + 1); }
    // A tap on the tile at `slot` of the page shown.
    void OnTileClick(int slot);
    void Choose(size_t clip);
    void OnShippedClick();
    // Starts a take, or stops the one being recorded.
    void OnRecordClick();
    void OnTakeClick();
    void OnKeepClick();
    void OnDiscardClick();
    // Back to the settings.
    void OnBackClick();

    State state() const { return mState; }
    int page() const { return mPage; }
    int pages() const;
    size_t chosen() const { return mChosen; }
    const std::string& message() const { return mMessage; }
    bool microphone() const { return mMicrophone; }
    // The take waiting to be kept, trimmed and levelled; none when there is none.
    std::shared_ptr<const platform::AudioClip> take() const { return mTake; }

private:
    VoiceRecordings& recordings();
    void finishTake();
    void say(const std::string& message, bool bad = false);
    void refresh();
    void dropTake();
    void removeRecording();

    State mState = State::Idle;
    int mPage = 0;
    size_t mChosen = 0;
    bool mMicrophone = false;
    std::string mMessage;
    std::vector<float> mHeard;
    int mRate = 0;
    std::shared_ptr<const platform::AudioClip> mTake;
    VoiceRecordings mOwn; // without an audio controller (a bare test)
};
