#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace platform {

// An HTTP GET that runs alongside the frame loop: it never blocks and starts no thread of its own.
// Each frame pollAll() (or poll() on one request) lets the transfer make progress; once isDone() the
// result is final. The request fails, with a message in error(), on a network error, after
// `timeoutSeconds`, when the body would exceed `maxBytes` (never cut short silently), or when the
// server answers with status 400 or above. Main thread only.
class WebRequest {
public:
    static constexpr size_t kDefaultMaxBytes = 4 * 1024 * 1024;

    static std::shared_ptr<WebRequest> get(std::string url, double timeoutSeconds = 10,
                                           size_t maxBytes = kDefaultMaxBytes);
    // Advances every request of the current engine that is still alive and not done; the frame loop calls
    // it once a frame.
    static void pollAll();
    // Blocks until the request is done. For tools and tests only, never for the game's frame loop.
    static void waitFor(const std::shared_ptr<WebRequest>& request);
    // Whether this build can fetch at all: a release for families is built without the level server
    // (ALIFBA_LEVEL_SERVER=OFF), and then every request fails at once.
    static bool available();

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    void poll();
    bool isDone() const { return done_; }
    bool succeeded() const { return done_ && error_.empty(); }
    // The HTTP status, 0 when no answer came.
    int status() const { return status_; }
    const std::string& url() const { return url_; }
    const std::string& text() const { return body_; }
    const std::string& error() const { return error_; }

private:
    struct Private {};

public:
    WebRequest(Private, std::string url, double timeoutSeconds, size_t maxBytes);

private:
    static void startTransfers();
    static size_t onData(char* data, size_t size, size_t count, void* self);
    void finish(int curlCode);
    void fail(std::string message);
    void release();

    std::string url_;
    size_t maxBytes_;
    std::string body_;
    std::string error_;
    int status_ = 0;
    bool done_ = false;
    bool tooLarge_ = false;
    void* easy_ = nullptr;  // CURL*
    void* multi_ = nullptr; // CURLM*
    char curlError_[256] = {};
};

} // namespace platform
