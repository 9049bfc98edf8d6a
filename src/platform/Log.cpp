/*
 * Routes each message through one write path that bounds its length, stores it with the current
 * engine context, echoes it to stderr and hands it to the sink. Stored lines follow the context,
 * while the echo flag and sink are shared by the whole process.
 */
#include "platform/Log.h"

#include "platform/EngineContext.h"

#include <cstdio>

namespace platform {

namespace {
std::vector<Log::Line>& store() {
    return EngineContext::current().logLines;
}
bool gEcho = true;
Log::Sink gSink;
// Keeps a long soak run from growing without bound; tests look at recent lines only.
constexpr size_t kMaxLines = 20000;
} // namespace

void Log::info(std::string_view text) {
    write(Level::Info, text);
}
void Log::warning(std::string_view text) {
    write(Level::Warning, text);
}
void Log::error(std::string_view text) {
    write(Level::Error, text);
}

namespace {
bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

std::string Log::shorten(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    const size_t keep = maxBytes > 64 ? maxBytes - 40 : maxBytes / 2;
    // For 20000 ASCII bytes and a 16384 limit, keep is 16344, head 12258 and tail 15914, so 3656
    // bytes go.
    size_t head = keep * 3 / 4, tail = text.size() - (keep - head);
    // Head moves back and tail forward, so a split UTF-8 character is dropped whole.
    while (head > 0 && isContinuation(text[head]))
        --head;
    while (tail < text.size() && isContinuation(text[tail]))
        ++tail;
    return std::string(text.substr(0, head)) + " ... (" + std::to_string(tail - head) + " bytes cut) ... " +
           std::string(text.substr(tail));
}

void Log::write(Level level, std::string_view whole) {
    const std::string cut = whole.size() > kMaxLineBytes ? shorten(whole, kMaxLineBytes) : std::string();
    // The view may point into cut, which must outlive it.
    const std::string_view text = cut.empty() ? whole : std::string_view(cut);
    auto& lines = store();
    // At 20000 lines the oldest 10000 go at once, so the costly shift to the front stays rare.
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
    lines.push_back({level, std::string(text)});
    if (gEcho) {
        const char* tag = level == Level::Info ? "" : level == Level::Warning ? "warning: " : "error: ";
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
    if (gSink) gSink(level, text);
}

// This is the live list: a later write or clear can invalidate references into it.
const std::vector<Log::Line>& Log::lines() {
    return store();
}

bool Log::contains(std::string_view fragment) {
    return count(fragment) > 0;
}

// Counts matching lines, not occurrences; an empty fragment matches every line.
size_t Log::count(std::string_view fragment) {
    size_t n = 0;
    for (const auto& l : store())
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void Log::clear() {
    store().clear();
}
void Log::setEcho(bool echo) {
    gEcho = echo;
}
void Log::setSink(Sink sink) {
    gSink = std::move(sink);
}

} // namespace platform
