// A TCP relay on 127.0.0.1 that stands between the client and a server and breaks connections as
// a bad network would: the first connections it is told to drop pass on only so many bytes of
// the server's answer and are then cut (or cut at once), the rest pass whole. Also a plain HTTP
// GET, for the bytes a test needs from the local server.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Velmo::Testing {

namespace FaultNet {

inline int Connect(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    return fd;
}

// The body of a GET of `path`; throws when the answer is not a 200.
inline std::string HttpGet(std::uint16_t port, const std::string& path) {
    const int fd = Connect(port);
    if (fd < 0) throw std::runtime_error("HttpGet: cannot connect");
    const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
        ::close(fd);
        throw std::runtime_error("HttpGet: cannot send");
    }
    std::string answer;
    char buffer[4096];
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    const std::size_t body = answer.find("\r\n\r\n");
    if (answer.rfind("HTTP/1.1 200", 0) != 0 || body == std::string::npos)
        throw std::runtime_error("HttpGet: " + answer.substr(0, answer.find("\r\n")));
    return answer.substr(body + 4);
}

}  // namespace FaultNet

class FaultRelay {
public:
    // Relays to `upstream`; the first `drops` connections are cut after `passBytes` bytes of the
    // server's answer (0: as soon as they are accepted, without reaching the server).
    FaultRelay(std::uint16_t upstream, int drops, std::size_t passBytes)
        : m_Upstream(upstream), m_Drops(drops), m_PassBytes(passBytes) {
        m_Listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        if (m_Listen < 0 || ::bind(m_Listen, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0 ||
            ::listen(m_Listen, 16) != 0 || ::getsockname(m_Listen, reinterpret_cast<sockaddr*>(&at), &size) != 0)
            throw std::runtime_error("FaultRelay: cannot listen");
        m_Port = ntohs(at.sin_port);
        m_Accept = std::thread([this] { AcceptLoop(); });
    }

    ~FaultRelay() {
        m_Stop = true;
        ::shutdown(m_Listen, SHUT_RDWR);
        ::close(m_Listen);
        m_Accept.join();
        std::lock_guard lock(m_Mutex);
        for (std::thread& t : m_Pumps) t.join();
    }

    FaultRelay(const FaultRelay&) = delete;
    FaultRelay& operator=(const FaultRelay&) = delete;

    std::uint16_t Port() const { return m_Port; }
    // Connections accepted so far.
    int Accepted() const { return m_Accepted.load(); }
    // The network is good again: connections accepted from now on pass whole.
    void Heal() { m_Drops = 0; }
    // What the server sent the client on the first connection, as far as it passed.
    std::string FirstAnswer() const {
        std::lock_guard lock(m_AnswerMutex);
        return m_FirstAnswer;
    }

private:
    void AcceptLoop() {
        while (!m_Stop) {
            pollfd wait{m_Listen, POLLIN, 0};
            if (::poll(&wait, 1, 100) <= 0) continue;
            const int client = ::accept(m_Listen, nullptr, nullptr);
            if (client < 0) continue;
            const int index = m_Accepted++;
            const bool drop = index < m_Drops.load();
            if (drop && m_PassBytes == 0) {
                ::close(client);
                continue;
            }
            std::lock_guard lock(m_Mutex);
            m_Pumps.emplace_back([this, client, drop, index] { Pump(client, drop, index == 0); });
        }
    }

    // Both ways until either side ends, or until the cut of a dropped connection.
    void Pump(int client, bool drop, bool first) {
        const int server = FaultNet::Connect(m_Upstream);
        std::size_t passed = 0;
        char buffer[4096];
        while (server >= 0 && !m_Stop) {
            pollfd ends[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            if (::poll(ends, 2, 100) <= 0) continue;
            if (ends[0].revents) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0 || ::send(server, buffer, static_cast<size_t>(n), MSG_NOSIGNAL) != n) break;
            }
            if (ends[1].revents) {
                ssize_t n = ::recv(server, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                if (drop) n = static_cast<ssize_t>(std::min<std::size_t>(static_cast<size_t>(n), m_PassBytes - passed));
                if (::send(client, buffer, static_cast<size_t>(n), MSG_NOSIGNAL) != n) break;
                if (first) {
                    std::lock_guard lock(m_AnswerMutex);
                    m_FirstAnswer.append(buffer, static_cast<size_t>(n));
                }
                passed += static_cast<size_t>(n);
                if (drop && passed >= m_PassBytes) break;
            }
        }
        if (server >= 0) ::close(server);
        ::close(client);
    }

    std::uint16_t m_Upstream;
    std::atomic<int> m_Drops;
    std::size_t m_PassBytes;
    int m_Listen = -1;
    std::uint16_t m_Port = 0;
    std::atomic<bool> m_Stop{false};
    std::atomic<int> m_Accepted{0};
    std::mutex m_Mutex;
    // Its own lock: the destructor holds m_Mutex while it joins the pumps that append here.
    mutable std::mutex m_AnswerMutex;
    std::string m_FirstAnswer;
    std::thread m_Accept;
    std::vector<std::thread> m_Pumps;
};

}  // namespace Velmo::Testing
