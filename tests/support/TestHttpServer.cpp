/*
 * Listens on loopback and serves connections one after another on a single thread: read the
 * request head, ask the handler, write the reply. The destructor writes a byte to a pipe to wake
 * the loop, joins the thread, and only then closes the descriptors that thread used. The handler
 * runs on the server thread, so data it shares with the test needs its own synchronisation.
 */
#include "support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int listenOnLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads back which one.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port = ntohs(addr.sin_port);
    return fd;
}

void sendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL turns a closed connection into an error return; otherwise SIGPIPE could end
        // the whole test run. send may also take just part of the data, hence the loop.
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return; // the client gave up (as it should on an oversize body)
        sent += static_cast<size_t>(n);
    }
}
} // namespace

TestHttpServer::TestHttpServer(Handler handler) : handler_(std::move(handler)) {
    listenFd_ = listenOnLoopback(port_);
    if (pipe(stopPipe_) != 0) throw std::runtime_error("pipe failed");
    // Started last, since run() needs the listener and the pipe.
    thread_ = std::thread([this] { run(); });
}

TestHttpServer::~TestHttpServer() {
    (void)!write(stopPipe_[1], "x", 1);
    thread_.join();
    for (int fd : hanging_)
        close(fd);
    close(listenFd_);
    close(stopPipe_[0]);
    close(stopPipe_[1]);
}

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int TestHttpServer::unusedPort() {
    int port = 0;
    close(listenOnLoopback(port));
    return port;
}

void TestHttpServer::run() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) continue;
        // Looked at before the listener, so a waiting connection does not delay shutdown.
        if (fds[1].revents) return;
        if (fds[0].revents & POLLIN) {
            int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) serve(fd);
        }
    }
}

void TestHttpServer::serve(int fd) {
    std::string request;
    char buf[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        // Two seconds of silence end the reading, and whatever has arrived is still handled.
        if (poll(&p, 1, 2000) <= 0) break;
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
    }
    // "GET /path HTTP/1.1"
    const size_t start = request.find(' ') + 1;
    const size_t end = request.find(' ', start);
    // With no space in the request, npos + 1 wraps to 0, so start > 0 means one was found. "GET /a
    // HTTP/1.1" gives start 4, end 6 and the path "/a".
    const std::string path = start > 0 && end != std::string::npos ? request.substr(start, end - start) : "";
    const Reply reply = handler_(path);
    if (reply.hang) {
        // Kept open until the destructor, so the client meets silence and not a closed connection.
        hanging_.push_back(fd);
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\nConnection: close\r\n";
    if (reply.sendLength) head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    sendAll(fd, head + "\r\n" + reply.body);
    close(fd);
}
