#include "local-backend/server/DeadlineStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tindrel::localbackend {

namespace {

void AddressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

}  // namespace

std::string PeerAddress(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    std::string ip;
    int port = 0;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) AddressOf(address, ip, port);
    return ip;
}

void DeadlineStream::StartRequest(Clock::time_point readDeadline, Clock::time_point writeDeadline) {
    _readDeadline = readDeadline;
    _writeDeadline = writeDeadline;
    // What is buffered already belongs to this request.
    _requestBytes = _end - _begin;
}

bool DeadlineStream::Wait(short events, Clock::time_point deadline) const {
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left < 0) return false;
        pollfd watch{_socket, events, 0};
        int ready = ::poll(&watch, 1, static_cast<int>(std::min<long long>(left, 1000 * 60)));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

bool DeadlineStream::WaitReadable(std::chrono::milliseconds timeout) const {
    if (HasBuffered()) return true;
    pollfd watch{_socket, POLLIN, 0};
    int ready = ::poll(&watch, 1, static_cast<int>(timeout.count()));
    return ready > 0;
}

bool DeadlineStream::is_readable() const { return HasBuffered() || Wait(POLLIN, _readDeadline); }

bool DeadlineStream::is_writable() const { return Wait(POLLOUT, _writeDeadline); }

ssize_t DeadlineStream::read(char* ptr, size_t size) {
    if (!HasBuffered()) {
        if (_requestBytes >= _maxRequestBytes || !Wait(POLLIN, _readDeadline)) return -1;
        ssize_t got = ::recv(_socket, _buffer.data(), _buffer.size(), 0);
        if (got <= 0) return got;
        _begin = 0;
        _end = static_cast<std::size_t>(got);
        _requestBytes += _end;
    }
    std::size_t count = std::min(size, _end - _begin);
    std::memcpy(ptr, _buffer.data() + _begin, count);
    _begin += count;
    return static_cast<ssize_t>(count);
}

ssize_t DeadlineStream::write(const char* ptr, size_t size) {
    if (!is_writable()) return -1;
    return ::send(_socket, ptr, size, MSG_NOSIGNAL);
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) AddressOf(address, ip, port);
}

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) AddressOf(address, ip, port);
}

}  // namespace tindrel::localbackend
