#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/local-backend/LocalBackendFixture.h"

namespace tindrel::testing {
namespace {

using namespace std::chrono_literals;

// One raw loopback connection, to idle or trickle as no HTTP client would.
class RawConnection {
public:
    explicit RawConnection(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        Connected = ::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { ::close(_socket); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Send(const std::string& bytes) { return ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size()); }

    // What arrives within `wait`; Closed once the server has closed its end.
    std::string Receive(std::chrono::milliseconds wait) {
        std::string got;
        auto end = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < end) {
            pollfd watch{_socket, POLLIN, 0};
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (::poll(&watch, 1, static_cast<int>(std::max<long long>(left.count(), 0))) <= 0) break;
            char buffer[4096];
            ssize_t count = ::recv(_socket, buffer, sizeof buffer, 0);
            if (count <= 0) {
                Closed = true;
                break;
            }
            got.append(buffer, static_cast<std::size_t>(count));
            if (got.find("\r\n\r\n") != std::string::npos && got.find("}") != std::string::npos) break;
        }
        return got;
    }

    // Whether the server has closed its end, looking without waiting.
    bool ClosedByServer() {
        pollfd watch{_socket, POLLIN, 0};
        if (::poll(&watch, 1, 0) <= 0) return false;
        char byte;
        return ::recv(_socket, &byte, 1, MSG_PEEK) <= 0;
    }

    bool Connected = false;
    bool Closed = false;

private:
    int _socket;
};

const std::string TimeRequest = "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// A connection that has been answered once and now idles, kept alive.
std::unique_ptr<RawConnection> IdleConnection(int port) {
    auto connection = std::make_unique<RawConnection>(port);
    EXPECT_TRUE(connection->Connected);
    EXPECT_TRUE(connection->Send(TimeRequest));
    EXPECT_NE(connection->Receive(10s).find("\"Time\""), std::string::npos);
    return connection;
}

// Sends one byte at a time, a tenth of a second apart, until the server closes
// the connection; how long that took, or nothing within `bound`.
std::optional<std::chrono::milliseconds> TrickleUntilClosed(RawConnection& connection, std::chrono::milliseconds bound) {
    const std::string filler = "X-Slow: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\r\n";
    auto started = std::chrono::steady_clock::now();
    for (std::size_t i = 0; std::chrono::steady_clock::now() - started < bound; ++i) {
        if (!connection.Send(std::string(1, filler[i % filler.size()]))) break;
        connection.Receive(100ms);
        if (connection.Closed) break;
    }
    if (!connection.Closed && !connection.ClosedByServer()) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
}

// Idle kept-alive connections, more than a machine has cores, stay open while
// a burst of fifty kept-alive clients is answered: nobody waits on them.
TEST(ServerLoadTest, ABurstOfKeptAliveRequestsIsAnsweredWhileManyConnectionsIdle) {
    constexpr int Idle = 64;
    constexpr int Burst = 50;
    TempFolder folder;
    localbackend::ServerLimits limits;
    // Longer than the whole test: an idle connection closed by time would show.
    limits.KeepAliveTimeout = 120s;
    RunningBackend backend(folder.Path() / "backend.db", {}, DemoContent(), {LocalAppId, LocalKey}, limits);
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < Idle; ++i) idle.push_back(IdleConnection(backend.Port()));

