#pragma once
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

// A development level server on 127.0.0.1 and a free port: serves the files of one folder by name
// ("/level3.xml"), answers 404 for the rest.
class LevelServer {
public:
    explicit LevelServer(const std::string& folder);
    ~LevelServer();
    LevelServer(const LevelServer&) = delete;
    LevelServer& operator=(const LevelServer&) = delete;

    // "http://127.0.0.1:port", the form NetPath takes.
    std::string baseUrl() const;

private:
    std::unique_ptr<httplib::Server> mServer;
    int mPort = 0;
    std::thread mThread;
};
