#include "local-backend/server/Connections.h"

#include <sys/socket.h>

namespace tindrel::localbackend {

bool ConnectionRegistry::Open(int socket, const std::string& address, std::size_t perClient) {
    std::lock_guard<std::mutex> lock(_mutex);
    std::size_t held = 0;
    for (const Connection& connection : _connections) {
        if (connection.Address == address && !connection.Closing) ++held;
    }
    if (held >= perClient && !CloseLongestIdleOf(&address)) return false;
    _connections.push_back({socket, address, false, false, 0});
    return true;
}

void ConnectionRegistry::Close(int socket) {
    std::lock_guard<std::mutex> lock(_mutex);
    _connections.remove_if([&](const Connection& connection) { return connection.Socket == socket; });
}

bool ConnectionRegistry::SetIdle(int socket, bool idle) {
    std::lock_guard<std::mutex> lock(_mutex);
    for (Connection& connection : _connections) {
        if (connection.Socket != socket) continue;
        if (connection.Closing) return false;
        connection.Idle = idle;
        if (idle) connection.IdleSince = ++_idleCount;
        return true;
    }
    return false;
}

// Called with the lock held.
bool ConnectionRegistry::CloseLongestIdleOf(const std::string* address) {
    Connection* longest = nullptr;
    for (Connection& connection : _connections) {
        if (!connection.Idle || connection.Closing) continue;
        if (address != nullptr && connection.Address != *address) continue;
        if (longest == nullptr || connection.IdleSince < longest->IdleSince) longest = &connection;
    }
    if (longest == nullptr) return false;
    longest->Closing = true;
    ::shutdown(longest->Socket, SHUT_RDWR);
    return true;
}

void ConnectionRegistry::CloseAll() {
    std::lock_guard<std::mutex> lock(_mutex);
    for (Connection& connection : _connections) {
        connection.Closing = true;
        if (connection.Idle) ::shutdown(connection.Socket, SHUT_RDWR);
    }
}

std::size_t ConnectionRegistry::Count() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _connections.size();
}

}  // namespace tindrel::localbackend
