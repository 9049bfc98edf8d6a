#include "platform/WebRequest.h"

#include "platform/EngineContext.h"

#include <vector>

// What every build's web requests share; the transfer itself is WebRequestCurl.cpp, or
// WebRequestNone.cpp in a build without the level server.
namespace platform {

namespace {
std::vector<std::weak_ptr<WebRequest>>& liveRequests() {
    return EngineContext::current().webRequests;
}
} // namespace

std::shared_ptr<WebRequest> WebRequest::get(std::string url, double timeoutSeconds, size_t maxBytes) {
    startTransfers();
    auto request = std::make_shared<WebRequest>(Private{}, std::move(url), timeoutSeconds, maxBytes);
    auto& live = liveRequests();
    std::erase_if(live, [](const auto& weak) { return weak.expired(); });
    live.push_back(request);
    request->poll();
    return request;
}

WebRequest::~WebRequest() {
    release();
}

void WebRequest::fail(std::string message) {
    error_ = std::move(message);
    // A body that came with an HTTP error status stays readable through text().
    if (tooLarge_) body_.clear(); // a partial document must not pass for the whole one
    done_ = true;
    release();
}

void WebRequest::pollAll() {
    auto& requests = liveRequests();
    // Each request is held while it is polled; the list forgets those that are gone or done.
    std::vector<std::shared_ptr<WebRequest>> live;
    live.reserve(requests.size());
    for (auto& weak : requests)
        if (auto request = weak.lock(); request && !request->isDone()) live.push_back(std::move(request));
    // The list is rewritten before polling, so a request that finishes in the loop below stays
    // listed until the next call.
    requests.assign(live.begin(), live.end());
    for (auto& request : live)
        request->poll();
}

} // namespace platform
