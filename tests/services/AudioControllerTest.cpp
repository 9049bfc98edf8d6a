/*
 * Runs the audio controller in a simulated world, steps its clock, and checks what was played, at
 * what volume and pitch, and what was logged. The first tests use the ordinary sound folder. The
 * music tests put two silent tunes on a music source and follow its volume through fades, switches
 * and voices. The last ones move the resource root to a scratch folder, where clips of known
 * length, or broken ones, stand in for the real files. The handles returned for sounds turn false
 * once their object is destroyed, which is how the tests see a sound end.
 */
#include "support/TestWorld.h"

#include "platform/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "progress/UserInfo.h"
#include "services/AudioController.h"
#include "services/VoiceSequence.h"
#include "support/ProgressWorld.h"
#include "support/ScratchDir.h"
#include "support/WavFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <algorithm>
#include <gtest/gtest.h>

namespace {
// The world is declared first because the controller's initialiser creates its object in that
// world's scene.
struct AudioWorld {
    testing_support::TestWorld world;
    AudioController* audio = world.scene().createObject("Audio")->AddComponent<AudioController>();
};
} // namespace

TEST(AudioController, ASoundPlaysOnAnObjectOfItsOwnThatGoesWhenTheClipEnds) {
    AudioWorld w;
    const std::string path = "Sounds/Voice/Letters/ب";
    auto source = w.audio->PlaySound(path, 0.8f, 1.5f);
    ASSERT_TRUE(source);
    ASSERT_EQ(w.world.soundsPlayed().size(), 1u);
    EXPECT_EQ(w.world.soundsPlayed()[0].path, path);
    EXPECT_FLOAT_EQ(w.world.soundsPlayed()[0].pitch, 1.5f) << "the monster speaks at its own pitch";
    // The object is named after the last part of the path, without the folders.
    EXPECT_EQ(source->gameObject()->name, "Sound: ب");
    // At a pitch of 1.5 the clip is said in two thirds of its length; its object waits for its end.
    const float length = source->clip->length() / 1.5f;
    // Stops 0.1 s before the end of the clip, and the next step goes 0.1 s past it, so both sides
    // of the moment are seen.
    w.world.stepSeconds(length - 0.1f);
    EXPECT_TRUE(source);
    w.world.stepSeconds(0.2f);
    EXPECT_FALSE(source) << "the sound's object is gone once its clip has played";

    // The last argument false keeps the object. The length was divided by 1.5 above, so
    // multiplying restores the full length at pitch 1, and a second more is added.
    auto kept = w.audio->PlaySound(path, 1, 1, false);
    w.world.stepSeconds(length * 1.5f + 1);
    EXPECT_TRUE(kept) << "a kept sound stays for its owner to stop";
    // Counts both plays of the path, the one whose object is gone included.
    EXPECT_EQ(w.audio->playCount(path), 2u);
}

TEST(AudioController, MissingClipsPlayNothingAndPraiseIsPickedFromItsFolder) {
    AudioWorld w;
    EXPECT_FALSE(w.audio->PlaySound("Sounds/Effects/NoSuchSound"));
    // Taken after the first miss, which has written its line; the five that follow must leave the
    // count as it is.
    const size_t lines = w.world.log().size();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(w.audio->PlaySound("Sounds/Effects/NoSuchSound"));
    EXPECT_EQ(w.world.log().size(), lines) << "asking again for a missing clip adds no log line";
    EXPECT_TRUE(w.world.logged("Sound is missing - 'Sounds/Effects/NoSuchSound'"));
    EXPECT_TRUE(w.world.soundsPlayed().empty());

    std::string name = w.audio->PlayFeedback("positive");
    // The pick varies, so the name is looked for in the controller's own list and not compared
    // with one fixed name.
    EXPECT_NE(std::find_if(AudioController::positiveFeedbacks.begin(),
                           AudioController::positiveFeedbacks.end(),
                           [&](const char* n) { return name == n; }),
              AudioController::positiveFeedbacks.end())
        << name;
    // Exactly one, which also shows that the missing clips above were not counted as played.
    ASSERT_EQ(w.world.soundsPlayed().size(), 1u);
    EXPECT_EQ(w.world.soundsPlayed()[0].path, "Sounds/Voice/Feedbacks/Positive/" + name);

    EXPECT_EQ(w.audio->PlayFeedback("negative"), "");
    EXPECT_TRUE(w.world.logged("Sound Clip: '' is missing"));
}

