#include "content/VoiceRecordings.h"

#include "platform/DataFolder.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/TakeProcessing.h"
#include "services/AudioController.h"
#include "support/Loudness.h"
#include "support/Signals.h"
#include "support/TestWorld.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
constexpr const char* kWord = "Sounds/Voice/Words/بطة";

struct RecordingWorld {
    testing_support::TestWorld world;
    AudioController* audio = world.scene().createObject("Audio")->AddComponent<AudioController>();
    fs::path voices = fs::path(platform::dataFolder()) / "voices";
};

// A take as the page makes it: processed, then 16-bit.
std::shared_ptr<platform::AudioClip> take(float seconds = 0.8f, float pitch = 180) {
    const auto processed = take_processing::process(signals::voice(seconds, -12, 22050, pitch), 22050);
    std::vector<int16_t> pcm(processed.samples.size());
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = int16_t(processed.samples[i] * 32767.f);
    return platform::AudioClip::fromSamples(kWord, std::move(pcm), 1, 22050);
}

void writeFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}
} // namespace

// Kept, the recording is a file at the clip's name under voices/ and the game says it in place of the
// clip; removed, the game's own clip is said again.
TEST(VoiceRecordings, AKeptRecordingIsSaidWhereverTheGameSaysTheClip) {
    RecordingWorld w;
    const auto shipped = w.audio->LoadVoiceClip(kWord);
    ASSERT_TRUE(shipped);
    const auto mine = take(1.3f);
    const auto result = w.audio->recordings().keep(kWord, *mine);
    ASSERT_TRUE(result.ok) << result.message;
    const fs::path file = w.voices / "Words" / "بطة.ogg";
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(w.audio->recordings().names(), std::vector<std::string>{"Words/بطة"});

    const auto said = w.audio->LoadVoiceClip(kWord);
    ASSERT_TRUE(said);
    EXPECT_NE(said, shipped);
    EXPECT_EQ(said->path, kWord) << "named as the clip, so the music makes room for it as for any voice";
    EXPECT_NEAR(said->length(), mine->length(), 0.05);
    // As loud as the shipped voices once stored, as the tests' own meter hears it.
    EXPECT_NEAR(integratedLoudness(said->samples, said->channels, said->sampleRate),
                take_processing::kTargetLufs, 1.0);
    auto source = w.audio->PlaySound(kWord);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->clip, said);
    EXPECT_EQ(w.audio->LoadVoiceClip(kWord), said) << "decoded once, not on every request";

    // Praise too: every clip of the table.
    const std::string praise = "Sounds/Voice/Feedbacks/Positive/good job";
    ASSERT_TRUE(w.audio->recordings().keep(praise, *take(0.6f, 220)).ok);
    EXPECT_NEAR(w.audio->LoadVoiceClip(praise)->length(), take(0.6f)->length(), 0.05);

    ASSERT_TRUE(w.audio->recordings().remove(kWord).ok);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(w.audio->LoadVoiceClip(kWord), shipped);
}

// Only the table's clip names are stored: a name from outside never leaves the folder.
TEST(VoiceRecordings, OnlyTheGamesClipNamesAreStored) {
    RecordingWorld w;
    const auto mine = take();
    for (const std::string name : {"../../progress", "Words/../../../x", "Words/nothing such", "",
                                   "/etc/passwd", "Sounds/Voice/../Effects/Click", "Words\\بطة"}) {
        const auto result = w.audio->recordings().keep(name, *mine);
        EXPECT_FALSE(result.ok) << name;
        EXPECT_FALSE(w.audio->recordings().store(name, "OggS").ok) << name;
    }
    std::error_code ec;
    EXPECT_FALSE(fs::exists(w.voices, ec) && !fs::is_empty(w.voices, ec)) << "nothing was written anywhere";
    EXPECT_FALSE(fs::exists(fs::path(platform::dataFolder()).parent_path() / "x"));
}

// A recording that is empty, cut short or not a sound is named once in the log, and the shipped clip
// is said; the game goes on.
TEST(VoiceRecordings, ABrokenRecordingIsNamedOnceAndTheShippedClipIsSaid) {
    RecordingWorld w;
    const auto shipped = w.audio->LoadVoiceClip(kWord);
    ASSERT_TRUE(w.audio->recordings().keep(kWord, *take(2)).ok);
    const fs::path file = w.voices / "Words" / "بطة.ogg";
    std::string whole;
    {
        std::ifstream in(file, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {{"empty", ""},
                                     {"cut short", whole.substr(0, whole.size() / 2)},
                                     {"not a sound", "these are not the sounds you are looking for"}};
    for (const auto& c : cases) {
        writeFile(file, c.bytes);
        // A new write time, as a file changed on disk has.
        fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(&c - cases.data() + 1));
        const size_t before = w.world.logCount("Recording of 'Words/بطة' cannot be played");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w.audio->LoadVoiceClip(kWord), shipped) << c.what;
        EXPECT_EQ(w.world.logCount("Recording of 'Words/بطة' cannot be played"), before + 1) << c.what;
        EXPECT_TRUE(w.audio->PlaySound(kWord)) << c.what;
    }
}

// A recording that cannot be written (the folder cannot be made, the disk is full) is refused with a
// message, and what was there before stays.
TEST(VoiceRecordings, ARecordingThatCannotBeWrittenIsRefusedAndTheOldOneStays) {
    {
        RecordingWorld w;
        fs::create_directories(w.voices);
        writeFile(w.voices / "Words", "a file where the folder should be");
        const auto result = w.audio->recordings().keep(kWord, *take());
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.message.find("cannot be stored"), std::string::npos) << result.message;
        EXPECT_EQ(w.audio->LoadVoiceClip(kWord), w.audio->LoadAudioClipFrom(kWord));
        EXPECT_FALSE(w.audio->recordings().has(kWord));
        fs::remove(w.voices / "Words");
    }
    RecordingWorld w;
    const auto first = take(0.5f);
    ASSERT_TRUE(w.audio->recordings().keep(kWord, *first).ok);
    const fs::path file = w.voices / "Words" / "بطة.ogg";
    const auto size = fs::file_size(file);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
        rlimit limit{1024, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
        const auto result = w.audio->recordings().keep(kWord, *take(4));
        if (result.ok) _exit(11);
        if (result.message.find("disk may be full") == std::string::npos) _exit(12);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10 limit, 11 kept, 12 message";
    EXPECT_EQ(fs::file_size(file), size) << "the recording before stays whole";
    EXPECT_NEAR(w.audio->LoadVoiceClip(kWord)->length(), first->length(), 0.05);
    for (const auto& entry : fs::recursive_directory_iterator(w.voices))
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << "no scratch file is left";
}
