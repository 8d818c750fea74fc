/*
 * Sets up a real backend server on a free local port and real clients that talk to it over HTTP.
 * RunningBackend builds the database, the services on top of it and the server, then listens on
 * its own thread until it is destroyed. LocalClient turns the callback-based API into blocking
 * calls by pumping the web service until an answer is recorded. LocalPlayer signs one device in
 * and reads or changes its rows directly under the database lock.
 */
#include "tests/local-backend/LocalBackendFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <random>
#include <stdexcept>
#include <utility>

#include "webapi/requests/DeviceAuthorization.h"
#include "webapi/requests/Register.h"

namespace tindrel::testing {

TempFolder::TempFolder() {
    // The process id together with a random number keeps test processes that run side by side out
    // of each other's folders.
    std::random_device random;
    _path = std::filesystem::temp_directory_path() /
            ("tindrel-local-backend-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
    // The overload with an error code does not throw on a failed removal, which matters inside a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

RunningBackend::RunningBackend(const std::filesystem::path& database, localbackend::ServiceSettings settings,
                               const localbackend::ContentPack& content, localbackend::ServerIdentity identity,
                               localbackend::ServerLimits limits) {
    // The identity's application id overrides the one in the settings, so the service and the
    // server agree on it. It is read here because the identity is moved into the server further
    // down.
    settings.AppId = identity.AppId;
    _appId = identity.AppId;
    _db = std::make_unique<localbackend::Database>(database);
    // The clock is a callback that reads _now on every call, so Advance and SetNow take effect at
    // once; _now is atomic because the server's thread is not the test's.
    _service = std::make_unique<localbackend::BackendService>(*_db, content, settings,
                                                              [this] { return _now.load(); }, 7);
    _surveyRewards = std::make_unique<localbackend::SurveyRewards>(*_db, LocalSurveySecret,
                                                                   [this] { return _now.load(); });
    _server = std::make_unique<localbackend::BackendServer>(*_service, std::move(identity), limits);
    _server->ServeSurveyRewards(_surveyRewards.get());
    _logIntake = std::make_unique<localbackend::LogIntake>(*_db, LocalLogToken, [this] { return _now.load(); });
    _server->ServeLogIntake(_logIntake.get());
    // Port 0 lets the system pick a free port, so several backends can run at once. The throw
    // below comes before the thread is started, so no running thread is left behind.
    _port = _server->Bind("127.0.0.1", 0);
    if (_port <= 0) throw std::runtime_error("the local backend could not bind");
    // Listen blocks, hence the thread. The constructor returns once the server reports that it is
    // running, so a test can send straight away.
    _thread = std::thread([this] { _server->Listen(); });
    while (!_server->IsRunning()) std::this_thread::yield();
}

RunningBackend::~RunningBackend() {
    // Stop makes Listen return, and the join must follow before the members go: destroying a
    // thread that is still joinable ends the process.
    _server->Stop();
    _thread.join();
}

LocalClient::LocalClient(const std::string& domain, std::int32_t appId)
    : Assets(domain, appId), Api(Service, Prefs, Assets) {
    Api.Initialize(&Callbacks);
}

void LocalClient::Login(const std::string& deviceId) {
    DeviceAuthorization request;
    request.DeviceId = deviceId;
    // The reference points into the recorded calls and holds until the next Send clears them.
    const auto& call = Send(RequestType::DeviceAuthorization, request);
    if (!call.Code.IsSuccess()) throw std::runtime_error("device login failed: " + call.Code.ToString());
}

const RecordingWebCallbacks::Call& LocalClient::Wait() {
    if (!PumpUntil(Service, [&] { return !Callbacks.Calls.empty(); })) {
        throw std::runtime_error("no answer from the local backend");
    }
    return Callbacks.Calls.back();
}

LocalPlayer::LocalPlayer(RunningBackend& backend, const std::string& device)
    : Backend(backend), Client(backend.Domain(), backend.AppId()), Device(device) {
    Client.Login(device);
}

// Looked up through the devices table on each call rather than remembered.
std::int64_t LocalPlayer::Id() {
    auto lock = Backend.Db().Lock();
    auto query = Backend.Db().Prepare("SELECT player_id FROM devices WHERE device_id = ?1");
    query.Bind(1, Device);
    query.Step();
    return query.Int(0);
}

void LocalPlayer::Set(const std::string& column, std::int64_t value) {
    // Id() takes the database lock itself, so it runs before this method takes its own.
    std::int64_t id = Id();
    auto lock = Backend.Db().Lock();
    // SQL cannot bind a column name as a parameter, so the name is pasted into the statement while
    // the values are bound.
    Backend.Db().Prepare("UPDATE players SET " + column + " = ?1 WHERE id = ?2").Bind(1, value).Bind(2, id).Run();
}

std::int64_t LocalPlayer::Column(const std::string& column) {
    std::int64_t id = Id();
    auto lock = Backend.Db().Lock();
    auto query = Backend.Db().Prepare("SELECT " + column + " FROM players WHERE id = ?1");
    query.Bind(1, id);
    query.Step();
    return query.Int(0);
}

void LocalPlayer::GiveCard(std::int32_t card, std::int64_t level, std::int64_t experience) {
    std::int64_t id = Id();
    auto lock = Backend.Db().Lock();
    Backend.Db()
        .Prepare("INSERT INTO cards (player_id, card_id, level, experience) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, id)
        .Bind(2, std::int64_t{card})
        .Bind(3, level)
        .Bind(4, experience)
        .Run();
}

ValtorApiErrorCode LocalPlayer::Register(const std::string& email, const std::string& password) {
    // The request type is written with its namespace because this method's own name hides it.
    return Client.Send(RequestType::Register, tindrel::Register(email, password, "127.0.0.1", std::nullopt)).Code;
}

Product Buy(EProductType type, std::string parameter) {
    Product product;
    product.ProductType = type;
    product.PuchaseParam = std::move(parameter);
    return product;
}

}  // namespace tindrel::testing
