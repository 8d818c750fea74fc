#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <string>

namespace tindrel::localbackend {

// One connection's socket as the HTTP reader sees it, with bounds of its own:
// each request's bytes must arrive before its deadline and be no more than its
// bound; a read past either fails, which ends the connection. Reads are
// buffered, as the HTTP reader takes a request line byte by byte.
class DeadlineStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    DeadlineStream(int socket, std::size_t maxRequestBytes) : _socket(socket), _maxRequestBytes(maxRequestBytes) {}

    // Starts the next request: its reading ends at `readDeadline`, writing its reply at `writeDeadline`.
    void StartRequest(Clock::time_point readDeadline, Clock::time_point writeDeadline);
    // Bytes of a next request are already here.
    bool HasBuffered() const { return _begin < _end; }
    // Waits up to `timeout` for bytes, or for the peer to close.
    bool WaitReadable(std::chrono::milliseconds timeout) const;

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return _socket; }

private:
    bool Wait(short events, Clock::time_point deadline) const;

    int _socket;
    std::size_t _maxRequestBytes;
    std::size_t _requestBytes = 0;
    Clock::time_point _readDeadline;
    Clock::time_point _writeDeadline;
    std::array<char, 16 * 1024> _buffer{};
    std::size_t _begin = 0;
    std::size_t _end = 0;
};

// The peer's address of a connected socket, as text; empty when unknown.
std::string PeerAddress(int socket);

}  // namespace tindrel::localbackend
