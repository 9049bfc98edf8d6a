/*
 * Lets a grown-up replace the game's clips with their own voice, one chosen clip at a time. A tap
 * on record moves the state from Idle to Recording, and Update then collects samples until a
 * second tap, the time limit or a stopped capture calls finishTake. A usable take waits in mTake
 * with the state Heard; a refused one leads back to Idle. Keeping or dropping the take also ends
 * in Idle. The chosen clip is locked during a recording, because finishTake works out from it
 * which clip the take belongs to. Refresh redraws tiles and buttons from these fields, so it has
 * to follow a change to them.
 */
#include "parents/UIVoiceRecordingsPanel.h"

#include "content/GrownUpsLanguage.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/audio/AudioCapture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/TakeProcessing.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/UIConfirmationPopup.h"
#include "screens/UIController.h"
#include "services/Analitics.h"
#include "services/AudioController.h"

#include <algorithm>
#include <cmath>

namespace {
const platform::Color kInk = platform::Color::rgb255(0x5a, 0x3d, 0x7a);
const platform::Color kBad = platform::Color::rgb255(0xc0, 0x39, 0x2b);

void enable(platform::Ref<platform::Button>& button, bool on) {
    if (auto* b = button.get()) b->interactable = on;
}

const char* kNoMicrophone =
    "No microphone found: plug one in to record. The game's voice can still be heard.";
} // namespace

// With a controller its own store is used, so what is kept or removed here changes the same
// recordings the controller holds.
VoiceRecordings& UIVoiceRecordingsPanel::recordings() {
    if (auto* audio = AudioController::Instance.get()) return audio->recordings();
    return mOwn;
}

void UIVoiceRecordingsPanel::Awake() {
    if (clips.empty()) clips = RecordableClips::all();
}

void UIVoiceRecordingsPanel::OnEnable() {
    if (auto* analitics = Analitics::Instance.get()) analitics->treckScreen("Parents Voices");
    // Asked at each opening, so a microphone plugged in since the last visit is noticed.
    mMicrophone = platform::AudioCapture::current().available();
    // OnDisable stops a running capture but leaves the state at Recording; it is put right here.
    mState = State::Idle;
    if (mChosen >= clips.size()) mChosen = 0;
    say(mMicrophone ? tr("Choose a clip, hear it, then tap the microphone and say it yourself.")
                    : tr(kNoMicrophone),
        !mMicrophone);
    ShowPage(mPage);
}

void UIVoiceRecordingsPanel::OnDisable() {
    if (mState == State::Recording) platform::AudioCapture::current().stop();
    dropTake();
}

int UIVoiceRecordingsPanel::pages() const {
    // Rounds up: with 18 tiles a page, 36 clips need 2 pages and 37 need 3. An empty list still
    // counts as one page, which keeps ShowPage from dividing by zero.
    return std::max(1, int((clips.size() + kPerPage - 1) / kPerPage));
}

void UIVoiceRecordingsPanel::ShowPage(int page) {
    // Wraps at both ends. In C++ the remainder of -1 is negative, so the page count is added
    // before the second remainder: with 3 pages, -1 becomes 2 and 3 becomes 0.
    mPage = (page % pages() + pages()) % pages();
    refresh();
}

void UIVoiceRecordingsPanel::refresh() {
    auto& voices = recordings();
    for (size_t slot = 0; slot < tiles.size(); ++slot) {
        Tile& tile = tiles[slot];
        // Slot 5 of the third page is clip 2 * 18 + 5 = 41. Slots past the last clip are hidden,
        // and the rest of their tile is left untouched.
        const size_t index = size_t(mPage) * kPerPage + slot;
        const bool shown = index < clips.size();
        if (auto* button = tile.button.get()) button->gameObject()->SetActive(shown);
        if (!shown) continue;
        const RecordableClip& clip = clips[index];
        const bool picture = !clip.picture.empty();
        if (auto* image = tile.picture.get()) {
            image->gameObject()->SetActive(picture);
            image->sprite = clip.picture;
        }
        if (auto* glyph = tile.glyph.get()) {
            glyph->gameObject()->SetActive(!picture && !clip.glyph.empty());
            glyph->text = clip.glyph;
            // Words and syllables are longer than a letter.
            glyph->fontSize = clip.glyph.size() > 8 ? 30 : clip.glyph.size() > 4 ? 40 : 56;
        }
        const bool phrase = clip.kind == RecordableClip::Kind::Phrase;
        if (auto* caption = tile.caption.get()) {
            // Other clips use the caption only to tell the girl's version apart.
            caption->gameObject()->SetActive(phrase || clip.girl);
            caption->text = phrase ? clip.caption : "girl";
        }
        if (auto* bubble = tile.phrase.get()) bubble->SetActive(phrase);
        if (auto* mark = tile.recorded.get()) mark->SetActive(voices.has(clip.name));
        if (auto* ring = tile.ring.get()) ring->SetActive(index == mChosen);
    }
    if (auto* text = TextPage.get()) {
        std::string what;
        if (mChosen < clips.size()) {
            const RecordableClip& clip = clips[mChosen];
            what = clip.caption.empty() ? clip.text : clip.caption + " - " + clip.text;
            if (voices.has(clip.name)) what += "  " + tr("(your voice)");
        }
        text->text =
            tr("Page {1} of {2}:", {std::to_string(mPage + 1), std::to_string(pages())}) + "  " + what;
    }
    const bool chosen = mChosen < clips.size();
    const bool recordingNow = mState == State::Recording;
    enable(ShippedButton, chosen && !recordingNow);
    enable(RecordButton, chosen && mMicrophone);
    // The test of chosen comes first, since it guards the index into clips. Either a waiting take
    // or a stored recording is enough to have something to play.
    enable(TakeButton, chosen && !recordingNow && (mTake || voices.has(clips[mChosen].name)));
    enable(KeepButton, mState == State::Heard && mTake != nullptr);
    enable(DiscardButton, !recordingNow && chosen && (mTake || voices.has(clips[mChosen].name)));
    if (auto* image = RecordImage.get()) image->sprite = recordingNow ? StopSprite : RecordSprite;
}