namespace {
// A music world: the controller with its music source, the stored switches, and two tunes.
struct MusicWorld {
    // Order matters here: the world comes first, since the objects after it are created in its
    // scene.
    testing_support::TestWorld world;
    UserInfo* info = world.scene().createObject("UserInfo")->AddComponent<UserInfo>();
    AudioController* audio = world.scene().createObject("Audio")->AddComponent<AudioController>();
    AudioController::Clip tuneA = tone("A"), tuneB = tone("B");
    MusicWorld() {
        audio->MusicSource = world.scene().createObject("Music")->AddComponent<platform::AudioSource>();
    }
    static AudioController::Clip tone(const std::string& name) {
        // 44100 samples a second for 20 seconds, one channel, all silence: longer than the fades
        // the tests follow.
        return platform::AudioClip::fromSamples(name, std::vector<int16_t>(44100 * 20), 1, 44100);
    }
    float sourceVolume() const { return audio->MusicSource->volume; }
    // Folds tune and state into one word: the clip's name while it plays, otherwise "paused" or
    // "none". A source that plays without a clip does not count as playing.
    std::string playing() const {
        auto* s = audio->MusicSource.get();
        return s->isPlaying() && s->clip ? s->clip->name : (s->isPaused() ? "paused" : "none");
    }
};
} // namespace

TEST(AudioController, ChangingTheTuneFadesOutThenInAtTheTimesOfTheFade) {
    MusicWorld w;
    w.audio->PlayMusic(w.tuneA);
    w.world.stepSeconds(2);
    EXPECT_EQ(w.playing(), "A");
    EXPECT_NEAR(w.sourceVolume(), 0.7f, 1e-4) << "a new tune rises to the target volume";
    // Zero means that no fade is under way once the target has been reached.
    EXPECT_EQ(w.audio->musicFadeDirection, 0);

    w.audio->ChangeMusic(w.tuneB, false, 0.7f);
    w.world.stepSeconds(0.5f);
    EXPECT_EQ(w.playing(), "A") << "the old tune fades before the new one starts";
    // The fade falls at 1/1.5 a second: after 0.5 s the volume is 0.7 - 0.333, about 0.367.
    EXPECT_NEAR(w.sourceVolume(), 0.7f - 0.5f / 1.5f, 0.02f);
    w.world.stepSeconds(0.6f); // 0.7 at 1/1.5 a second is gone after 1.05 s
    EXPECT_EQ(w.playing(), "B");
    w.world.stepSeconds(1.4f);
    EXPECT_NEAR(w.sourceVolume(), 0.7f, 1e-4);

    // The same tune without restart resumes where it paused and fades in.
    w.audio->PlayMusic(nullptr);
    // Read without a step in between: passing no tune here pauses at once, unlike ChangeMusic
    // below, which fades first.
    EXPECT_EQ(w.playing(), "paused");
    const float at = w.audio->MusicSource->time();
    w.audio->ChangeMusic(w.tuneB, false, 0.5f);
    EXPECT_EQ(w.playing(), "B");
    // A restart would put the time back near 0; the tune has to go on from where it was paused.
    EXPECT_NEAR(w.audio->MusicSource->time(), at, 0.02f);
    w.world.stepSeconds(1);
    // The volume asked for is 0.5, but the source stood at 0.7 before the pause and stays there.
    EXPECT_NEAR(w.sourceVolume(), 0.7f, 0.02f) << "a fade-in never lowers the level";

    // No tune: the music fades out and stays paused.
    w.audio->ChangeMusic(nullptr, false, 0.7f);
    w.world.stepSeconds(2);
    EXPECT_EQ(w.playing(), "paused");
}

