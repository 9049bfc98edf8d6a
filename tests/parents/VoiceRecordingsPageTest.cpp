#include "parents/UIVoiceRecordingsPanel.h"

#include "platform/AnalyticsClient.h"
#include "platform/DataFolder.h"
#include "platform/audio/AudioCapture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/TakeProcessing.h"
#include "platform/backends/headless/FakeAudioCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scene/GameSceneWorld.h"
#include "screens/UIConfirmationPopup.h"
#include "services/AudioController.h"
#include "support/Signals.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using platform::GameObject;

namespace {
constexpr const char* kWord = "Words/بطة";

// The game, on the recordings page reached from the settings behind the gate, with the microphone a
// test gives it (none by default).
struct PageWorld : GameSceneWorld {
    platform::FakeAudioCapture* mic = nullptr;
    GameObject* page = nullptr;
    UIVoiceRecordingsPanel* panel = nullptr;

    explicit PageWorld(bool microphone) {
        if (microphone) {
            auto fake = std::make_unique<platform::FakeAudioCapture>();
            mic = fake.get();
            platform::AudioCapture::setCurrent(std::move(fake));
        }
        flow().ShowPanel(flow().ParentsSettingsPanel.get());
        stepSeconds(1);
        page = flow().VoiceRecordingsPanel.get();
        GameObject* line = find(flow().ParentsSettingsPanel.get(), "Line - Recordings");
        EXPECT_TRUE(line && press(line, "Choice - Open", [&] { return settledOn(page); }));
        panel = page->GetComponent<UIVoiceRecordingsPanel>();
    }
    size_t indexOf(const std::string& name) const {
        const auto& clips = panel->clips;
        return size_t(
            std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c.name == name; }) -
            clips.begin());
    }
    bool interactable(const std::string& button) {
        GameObject* b = find(page, "Button - " + button);
        return b && b->GetComponent<platform::Button>()->interactable;
    }
    bool tapButton(const std::string& button, const std::function<bool()>& done) {
        return press(page, "Button - " + button, done);
    }
};
} // namespace

// A grown-up chooses the duck, records it, hears the take, keeps it; from then on the game says the duck
// in that voice, and throwing it away brings the game's own voice back.
TEST(VoiceRecordingsPage, RecordKeepAndTheGameSaysTheRecording) {
    PageWorld w(true);
    ASSERT_TRUE(w.panel);
    EXPECT_EQ(platform::AnalyticsClient::instance().screen(), "Parents Voices");
    EXPECT_TRUE(w.panel->microphone());
    EXPECT_GT(w.panel->clips.size(), 200u) << "every clip of the table";
    auto* audio = AudioController::Instance.get();
    const std::string path = std::string("Sounds/Voice/") + kWord;
    const auto shipped = audio->LoadVoiceClip(path);

    const size_t duck = w.indexOf(kWord);
    ASSERT_LT(duck, w.panel->clips.size());
    EXPECT_FALSE(w.panel->clips[duck].picture.empty()) << "a word is shown by its picture";
    w.panel->Choose(duck);
    EXPECT_EQ(w.panel->page(), int(duck / UIVoiceRecordingsPanel::kPerPage));
    EXPECT_FALSE(w.interactable("Keep")) << "nothing to keep before a take";

    w.clearSounds();
    ASSERT_TRUE(w.tapButton("Game's voice", [&] { return !w.soundsPlayed().empty(); }));
    EXPECT_EQ(w.soundsPlayed().back().path, path);

    ASSERT_TRUE(
        w.tapButton("Record", [&] { return w.panel->state() == UIVoiceRecordingsPanel::State::Recording; }));
    w.mic->feed(
        signals::join(signals::join(signals::silence(0.5f), signals::voice(1.1f)), signals::silence(0.7f)));
    ASSERT_TRUE(w.tapButton("Record", [&] {
        return w.panel->state() == UIVoiceRecordingsPanel::State::Heard;
    })) << w.panel->message();
    ASSERT_TRUE(w.panel->take());
    EXPECT_NEAR(w.panel->take()->length(), 1.1 + 2 * take_processing::kPadSeconds, 0.1)
        << "the silence is cut";
    EXPECT_EQ(audio->LoadVoiceClip(path), shipped) << "a take is not said by the game before it is kept";
    ASSERT_TRUE(w.tapButton("Keep", [&] { return audio->recordings().has(kWord); })) << w.panel->message();
    EXPECT_NE(w.panel->message().find("Kept"), std::string::npos) << w.panel->message();
    // Its tile carries the mark of the family's voice.
    GameObject* tile =
        GameSceneWorld::find(w.page, "Clip " + std::to_string(duck % UIVoiceRecordingsPanel::kPerPage + 1));
    ASSERT_TRUE(tile);
    EXPECT_TRUE(GameSceneWorld::find(tile, "Recorded")->activeSelf());

    // The game says the duck in the family's voice wherever it says it.
    const auto said = audio->LoadVoiceClip(path);
    ASSERT_TRUE(said);
    EXPECT_NE(said, shipped);
    EXPECT_NEAR(said->length(), 1.1 + 2 * take_processing::kPadSeconds, 0.1);
    auto source = audio->PlaySound(path);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->clip, said);

    // Thrown away with no take waiting, once the popup has asked: the game's own voice again.
    GameObject* popup = w.flow().ConfirmationPopup->gameObject();
    ASSERT_TRUE(w.tapButton("Throw away", [&] { return popup->activeSelf(); }));
    EXPECT_TRUE(audio->recordings().has(kWord)) << "nothing goes before the grown-up says so";
    w.flow().ConfirmationPopup->Cancel();
    w.stepSeconds(1);
    EXPECT_TRUE(audio->recordings().has(kWord));
    ASSERT_TRUE(w.tapButton("Throw away", [&] { return popup->activeSelf(); }));
    w.flow().ConfirmationPopup->Confirm();
    w.stepSeconds(1);
    EXPECT_FALSE(audio->recordings().has(kWord));
    EXPECT_EQ(audio->LoadVoiceClip(path), shipped);
    ASSERT_TRUE(
        w.press(w.page, "Button - Back", [&] { return w.settledOn(w.flow().ParentsSettingsPanel.get()); }));
}

