#include "platform/WebRequest.h"

#include <algorithm>
#include <curl/curl.h>

// The transfer of a web request, by libcurl: the builds that reach the developer's level server.
namespace platform {

bool WebRequest::available() {
    return true;
}

void WebRequest::startTransfers() {
    static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)done;
}

WebRequest::WebRequest(Private, std::string url, double timeoutSeconds, size_t maxBytes)
    : url_(std::move(url)), maxBytes_(maxBytes) {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    easy_ = easy;
    multi_ = multi;
    if (!easy || !multi) {
        fail("cannot start a web request for " + url_);
        return;
    }
    // Never an endless wait: a zero timeout would mean none to libcurl.
    const long timeoutMs = std::max(1L, static_cast<long>(timeoutSeconds * 1000.0));
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Signals would reach the game's own handlers; libcurl must not use them for timeouts.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A server that announces too large a body is refused before it is read.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::onData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError_);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) fail("cannot start a web request for " + url_);
}

void WebRequest::release() {
    auto* easy = static_cast<CURL*>(easy_);
    auto* multi = static_cast<CURLM*>(multi_);
    if (multi && easy) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
    easy_ = nullptr;
    multi_ = nullptr;
}

size_t WebRequest::onData(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    const size_t n = size * count;
    if (n > request->maxBytes_ - request->body_.size()) {
        request->tooLarge_ = true;
        return 0; // makes libcurl abort the transfer
    }
    request->body_.append(data, n);
    return n;
}

void WebRequest::poll() {
    if (done_) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    if (CURLMcode mc = curl_multi_perform(multi, &running); mc != CURLM_OK) {
        fail(std::string("web request for ") + url_ + " failed: " + curl_multi_strerror(mc));
        return;
    }
    int queued = 0;
    while (!done_) {
        CURLMsg* msg = curl_multi_info_read(multi, &queued);
        if (!msg) break;
        if (msg->msg == CURLMSG_DONE) finish(msg->data.result); // frees the handles
    }
}

void WebRequest::finish(int curlCode) {
    auto* easy = static_cast<CURL*>(easy_);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    status_ = static_cast<int>(status);
    const auto code = static_cast<CURLcode>(curlCode);
    if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED)
        fail("the answer from " + url_ + " is larger than " + std::to_string(maxBytes_) + " bytes");
    else if (code != CURLE_OK)
        fail(url_ + ": " + (curlError_[0] ? curlError_ : curl_easy_strerror(code)));
    else if (status_ >= 400)
        fail(url_ + " answered with HTTP status " + std::to_string(status_));
    done_ = true;
    release(); // the connection is not needed any more
}

void WebRequest::waitFor(const std::shared_ptr<WebRequest>& request) {
    while (request && !request->isDone()) {
        request->poll();
        if (!request->isDone())
            curl_multi_poll(static_cast<CURLM*>(request->multi_), nullptr, 0, 100, nullptr);
    }
}

} // namespace platform