TEST(AudioController, TheSwitchesSilenceMusicAndSoundsAndComeBackAsTheyWere) {
    MusicWorld w;
    w.info->SetMusic(false);
    w.audio->PlayMusic(w.tuneA);
    w.world.stepSeconds(0.1f);
    w.audio->ChangeMusic(w.tuneB, false, 0.7f);
    // No step since the call, so there was no fade-out of the first tune to wait for.
    EXPECT_EQ(w.playing(), "B") << "with music off a new tune starts at once";
    w.world.stepSeconds(0.5f);
    EXPECT_EQ(w.sourceVolume(), 0.f) << "and stays silent";

    w.info->SetSound(false);
    auto quiet = w.audio->PlaySound("Sounds/Effects/Eat", 0.6f);
    ASSERT_TRUE(quiet);
    // The 0.6 asked for gives way to the switch: the sound is made, but at volume 0.
    EXPECT_EQ(quiet->volume, 0.f);
    w.world.stepSeconds(quiet->clip->length() - 0.05f);
    EXPECT_TRUE(quiet) << "a silent sound lasts as long as a heard one";

    w.info->SetMusic(true);
    w.info->SetSound(true);
    // The call comes after both switches are back on, and the volumes are read right after it,
    // without a step.
    w.audio->UpdateVolume();
    // Full volume, not the 0.7 that ChangeMusic was given.
    EXPECT_EQ(w.sourceVolume(), 1.f) << "the panel's tune comes back";
    EXPECT_EQ(w.playing(), "B");
    EXPECT_EQ(quiet->volume, 1.f) << "every other source is raised to 1, whatever it started with";
    w.world.stepSeconds(0.05f);
    // Further steps must not pull the music from 1 back to 0.7.
    EXPECT_EQ(w.sourceVolume(), 1.f) << "a steady level is left alone";
}

TEST(AudioController, MusicSinksUnderAVoiceAndRisesAfterIt) {
    MusicWorld w;
    w.audio->PlayMusic(w.tuneA);
    w.world.stepSeconds(2);
    auto voice = w.audio->PlaySound("Sounds/Voice/Letters/ب");
    ASSERT_TRUE(voice);
    const float length = voice->clip->length();
    // Time enough for the music to sink, while the voice has to be sounding still.
    w.world.stepSeconds(0.3f);
    EXPECT_NEAR(w.sourceVolume(), 0.7f * AudioController::kDuckedLevel, 1e-4);
    auto effect = w.audio->PlaySound("Sounds/Effects/Eat");
    // The voice is already 0.3 s in, so stepping its full length ends 0.3 s after it, and the
    // music has to be up again by then.
    w.world.stepSeconds(length);
    EXPECT_NEAR(w.sourceVolume(), 0.7f, 1e-4) << "effects do not hold the music down";
    EXPECT_EQ(w.audio->musicLevel(), 0.7f);
}

namespace {
// The playing child's profile in a store of its own, and a few voice clips in an asset folder of their
// own: tones whose lengths tell them apart.
struct FormsWorld {
    // The controller is made in this world's scene, so the world has to be declared before it.
    testing_support::ProgressWorld world;
    AudioController* audio = world.scene().createObject("Audio")->AddComponent<AudioController>();
    ScratchDir dir;
    // Read while the members are initialised, before the constructor's body moves the root, so it
    // holds the ordinary folder.
    std::filesystem::path saved = platform::Resources::root();

