#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "local-backend/protocol/RequestDecoder.h"
#include "tests/local-backend/LocalBackendFixture.h"

namespace tindrel::testing {
namespace {

using localbackend::DecodeOutcome;
using localbackend::RawRequest;
using Code = ValtorApiErrorCode;

const localbackend::ServerIdentity Identity{12, "the-key"};

std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(RequestDecoderTest, RefusesEachFaultOfTheWireFormWithItsCode) {
    std::string oversized = "{\"Token\":\"" + std::string(localbackend::MaxRequestBytes, 'a') + "\"}";
    std::string deep = "{\"Data\":" + Nested(200) + "}";
    struct Case {
        const char* Name;
        RawRequest Request;
        DecodeOutcome Outcome;
        Code Expected;
    };
    const Case cases[] = {
        {"valid", {"GET", "getcards", "the-key", "12", "{\"Token\":\"t\"}", ""}, DecodeOutcome::Accepted, Code::Success},
        {"valid PUT", {"PUT", "saveprogress", "the-key", "12", std::nullopt, "{\"Data\":{}}"}, DecodeOutcome::Accepted,
         Code::Success},
        {"bare GET carries nothing", {"GET", "time", std::nullopt, std::nullopt, std::nullopt, ""}, DecodeOutcome::Accepted,
         Code::Success},
        {"unknown path", {"GET", "nothing", "the-key", "12", "{}", ""}, DecodeOutcome::UnknownPath, Code::UnknownError},
        {"PUT of a GET endpoint", {"PUT", "getcards", "the-key", "12", std::nullopt, "{}"}, DecodeOutcome::WrongMethod,
         Code::UnknownError},
        {"no key", {"GET", "getcards", std::nullopt, "12", "{}", ""}, DecodeOutcome::Refused, Code::SecureKeyIsEmpty},
        {"wrong key", {"GET", "getcards", "the-kez", "12", "{}", ""}, DecodeOutcome::Refused, Code::InvalidSecureKey},
        {"wrong application id", {"GET", "getcards", "the-key", "13", "{}", ""}, DecodeOutcome::Refused,
         Code::InvalidAppId},
        {"application id with trailing text", {"GET", "getcards", "the-key", "12x", "{}", ""}, DecodeOutcome::Refused,
         Code::InvalidAppId},
        {"no json", {"GET", "getcards", "the-key", "12", std::nullopt, ""}, DecodeOutcome::Refused, Code::NoJson},
        {"empty PUT body", {"PUT", "saveprogress", "the-key", "12", std::nullopt, ""}, DecodeOutcome::Refused,
         Code::NoJson},
        {"truncated json", {"GET", "getcards", "the-key", "12", "{\"Token\":\"t", ""}, DecodeOutcome::Refused,
         Code::JsonInvalid},
        {"json that is not an object", {"GET", "getcards", "the-key", "12", "[1]", ""}, DecodeOutcome::Refused,
         Code::JsonInvalid},
        {"oversized body", {"PUT", "saveprogress", "the-key", "12", std::nullopt, oversized}, DecodeOutcome::Refused,
         Code::JsonInvalid},
        {"nested beyond the bound", {"PUT", "saveprogress", "the-key", "12", std::nullopt, deep}, DecodeOutcome::Refused,
         Code::JsonInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto decoded = localbackend::Decode(c.Request, Identity);
        EXPECT_EQ(decoded.Outcome, c.Outcome);
        EXPECT_EQ(decoded.Code, c.Expected) << decoded.Code.ToString();
    }
}

// Writes the bytes on a new connection and closes it without waiting.
void SendAndHangUp(int port, const std::string& bytes) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

std::string StatusOf(const httplib::Result& result) {
    if (!result) return "no answer";
    auto body = json::Parse(result->body);
    return std::to_string(body.value("Status", -100));
}

TEST(RequestDecoderTest, TheServerAnswersBadInputWithItsCodeAndKeepsServing) {
    TempFolder folder;
    RunningBackend backend(folder.Path() / "backend.db");
    httplib::Client client("127.0.0.1", backend.Port());
    std::string query = std::string("?key=") + httplib::detail::encode_query_param(LocalKey) + "&appId=41";

    EXPECT_EQ(StatusOf(client.Get("/getcards" + query + "&json=%7B%22Token")), "8");
    EXPECT_EQ(StatusOf(client.Get("/getcards" + query)), "7");
    EXPECT_EQ(StatusOf(client.Get("/getcards?key=wrong&appId=41&json=%7B%7D")), "5");
    EXPECT_EQ(StatusOf(client.Get("/getcards" + query + "&json=%7B%7D")), "28");
    EXPECT_EQ(StatusOf(client.Put("/saveprogress" + query, std::string(localbackend::MaxRequestBytes + 10, ' '),
                                  "application/json")),
              "8");
    EXPECT_EQ(StatusOf(client.Put("/saveprogress" + query, "{\"Data\":" + Nested(100) + "}", "application/json")), "8");
    EXPECT_EQ(StatusOf(client.Get("/getcards" + query + "&json=" + std::string(20000, 'x'))), "8");
    // A request cut off in the middle: the server drops it and goes on.
    SendAndHangUp(backend.Port(), "PUT /saveprogress" + query +
                                      " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\n{\"Da");
    auto time = client.Get("/time");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->status, 200);
    EXPECT_EQ(json::Parse(time->body).value("Time", std::int64_t{0}), LocalStartMilliseconds);
    EXPECT_EQ(client.Get("/nothing" + query)->status, 404);
    EXPECT_EQ(client.Post("/getcards" + query, "{}", "application/json")->status, 405);
}

}  // namespace
}  // namespace tindrel::testing
