// The parents' report's export and import buttons.
#include "content/GrownUpsLanguage.h"
#include "content/VoiceRecordings.h"
#include "parents/UIParentsReportLetters.h"
#include "parents/UIParentsReportPanel.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "progress/ProfileTransfer.h"
#include "progress/UsersController.h"
#include "screens/UIConfirmationPopup.h"
#include "screens/UIController.h"
#include "services/AudioController.h"

#include <chrono>
#include <ctime>
#include <filesystem>

namespace {
const platform::Color kGood = platform::Color::rgb255(0x2f, 0x8a, 0x3c);
const platform::Color kBad = platform::Color::rgb255(0xc0, 0x39, 0x2b);
// The import's question names the profile it replaces, the file and the day the file was written.
std::string replaceQuestion(const std::string& file, int profile) {
    // Stays in the question when the time cannot be read or formatted, so a failure here does not
    // stop the popup. The error_code form of last_write_time reports a failure without throwing.
    std::string written = "?";
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(file, ec);
    if (!ec) {
        // File times have their own clock, so they are converted to system time before they can
        // become a time_t.
        const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(time));
        std::tm local{};
        // The format needs 16 characters and the closing null for a four-digit year. strftime
        // returns 0 if the text does not fit, and then the question mark stays.
        char text[32];
        if (localtime_r(&t, &local) && std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local))
            written = text;
    }
    return tr("Replace the progress of profile {1} with {2}, written on {3}?",
              {std::to_string(profile), std::filesystem::path(file).filename().string(), written});
}
} // namespace

// Shared by export and import, so each new message replaces the last one, colour included.
void UIParentsReportPanel::say(bool ok, const std::string& message) {
    auto* text = TextTransfer.get();
    if (!text) return;
    text->text = message;
    text->color = ok ? kGood : kBad;
}

void UIParentsReportPanel::OnExportClick() {
    const std::string folder = TransferFolder.empty() ? ProfileTransfer::ExportFolder() : TransferFolder;
    const int profile = UsersController::current();
    // Stands in for the controller's recordings when there is no AudioController. It is declared
    // out here because voices may point to it until Export has returned.
    VoiceRecordings dataFolderVoices;
    auto* audio = AudioController::Instance.get();
    // A null pointer means an export without recordings.
    const VoiceRecordings* voices = !ExportVoices ? nullptr
                                    : audio       ? &audio->recordings()
                                                  : &dataFolderVoices;
    const auto result = ProfileTransfer::Export(platform::KeyValueStore::instance(), profile,
                                                ProfileTransfer::NewExportFile(folder, profile), voices);
    // The message is the fallback for a result whose shown text is empty.
    say(result.ok, result.shown.empty() ? result.message : result.shown);
}

void UIParentsReportPanel::OnExportVoicesClick() {
    ExportVoices = !ExportVoices;
    showExportVoices();
}

// Called at each opening as well as on a tap, so the button and its label match the flag that
// OnEnable has just switched off. The CanvasGroup is added the first time it is missing and found
// again afterwards.
void UIParentsReportPanel::showExportVoices() {
    if (auto* button = ExportVoicesButton.get()) {
        auto* group = button->GetComponent<platform::CanvasGroup>();
        if (!group) group = button->AddComponent<platform::CanvasGroup>();
        group->alpha = ExportVoices ? 1.f : 0.4f;
    }
    if (auto* text = TextExportVoices.get())
        text->text = ExportVoices ? tr("with our voices") : tr("without our voices");
}

void UIParentsReportPanel::OnImportClick() {
    const std::string folder = TransferFolder.empty() ? ProfileTransfer::ExportFolder() : TransferFolder;
    const std::string file = ProfileTransfer::NewestExport(folder);
    // Nothing has been touched yet, so the profile stays as it is and the message names the folder
    // searched.
    if (file.empty()) {
        say(false, tr("no export found in {1}", {folder}));
        return;
    }
    auto* flow = UIController::Instance.get();
    UIConfirmationPopup* confirmation = flow ? flow->ConfirmationPopup.get() : nullptr;
    if (!confirmation ||
        !ProfileTransfer::HasProgress(platform::KeyValueStore::instance(), UsersController::current())) {
        importFile(file);
        return;
    }
    // The child's progress would be replaced: the popup asks first.
    platform::Ref<UIParentsReportPanel> self = this;
    // The popup is shared with other panels, so a next panel set by an earlier use is cleared.
    confirmation->mNextPanelToShow.reset();
    confirmation->question = replaceQuestion(file, UsersController::current());
    // Runs after this method has returned, so it keeps its own copy of the path and a Ref instead
    // of a bare pointer. The file imported is the one named in the question, even if a newer
    // export has appeared since.
    confirmation->onConfirm = [self, file] {
        if (auto* panel = self.get()) panel->importFile(file);
    };
    flow->ShowPopup(confirmation->gameObject());
}

void UIParentsReportPanel::importFile(const std::string& file) {
    const auto result =
        ProfileTransfer::Import(platform::KeyValueStore::instance(), UsersController::current(), file);
    say(result.ok, result.shown.empty() ? result.message : result.shown);
    // The profile id is unchanged but its stored progress is not, so picture, bars and letters are
    // read again. After a failed import the report stays as it was.
    if (result.ok) OnChangeProfile();
}
