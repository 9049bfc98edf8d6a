/*
 * Serves a folder over HTTP from a background thread for as long as the object lives.
 */
#include "support/LevelServer.h"

#include <chrono>
#include <httplib.h>
#include <stdexcept>

LevelServer::LevelServer(const std::string& folder) : mServer(std::make_unique<httplib::Server>()) {
    if (!mServer->set_mount_point("/", folder)) throw std::runtime_error("no such folder: " + folder);
    mPort = mServer->bind_to_any_port("127.0.0.1");
    if (mPort <= 0) throw std::runtime_error("cannot bind 127.0.0.1");
    mThread = std::thread([this] { mServer->listen_after_bind(); });
    // Returns only once the server is running, so a request made right after construction finds
    // it.
    while (!mServer->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LevelServer::~LevelServer() {
    // stop() ends the listening call, without which join() would wait forever.
    mServer->stop();
    mThread.join();
}

std::string LevelServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(mPort);
}
