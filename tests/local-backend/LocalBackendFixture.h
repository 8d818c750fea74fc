#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "local-backend/content/ContentPack.h"
#include "local-backend/server/BackendServer.h"
#include "local-backend/service/BackendService.h"
#include "local-backend/store/Database.h"
#include "webapi/api/IWebApiAssets.h"
#include "webapi/api/ValtorApi.h"
#include "webapi/requests/Product.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "platform/web/CurlWebRequestService.h"
#include "tests/support/web/WebPump.h"
#include "tests/support/webapi/RecordingWebCallbacks.h"

namespace tindrel::testing {

inline constexpr std::int32_t LocalAppId = 41;
inline constexpr const char* LocalKey = "local-key&=+";
// The secret the test server's survey reward route takes.
inline constexpr const char* LocalSurveySecret = "local-survey-secret";
// The token the test server's log intake takes.
inline constexpr const char* LocalLogToken = "local-log-token";
// 2030-01-02 10:00:00 UTC: a fixed day for the daily rules.
inline constexpr std::int64_t LocalStartMilliseconds = 1893578400000;

inline const localbackend::ContentPack& DemoContent() {
    static const localbackend::ContentPack pack =
        localbackend::ContentPack::Load(std::filesystem::path(TINDREL_SOURCE_DIR) / "content");
    return pack;
}

// A fresh folder for one test's database, removed with it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The real server on 127.0.0.1 over a database file, with a clock the test moves.
class RunningBackend {
public:
    RunningBackend(const std::filesystem::path& database, localbackend::ServiceSettings settings = {},
                   const localbackend::ContentPack& content = DemoContent(),
                   localbackend::ServerIdentity identity = {LocalAppId, LocalKey},
                   localbackend::ServerLimits limits = {});
    ~RunningBackend();

    std::string Domain() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    int Port() const { return _port; }
    void Advance(std::int64_t milliseconds) { _now += milliseconds; }
    // The server's clock, in Unix milliseconds; a restarted server is set to where the last one stood.
    std::int64_t Now() const { return _now; }
    void SetNow(std::int64_t milliseconds) { _now = milliseconds; }
    localbackend::Database& Db() { return *_db; }
    int InFlight() const { return _server->InFlight(); }
    // The application id the server answers; its players' clients send it.
    std::int32_t AppId() const { return _appId; }

private:
    std::int32_t _appId = LocalAppId;
    std::atomic<std::int64_t> _now{LocalStartMilliseconds};
    std::unique_ptr<localbackend::Database> _db;
    std::unique_ptr<localbackend::BackendService> _service;
    std::unique_ptr<localbackend::SurveyRewards> _surveyRewards;
    std::unique_ptr<localbackend::LogIntake> _logIntake;
    std::unique_ptr<localbackend::BackendServer> _server;
    std::thread _thread;
    int _port = -1;
};

class LocalAssets final : public IWebApiAssets {
public:
    explicit LocalAssets(const std::string& domain, std::int32_t appId = LocalAppId) {
        Settings.AppId = appId;
        Settings.Key = LocalKey;
        Settings._domainSettings.emplace_back(EPlatformType::Android, domain, domain, domain);
    }
    WebApiSettings Settings;
    WebApiSettings LoadSettings() const override { return Settings; }
    WebApiRequest LoadRequests() const override { return {}; }
};

// One game client (one device) talking to the server through the real client.
class LocalClient {
public:
    explicit LocalClient(const std::string& domain, std::int32_t appId = LocalAppId);

    // Sends and waits for the callback; the call it made.
    template <class T>
    const RecordingWebCallbacks::Call& Send(RequestType type, const T& record) {
        Callbacks.Calls.clear();
        Api.Send(type, record);
        return Wait();
    }
    const RecordingWebCallbacks::Call& Send(RequestType type) {
        Callbacks.Calls.clear();
        Api.Send(type);
        return Wait();
    }
    // Device login; the token is then in force.
    void Login(const std::string& deviceId);

    template <class Reply>
    const Reply& Last() const { return Callbacks.Last<Reply>(); }

    web::CurlWebRequestService Service;
    prefs::MemoryPlayerPrefs Prefs;
    LocalAssets Assets;
    RecordingWebCallbacks Callbacks;
    ValtorApi Api;

private:
    const RecordingWebCallbacks::Call& Wait();
};

// One player (one device) on a server, with ways to set up and read its state.
// A device signs in to the same player again, also on a restarted server.
struct LocalPlayer {
    RunningBackend& Backend;
    LocalClient Client;
    std::string Device;

    LocalPlayer(RunningBackend& backend, const std::string& device);

    std::int64_t Id();
    // The column names are the tests' own constants.
    void Set(const std::string& column, std::int64_t value);
    std::int64_t Column(const std::string& column);
    void GiveCard(std::int32_t card, std::int64_t level, std::int64_t experience);
    ValtorApiErrorCode Register(const std::string& email, const std::string& password = "secret");
    template <class T>
    ValtorApiErrorCode Send(RequestType type, const T& record) { return Client.Send(type, record).Code; }
    ValtorApiErrorCode Send(RequestType type) { return Client.Send(type).Code; }
    template <class Reply>
    const Reply& Last() const { return Client.Last<Reply>(); }
};

Product Buy(EProductType type, std::string parameter);

}  // namespace tindrel::testing
