#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>

namespace tindrel::localbackend {

// How much of the server one connection, one client and one request may hold.
struct ServerLimits {
    // A request's headers and body must have arrived this long after its first
    // byte, however slowly they trickle in; its reply must be written within
    // the same time again.
    std::chrono::milliseconds RequestDeadline{10'000};
    // How long a kept-alive connection may wait for its next request.
    std::chrono::milliseconds KeepAliveTimeout{5'000};
    // Connections served at once, each on a thread of its own, so an idle one
    // never holds up another. At the bound the connection idle longest is
    // closed to make room (a kept-alive connection may be closed at any time).
    std::size_t MaxConnections = 256;
    // Connections one client address may hold: past it, its own connection
    // idle longest is closed, or the new one when all of its are busy.
    std::size_t MaxConnectionsPerClient = 128;
    // Requests on one connection before the server closes it.
    std::size_t RequestsPerConnection = 1000;
};

// The open connections, which of them wait idle for their next request and
// since when. A connection is closed by its own thread only; another thread
// asks it to close by shutting its socket down, which wakes its wait.
class ConnectionRegistry {
public:
    // False when `address` already holds `perClient` connections and none of
    // them is idle (the new connection is then to be closed).
    bool Open(int socket, const std::string& address, std::size_t perClient);
    void Close(int socket);
    // Between requests; false when the connection was asked to close.
    bool SetIdle(int socket, bool idle);
    // Asks the connection idle longest to close; false when none is idle.
    bool CloseLongestIdle() { return CloseLongestIdleOf(nullptr); }
    // Asks every connection to close, busy ones after their request.
    void CloseAll();
    std::size_t Count();

private:
    struct Connection {
        int Socket = -1;
        std::string Address;
        bool Idle = false;
        bool Closing = false;
        // When it last went idle, in the order of going idle.
        std::uint64_t IdleSince = 0;
    };
    bool CloseLongestIdleOf(const std::string* address);

    std::mutex _mutex;
    std::list<Connection> _connections;
    std::uint64_t _idleCount = 0;
};

}  // namespace tindrel::localbackend
