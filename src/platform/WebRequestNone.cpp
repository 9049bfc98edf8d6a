#include "platform/WebRequest.h"

// A build without the developer's level server (a release for families) has no web transfer at all
// and does not link libcurl: every request fails at once, and says why.
namespace platform {

bool WebRequest::available() {
    return false;
}

void WebRequest::startTransfers() {}

WebRequest::WebRequest(Private, std::string url, double, size_t maxBytes)
    : url_(std::move(url)), maxBytes_(maxBytes) {
    fail(url_ + ": this build reads only its packaged levels (built without ALIFBA_LEVEL_SERVER)");
}

void WebRequest::release() {}

size_t WebRequest::onData(char*, size_t, size_t, void*) {
    return 0;
}

void WebRequest::poll() {}

void WebRequest::finish(int) {
    done_ = true;
}

void WebRequest::waitFor(const std::shared_ptr<WebRequest>&) {}

} // namespace platform
