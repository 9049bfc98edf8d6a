#include "content/VoiceRecordings.h"
#include "platform/KeyValueStore.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/TakeProcessing.h"
#include "progress/ProfileTransfer.h"
#include "support/ContentTool.h"
#include "support/ScratchDir.h"
#include "support/Signals.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;
using platform::KeyValueStore;
namespace fs = std::filesystem;

namespace {
std::shared_ptr<platform::AudioClip> take(float seconds) {
    const auto processed = take_processing::process(signals::voice(seconds), 22050);
    std::vector<int16_t> pcm(processed.samples.size());
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = int16_t(processed.samples[i] * 32767.f);
    return platform::AudioClip::fromSamples("take", std::move(pcm), 1, 22050);
}

// Two devices: this one with a child's progress and two recordings, and a new one.
struct TwoDevices {
    ScratchDir dir;
    KeyValueStore store{dir.file("here.sqlite")};
    KeyValueStore there{dir.file("there.sqlite")};
    VoiceRecordings voices{dir.file("here-voices")};
    VoiceRecordings thereVoices{dir.file("there-voices")};
    TwoDevices() {
        store.SetInt("U_1_LevelStars_0", 3);
        store.SetInt("U_1_LevelOpenIndex", 4);
        EXPECT_TRUE(voices.keep("Words/بطة", *take(0.9f)).ok);
        EXPECT_TRUE(voices.keep("Letters/ب", *take(0.4f)).ok);
    }
    // A format 2 export whose document `change` edits; the checksum is made to fit again.
    std::string edited(const std::function<void(json&)>& change) {
        json document = json::parse(ProfileTransfer::Document(store, 1, &voices));
        change(document);
        document["checksum"] = ProfileTransfer::Checksum(document.dump());
        const std::string file = dir.file("edited.json");
        std::ofstream(file) << document.dump(2);
        return file;
    }
};
} // namespace

// Without being asked, an export is format 1 as before and carries no voice; asked, it is format 2 and
// carries each recording, which the import on another device stores byte for byte beside the progress.
TEST(ProfileTransferVoices, RecordingsTravelOnlyWhenAskedAndComeBackWhole) {
    TwoDevices d;
    const json plain = json::parse(ProfileTransfer::Document(d.store, 1));
    EXPECT_EQ(plain["formatVersion"], ProfileTransfer::kPlainFormatVersion);
    EXPECT_FALSE(plain.contains("voices"));
    const json withVoices = json::parse(ProfileTransfer::Document(d.store, 1, &d.voices));
    EXPECT_EQ(withVoices["formatVersion"], 2);
    EXPECT_EQ(withVoices["voices"].size(), 2u);

    for (const bool asked : {false, true}) {
        const std::string file = d.dir.file(asked ? "with.json" : "without.json");
        ASSERT_TRUE(ProfileTransfer::Export(d.store, 1, file, asked ? &d.voices : nullptr).ok);
        const auto result = ProfileTransfer::Import(d.there, 2, file, &d.thereVoices);
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_EQ(d.there.GetInt("U_2_LevelOpenIndex"), 4) << "format " << (asked ? 2 : 1) << " both import";
        EXPECT_EQ(d.thereVoices.names().size(), asked ? 2u : 0u);
    }
    for (const std::string name : {"Words/بطة", "Letters/ب"})
        EXPECT_EQ(testing_support::readFile(d.thereVoices.fileOf(name)),
                  testing_support::readFile(d.voices.fileOf(name)))
            << name;
}

// A device's own recording of a clip is the family's latest word on it: an import keeps it.
TEST(ProfileTransferVoices, AnImportKeepsTheDevicesOwnRecordings) {
    TwoDevices d;
    const auto own = take(2.5f);
    ASSERT_TRUE(d.thereVoices.keep("Words/بطة", *own).ok);
    const std::string before = testing_support::readFile(d.thereVoices.fileOf("Words/بطة"));
    const std::string file = d.dir.file("with.json");
    ASSERT_TRUE(ProfileTransfer::Export(d.store, 1, file, &d.voices).ok);
    const auto result = ProfileTransfer::Import(d.there, 0, file, &d.thereVoices);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_NE(result.message.find("1 recordings of this device were kept"), std::string::npos)
        << result.message;
    EXPECT_EQ(testing_support::readFile(d.thereVoices.fileOf("Words/بطة")), before);
    EXPECT_TRUE(d.thereVoices.has("Letters/ب"));
}

// A recording that is no clip's, not base64, or not a sound refuses the whole import with a line that
// says which; the profile and the recordings stay as they were.
TEST(ProfileTransferVoices, ABadRecordingRefusesTheImportAndNothingIsLost) {
    TwoDevices d;
    d.there.SetInt("U_2_LevelOpenIndex", 9);
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"a name that leaves the folder",
         [](json& j) { j["voices"]["../../progress"] = j["voices"]["Letters/ب"]; }, "no clip of the game"},
        {"a name no clip has", [](json& j) { j["voices"]["Words/nothing"] = j["voices"]["Letters/ب"]; },
         "no clip of the game"},
        {"not base64", [](json& j) { j["voices"]["Letters/ب"] = "!!not base64!!"; }, "not readable"},
        {"not a sound", [](json& j) { j["voices"]["Letters/ب"] = "bm90IGEgc291bmQ="; }, "does not play"},
        {"recordings in format 1", [](json& j) { j["formatVersion"] = 1; }, "not readable"},
        {"from a newer game", [](json& j) { j["formatVersion"] = 3; }, "newer game"},
    };
    for (const auto& c : cases) {
        const auto result = ProfileTransfer::Import(d.there, 2, d.edited(c.change), &d.thereVoices);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_NE(result.message.find(c.why), std::string::npos) << c.what << ": " << result.message;
        EXPECT_EQ(d.there.GetInt("U_2_LevelOpenIndex"), 9) << c.what;
        EXPECT_TRUE(d.thereVoices.names().empty()) << c.what;
    }
}