void UIVoiceRecordingsPanel::say(const std::string& message, bool bad) {
    mMessage = message;
    if (auto* text = TextMessage.get()) {
        text->text = message;
        text->color = bad ? kBad : kInk;
    }
}

void UIVoiceRecordingsPanel::OnTileClick(int slot) {
    Choose(size_t(mPage) * kPerPage + size_t(std::max(0, slot)));
}

void UIVoiceRecordingsPanel::Choose(size_t clip) {
    // Changing the clip during a recording would file the take under the wrong one.
    if (clip >= clips.size() || mState == State::Recording) return;
    // Tapping the same clip again keeps the waiting take; another clip drops it, as it was spoken
    // for the old one.
    if (clip != mChosen) dropTake();
    mChosen = clip;
    // The page follows the clip, so a caller may choose one that is not on the page shown: clip 20
    // turns to page index 1.
    mPage = int(clip / kPerPage);
    if (mMicrophone) say(tr("Hear the game's voice, or tap the microphone and say it."));
    refresh();
}

void UIVoiceRecordingsPanel::OnShippedClick() {
    if (mChosen >= clips.size()) return;
    // The game's own clip, whatever the family recorded.
    auto clip = platform::AudioClip::load(clips[mChosen].path);
    if (!clip) {
        say(tr("The game has no sound for this clip."), true);
        return;
    }
    if (auto* audio = AudioController::Instance.get()) audio->PlaySound(clip);
}

void UIVoiceRecordingsPanel::OnRecordClick() {
    if (mChosen >= clips.size()) return;
    auto& capture = platform::AudioCapture::current();
    if (mState == State::Recording) {
        finishTake();
        return;
    }
    // The old take goes before the new one starts, so it is gone even if the microphone then
    // fails.
    dropTake();
    std::string error;
    if (!capture.start(error)) {
        // Asked again to tell a missing microphone from another error; if it is missing, the
        // refresh below also disables the record button.
        mMicrophone = capture.available();
        say(mMicrophone ? tr("Not recorded: {1}.", {error}) : tr(kNoMicrophone), true);
        platform::Log::warning("Recordings: cannot record " + clips[mChosen].name + ": " + error);
        refresh();
        return;
    }
    // The rate and the emptied buffer must be ready before Update next runs in the Recording
    // state, as it appends to the one and measures the limit with the other.
    mRate = capture.sampleRate();
    mHeard.clear();
    mState = State::Recording;
    say(tr("Recording... say it now, then tap the microphone again."));
    refresh();
}

void UIVoiceRecordingsPanel::Update() {
    if (mState != State::Recording) return;
    auto& capture = platform::AudioCapture::current();
    const auto heard = capture.read();
    mHeard.insert(mHeard.end(), heard.begin(), heard.end());
    // The limit is counted in samples, not in frames or clock time: at a rate of 48000, ten
    // seconds are 480000 samples. A capture that has stopped by itself ends the take in the same
    // way.
    if (!capture.recording() || float(mHeard.size()) >= take_processing::kMaxSeconds * float(mRate))
        finishTake();
}

