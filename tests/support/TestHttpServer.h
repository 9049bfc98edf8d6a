#pragma once
#include <functional>
#include <string>
#include <thread>
#include <vector>

// A small HTTP/1.1 server on 127.0.0.1 and a free port, for tests of the web request. It answers one
// request per connection from a thread of its own, with whatever the handler returns.
class TestHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        bool sendLength = true; // false: the body ends when the connection closes
        bool hang = false;      // read the request and never answer
    };
    using Handler = std::function<Reply(const std::string& path)>;

    explicit TestHttpServer(Handler handler);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const;

    // A port on 127.0.0.1 where nothing listens (it was free a moment ago).
    static int unusedPort();

private:
    void run();
    void serve(int fd);

    Handler handler_;
    int listenFd_ = -1;
    int stopPipe_[2] = {-1, -1};
    int port_ = 0;
    std::vector<int> hanging_;
    std::thread thread_;
};