// A take that fails is refused with a message that says why, and the shipped clip stays.
TEST(VoiceRecordingsPage, AFailedTakeIsRefusedWithAMessageAndTheShippedClipStays) {
    PageWorld w(true);
    w.panel->Choose(w.indexOf("Letters/ب"));
    struct Case {
        const char* what;
        std::vector<float> heard;
        std::string refuse;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"silence", signals::silence(2), "", "nothing was heard"},
        {"too short", signals::join(signals::silence(1), signals::voice(0.06f)), "", "too short"},
        {"the microphone is busy", {}, "the microphone is in use", "the microphone is in use"},
    };
    for (const auto& c : cases) {
        w.mic->refuse = c.refuse;
        w.panel->OnRecordClick();
        if (c.refuse.empty()) {
            ASSERT_EQ(w.panel->state(), UIVoiceRecordingsPanel::State::Recording) << c.what;
            w.mic->feed(c.heard);
            w.step(3);
            w.panel->OnRecordClick();
        }
        EXPECT_EQ(w.panel->state(), UIVoiceRecordingsPanel::State::Idle) << c.what;
        EXPECT_NE(w.panel->message().find(c.says), std::string::npos) << c.what << ": " << w.panel->message();
        EXPECT_FALSE(w.panel->take()) << c.what;
        w.panel->OnKeepClick();
        EXPECT_FALSE(AudioController::Instance->recordings().has("Letters/ب")) << c.what;
    }
    // A take that cannot be stored (here a file stands where its folder should be) is refused with a
    // message and waits, to be kept once there is room.
    const std::filesystem::path letters =
        std::filesystem::path(platform::dataFolder()) / "voices" / "Letters";
    std::filesystem::create_directories(letters.parent_path());
    std::ofstream(letters) << "in the way";
    w.mic->refuse.clear();
    w.panel->OnRecordClick();
    w.mic->feed(signals::join(signals::silence(0.3f), signals::voice(0.6f)));
    w.step(3);
    w.panel->OnRecordClick();
    ASSERT_EQ(w.panel->state(), UIVoiceRecordingsPanel::State::Heard) << w.panel->message();
    w.panel->OnKeepClick();
    EXPECT_NE(w.panel->message().find("cannot be stored"), std::string::npos) << w.panel->message();
    EXPECT_TRUE(w.panel->take());
    EXPECT_FALSE(AudioController::Instance->recordings().has("Letters/ب"));
    std::filesystem::remove(letters);
    w.panel->OnKeepClick();
    EXPECT_TRUE(AudioController::Instance->recordings().has("Letters/ب")) << w.panel->message();

    // Ten seconds are the most a take records: then it stops by itself.
    w.mic->refuse.clear();
    w.panel->OnRecordClick();
    for (int i = 0; i < 12 && w.panel->state() == UIVoiceRecordingsPanel::State::Recording; ++i) {
        w.mic->feed(signals::voice(1));
        w.step();
    }
    EXPECT_EQ(w.panel->state(), UIVoiceRecordingsPanel::State::Heard);
}

// Without a microphone the page says so, cannot record, and still lets the game's clips be heard.
TEST(VoiceRecordingsPage, WithNoMicrophoneThePageSaysSoAndOnlyPlaysTheShippedClips) {
    PageWorld w(false);
    EXPECT_FALSE(w.panel->microphone());
    EXPECT_NE(w.panel->message().find("No microphone"), std::string::npos) << w.panel->message();
    EXPECT_NE(
        GameSceneWorld::find(w.page, "Message")->GetComponent<platform::Label>()->text.find("No microphone"),
        std::string::npos);
    EXPECT_FALSE(w.interactable("Record"));
    EXPECT_TRUE(w.interactable("Game's voice"));
    w.panel->OnRecordClick();
    EXPECT_EQ(w.panel->state(), UIVoiceRecordingsPanel::State::Idle);
    w.clearSounds();
    w.panel->OnShippedClick();
    ASSERT_FALSE(w.soundsPlayed().empty());
    EXPECT_EQ(w.soundsPlayed().back().path, "Sounds/Voice/" + w.panel->clips[w.panel->chosen()].name);
    // The pages turn round, both ways.
    w.panel->OnPreviousPage();
    EXPECT_EQ(w.panel->page(), w.panel->pages() - 1);
    w.panel->OnNextPage();
    EXPECT_EQ(w.panel->page(), 0);
}