// Ends a take for both the second tap and Update. The lead-in is cut before processing, so the
// click cannot pass for a voice: at a rate of 48000 it is 0.15 * 48000 = 7200 samples. A take
// shorter than that is emptied, not overrun.
void UIVoiceRecordingsPanel::finishTake() {
    auto& capture = platform::AudioCapture::current();
    // Fetches what has arrived since the last Update, before the capture is stopped, so the end of
    // the word is not lost.
    const auto heard = capture.read();
    mHeard.insert(mHeard.end(), heard.begin(), heard.end());
    capture.stop();
    mState = State::Idle;
    const RecordableClip& clip = clips[mChosen];
    // The first moment holds the click of the button that started the take, not the voice.
    mHeard.erase(mHeard.begin(),
                 mHeard.begin() + long(std::min(mHeard.size(), size_t(kLeadInSeconds * float(mRate)))));
    const auto processed = take_processing::process(mHeard, mRate);
    mHeard.clear();
    // The state is already Idle and OnRecordClick has dropped the earlier take, so a refusal
    // leaves nothing to keep.
    if (!processed.ok) {
        say(tr("Not kept: {1}. The game's voice stays.", {processed.why}), true);
        platform::Log::info("Recordings: a take of " + clip.name + " was refused: " + processed.why);
        refresh();
        return;
    }
    // Turns floats into 16-bit samples: 0.5 becomes 16384 and -1 becomes -32767. The clamp comes
    // first because a value such as 1.2 would not fit in 16 bits.
    std::vector<int16_t> samples(processed.samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(std::lround(std::clamp(processed.samples[i], -1.f, 1.f) * 32767.f));
    auto take = platform::AudioClip::fromSamples(clip.path, std::move(samples), 1, mRate);
    // Keeps the part after the last slash. With no slash, rfind gives npos, and adding 1 wraps to
    // 0, so the whole path is used. The name is set before the clip goes to mTake, which allows no
    // changes.
    take->name = clip.path.substr(clip.path.rfind('/') + 1);
    mTake = take;
    mState = State::Heard;
    say(tr("Here is your take: keep it, or throw it away and try again."));
    if (auto* audio = AudioController::Instance.get()) audio->PlaySound(mTake);
    refresh();
}

void UIVoiceRecordingsPanel::OnTakeClick() {
    if (mChosen >= clips.size() || mState == State::Recording) return;
    auto* audio = AudioController::Instance.get();
    if (!audio) return;
    // A waiting take is played before a stored one, so the grown-up hears what Keep would store.
    // The stored clip is looked up by path, while has, keep and remove go by name.
    if (mTake)
        audio->PlaySound(mTake);
    else if (auto kept = recordings().clip(clips[mChosen].path))
        audio->PlaySound(kept);
}

void UIVoiceRecordingsPanel::OnKeepClick() {
    if (mState != State::Heard || !mTake) return;
    const auto result = recordings().keep(clips[mChosen].name, *mTake);
    say(result.ok ? tr("Kept: the game now says this in your voice.")
                  : tr("Not kept: it cannot be stored (is the disk full?). The game's voice stays."),
        !result.ok);
    // A take that could not be stored waits, to be kept once there is room.
    if (result.ok) dropTake();
    refresh();
}

void UIVoiceRecordingsPanel::OnDiscardClick() {
    if (mChosen >= clips.size() || mState == State::Recording) return;
    // A waiting take goes first and the stored recording stays; only a further tap, with no take
    // left, is about the stored one.
    if (mTake) {
        dropTake();
        say(tr("Thrown away. Tap the microphone to try again."));
    } else if (recordings().has(clips[mChosen].name)) {
        // A kept recording is the family's: the popup asks before it goes.
        auto* flow = UIController::Instance.get();
        UIConfirmationPopup* confirmation = flow ? flow->ConfirmationPopup.get() : nullptr;
        if (!confirmation) {
            removeRecording();
            return;
        }
        platform::Ref<UIVoiceRecordingsPanel> self = this;
        confirmation->mNextPanelToShow.reset();
        // The Ref makes a late answer harmless if the page has gone by then.
        confirmation->onConfirm = [self] {
            if (auto* page = self.get()) page->removeRecording();
        };
        flow->ShowPopup(confirmation->gameObject());
        // Nothing has changed yet; removeRecording does the redraw once the answer is yes.
        return;
    }
    refresh();
}

void UIVoiceRecordingsPanel::removeRecording() {
    // Tested again because this can run later, from the popup.
    if (mChosen >= clips.size()) return;
    const auto result = recordings().remove(clips[mChosen].name);
    say(result.ok ? tr("The game's own voice says this again.") : result.message, !result.ok);
    refresh();
}

// Clears the take and leaves Heard together, so that state does not outlast its take. A Recording
// state is left alone.
void UIVoiceRecordingsPanel::dropTake() {
    mTake.reset();
    if (mState == State::Heard) mState = State::Idle;
}

void UIVoiceRecordingsPanel::OnBackClick() {
    if (auto* flow = UIController::Instance.get()) flow->ShowPanel(flow->ParentsSettingsPanel.get());
}