    std::atomic<int> answered{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < Burst; ++c) {
        clients.emplace_back([&] {
            httplib::Client client("127.0.0.1", backend.Port());
            client.set_keep_alive(true);
            // Generous, and far below a wait on any idle connection.
            client.set_connection_timeout(20, 0);
            client.set_read_timeout(20, 0);
            for (int request = 0; request < 2; ++request) {
                auto result = client.Get("/time");
                if (result && result->status == 200 && result->body.find("\"Time\"") != std::string::npos) ++answered;
            }
        });
    }
    for (auto& client : clients) client.join();
    EXPECT_EQ(answered.load(), Burst * 2);
    int stillOpen = 0;
    for (auto& connection : idle) stillOpen += connection->ClosedByServer() ? 0 : 1;
    EXPECT_EQ(stillOpen, Idle) << "the burst waited for idle connections to give way";
    // And an idle connection is served again when it speaks.
    ASSERT_TRUE(idle.front()->Send(TimeRequest));
    EXPECT_NE(idle.front()->Receive(10s).find("\"Time\""), std::string::npos);
}

// A request's headers, or its body, that trickle in are cut off at the
// deadline however often a byte arrives; other clients are served meanwhile.
TEST(ServerLoadTest, ARequestThatTricklesInIsCutOffAtItsDeadline) {
    TempFolder folder;
    localbackend::ServerLimits limits;
    limits.RequestDeadline = 500ms;
    RunningBackend backend(folder.Path() / "backend.db", {}, DemoContent(), {LocalAppId, LocalKey}, limits);
    struct Case {
        const char* Name;
        std::string Start;
    };
    const Case cases[] = {
        {"headers", "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\n"},
        {"body", "PUT /saveprogress?key=k&appId=41 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n{"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        RawConnection slow(backend.Port());
        ASSERT_TRUE(slow.Connected);
        ASSERT_TRUE(slow.Send(test.Start));
        LocalClient other(backend.Domain());
        EXPECT_NO_THROW(other.Login(std::string("other-") + test.Name));
        auto closedAfter = TrickleUntilClosed(slow, 4s);
        ASSERT_TRUE(closedAfter.has_value()) << "still open after four seconds of trickling";
        EXPECT_GE(*closedAfter, 300ms);
    }
}

// A client holds a bounded number of connections: past it, its connection
// idle longest gives way to the new one.
TEST(ServerLoadTest, PastItsBoundAClientsLongestIdleConnectionGivesWay) {
    constexpr int Bound = 6;
    TempFolder folder;
    localbackend::ServerLimits limits;
    limits.MaxConnectionsPerClient = Bound;
    limits.KeepAliveTimeout = 120s;
    RunningBackend backend(folder.Path() / "backend.db", {}, DemoContent(), {LocalAppId, LocalKey}, limits);
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < Bound; ++i) idle.push_back(IdleConnection(backend.Port()));

    auto extra = IdleConnection(backend.Port());
    EXPECT_TRUE(idle.front()->Receive(5s).empty());
    EXPECT_TRUE(idle.front()->Closed) << "the connection idle longest gives way";
    for (std::size_t i = 1; i < idle.size(); ++i) EXPECT_FALSE(idle[i]->ClosedByServer()) << i;
}

// The bookkeeping itself, over socket pairs: which connection is asked to
// close, and when a new one is refused.
TEST(ServerLoadTest, TheRegistryClosesTheLongestIdleOfTheClientOrRefusesTheNewOne) {
    struct Pair {
        int Server = -1;
        int Peer = -1;
        Pair() {
            int ends[2];
            EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
            Server = ends[0];
            Peer = ends[1];
        }
        ~Pair() {
            ::close(Server);
            ::close(Peer);
        }
        bool AskedToClose() const {
            pollfd watch{Peer, POLLIN, 0};
            return ::poll(&watch, 1, 0) > 0;
        }
    };
    localbackend::ConnectionRegistry registry;
    Pair a, b, c, other, d;
    ASSERT_TRUE(registry.Open(a.Server, "10.0.0.1", 2));
    ASSERT_TRUE(registry.Open(b.Server, "10.0.0.1", 2));
    ASSERT_TRUE(registry.Open(other.Server, "10.0.0.2", 2));
    ASSERT_TRUE(registry.SetIdle(other.Server, true));
    EXPECT_FALSE(registry.Open(c.Server, "10.0.0.1", 2)) << "both of its connections are busy";
    EXPECT_FALSE(other.AskedToClose()) << "another client's idle connection is not taken";

    ASSERT_TRUE(registry.SetIdle(b.Server, true));
    ASSERT_TRUE(registry.SetIdle(a.Server, true));
    EXPECT_TRUE(registry.Open(c.Server, "10.0.0.1", 2));
    EXPECT_TRUE(b.AskedToClose()) << "idle longest";
    EXPECT_FALSE(a.AskedToClose());
    EXPECT_FALSE(registry.SetIdle(b.Server, false)) << "its thread sees it is to close";
    registry.Close(b.Server);

    // At the server's bound of connections, the one idle longest of any client gives way.
    EXPECT_TRUE(registry.CloseLongestIdle());
    EXPECT_TRUE(other.AskedToClose());
    EXPECT_TRUE(registry.Open(d.Server, "10.0.0.3", 2));
    registry.CloseAll();
    EXPECT_TRUE(a.AskedToClose());
    EXPECT_FALSE(registry.SetIdle(c.Server, true)) << "a busy connection closes after its request";
}

}  // namespace
}  // namespace tindrel::testing