    FormsWorld() {
        platform::Resources::setRoot(dir.path());
        testing_support::ProgressWorld::useProfile(2);
    }
    // The root is global. Without this, later tests would look for their clips in a folder that is
    // deleted with this object.
    ~FormsWorld() { platform::Resources::setRoot(saved); }
    void tone(const std::string& clip, float seconds) {
        const std::filesystem::path file = dir.path() + "/Sounds/Voice/" + clip + ".wav";
        std::filesystem::create_directories(file.parent_path());
        writeToneWav(file.string(), seconds);
    }
    // Writes the given content as the .wav file unchanged, so a test can put an empty or
    // unreadable clip in place.
    void bytes(const std::string& clip, const std::string& content) {
        const std::filesystem::path file = dir.path() + "/Sounds/Voice/" + clip + ".wav";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    // Gives an empty path when nothing has played, since back() on an empty list is undefined.
    std::string lastPath() const {
        return world.soundsPlayed().empty() ? "" : world.soundsPlayed().back().path;
    }
};
} // namespace

TEST(AudioController, AGirlHearsTheGirlsFormOfWhatSpeaksToTheChildAndABoyTheBoys) {
    FormsWorld w;
    w.tone("Feedbacks/Positive/good job", 0.5f);
    w.tone("Girl/Feedbacks/Positive/good job", 0.6f);
    w.tone("Words/x", 0.5f);
    w.tone("Girl/Words/x", 0.5f); // not a clip that speaks to the child: never said

    w.audio->PlaySound("Sounds/Voice/Feedbacks/Positive/good job");
    EXPECT_EQ(w.lastPath(), "Sounds/Voice/Feedbacks/Positive/good job") << "a boy, as the game always spoke";

    // Profile 2 is the one FormsWorld plays as, so the change counts from the next sound on.
    w.world.userInfo->SetSpokenForm(2, SpokenForm::Girl);
    w.audio->PlaySound("Sounds/Voice/Feedbacks/Positive/good job");
    EXPECT_EQ(w.lastPath(), "Sounds/Voice/Girl/Feedbacks/Positive/good job");
    // A girl's file does exist for this word, so the shared clip is chosen by the kind of clip and
    // not because the other is absent.
    w.audio->PlaySound("Sounds/Voice/Words/x");
    EXPECT_EQ(w.lastPath(), "Sounds/Voice/Words/x") << "a word is the same for every child";

    // Another profile is a boy still: each keeps its own form.
    testing_support::ProgressWorld::useProfile(1);
    w.audio->PlaySound("Sounds/Voice/Feedbacks/Positive/good job");
    EXPECT_EQ(w.lastPath(), "Sounds/Voice/Feedbacks/Positive/good job");
}

TEST(AudioController, AGirlsFormThatCannotBeHadIsNamedOnceAndTheSharedClipIsSaidInstead) {
    FormsWorld w;
    w.world.userInfo->SetSpokenForm(2, SpokenForm::Girl);
    const struct {
        const char* clip;
        const char* girls; // what lies at the girl's path: nothing, no bytes, or bytes that are no sound
    } cases[] = {
        {"Instructions/AreYouSure", nullptr},
        {"Instructions/tumblewick", ""},
        {"Instructions/ChooseMonster", "RIFF\x24\x00\x00\x00WAVEfmt "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        w.tone(c.clip, 0.5f);
        // A null leaves no file at all, while an empty string still creates one with no bytes in
        // it.
        if (c.girls) w.bytes(std::string("Girl/") + c.clip, c.girls);
        const std::string shared = std::string("Sounds/Voice/") + c.clip;
        const std::string girls = std::string("Sounds/Voice/Girl/") + c.clip;
        // Asked three times, so that the single log line below proves that repeats stay quiet.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(w.audio->PlaySound(shared)) << "the prompt is not lost";
            EXPECT_EQ(w.lastPath(), shared);
        }
        EXPECT_EQ(w.world.logCount("Sound is missing - '" + girls + "'"), 1u) << "named once";
    }
    // The praise keeps its shared name, which finds its picture.
    w.tone("Feedbacks/Positive/well done 3", 0.5f);
    // Just one praise has a clip in the scratch folder and the pick varies, so it is asked for
    // until that name comes. The return ends the test there; running out of tries is the failure
    // below.
    for (int i = 0; i < 40; ++i) {
        const std::string name = w.audio->PlayFeedback("positive");
        if (name == "well done 3") {
            EXPECT_EQ(w.lastPath(), "Sounds/Voice/Feedbacks/Positive/well done 3");
            return;
        }
    }
    ADD_FAILURE() << "the praise never came round";
}

TEST(AudioController, ASequenceSaysItsClipsInTurnWithAPauseAndPassesOverOneThatIsMissing) {
    FormsWorld w;
    w.tone("Letters/b", 0.5f);
    w.tone("LetterSounds/b_fatha", 0.25f);
    w.tone("LetterSounds/b_kasra", 0.25f);
    // Below 1, so the clips last longer than their files: 0.5 s becomes 0.625 s and 0.25 s becomes
    // 0.3125 s. A sequence that waited for the plain length would start the next clip too early.
    const float pitch = 0.8f;
    auto sequence =
        w.audio->PlaySequence({"Sounds/Voice/Letters/b", "Sounds/Voice/LetterSounds/b_fatha",
                               "Sounds/Voice/LetterSounds/b_damma", "Sounds/Voice/LetterSounds/b_kasra"},
                              1, pitch);
    ASSERT_TRUE(sequence);
    // Logged before any step, so the missing clip is found when the sequence is made and not when
    // its turn comes.
    EXPECT_EQ(w.world.logCount("Sound is missing - 'Sounds/Voice/LetterSounds/b_damma'"), 1u);
    std::vector<std::pair<std::string, float>> heard;
    const float start = platform::Time::time();
    size_t seen = 0;
    while (platform::Time::time() - start < 4) {
        w.world.step();
        // Picks up the sounds added since the last look and stamps them with the time after the
        // step, which can be up to a frame late; hence the tolerance of one frame below.
        for (; seen < w.world.soundsPlayed().size(); ++seen)
            heard.emplace_back(w.world.soundsPlayed()[seen].path, platform::Time::time() - start);
        for (const auto& p : w.world.soundsPlayed())
            EXPECT_FLOAT_EQ(p.pitch, pitch);
    }
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].first, "Sounds/Voice/Letters/b");
    EXPECT_EQ(heard[1].first, "Sounds/Voice/LetterSounds/b_fatha");
    EXPECT_EQ(heard[2].first, "Sounds/Voice/LetterSounds/b_kasra");
    // Each clip after the one before has been said (at the pitch, so longer) and a pause.
    const float frame = 1.0f / 30;
    EXPECT_NEAR(heard[1].second - heard[0].second, 0.5f / pitch + VoiceSequence::kFirstGap, frame);
    // One clip and one pause apart, although the missing clip stood between these two: it adds no
    // pause of its own.
    EXPECT_NEAR(heard[2].second - heard[1].second, 0.25f / pitch + VoiceSequence::kGap, frame);
    EXPECT_FALSE(sequence) << "the sequence goes once its last clip is said";

    // Stopped, it says nothing more; nothing to say, there is none.
    auto stopped = w.audio->PlaySequence({"Sounds/Voice/Letters/b", "Sounds/Voice/LetterSounds/b_fatha"});
    w.world.step();
    stopped->Stop();
    const size_t before = w.world.soundsPlayed().size();
    // The first clip lasts 0.5 s, so the second would have been heard well within this time.
    w.world.stepSeconds(2);
    EXPECT_EQ(w.world.soundsPlayed().size(), before);
    EXPECT_FALSE(w.audio->PlaySequence({"Sounds/Voice/LetterSounds/b_damma"}));

    // A shipped sound cut short in the middle is named once and passed over (before libsndfile, which
    // would keep part of it), and the sound after it is said.
    std::ifstream shipped(w.saved / "Sounds/Voice/LetterSounds/\u0628_kasra.ogg", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    // A file that could not be opened reads as empty, and half of nothing would not test a cut
    // stream.
    ASSERT_GT(whole.size(), 1000u);
    // An ofstream creates no folders; this one exists because tone() made it for the clips above.
    std::ofstream(w.dir.path() + "/Sounds/Voice/LetterSounds/b_cut.ogg", std::ios::binary)
        << whole.substr(0, whole.size() / 2);
    // Empties the list, so that the checks below see the sounds of this sequence alone.
    w.world.clearSounds();
    w.audio->PlaySequence({"Sounds/Voice/LetterSounds/b_cut", "Sounds/Voice/LetterSounds/b_fatha"});
    w.world.stepSeconds(3);
    ASSERT_FALSE(w.world.soundsPlayed().empty());
    EXPECT_EQ(w.lastPath(), "Sounds/Voice/LetterSounds/b_fatha");
    EXPECT_EQ(w.world.logCount("Sound is missing - 'Sounds/Voice/LetterSounds/b_cut'"), 1u);
    EXPECT_TRUE(w.world.logged("the Ogg stream is cut short"));
}
