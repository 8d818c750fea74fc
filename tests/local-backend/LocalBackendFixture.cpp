#include "tests/local-backend/LocalBackendFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <random>
#include <stdexcept>

#include "webapi/requests/DeviceAuthorization.h"

namespace tindrel::testing {

TempFolder::TempFolder() {
    std::random_device random;
    _path = std::filesystem::temp_directory_path() /
            ("tindrel-local-backend-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

RunningBackend::RunningBackend(const std::filesystem::path& database, localbackend::ServiceSettings settings) {
    settings.AppId = LocalAppId;
    _db = std::make_unique<localbackend::Database>(database);
    _service = std::make_unique<localbackend::BackendService>(*_db, DemoContent(), settings,
                                                              [this] { return _now.load(); }, 7);
    _server = std::make_unique<localbackend::BackendServer>(*_service,
                                                            localbackend::ServerIdentity{LocalAppId, LocalKey});
    _port = _server->Bind("127.0.0.1", 0);
    if (_port <= 0) throw std::runtime_error("the local backend could not bind");
    _thread = std::thread([this] { _server->Listen(); });
    while (!_server->IsRunning()) std::this_thread::yield();
}

RunningBackend::~RunningBackend() {
    _server->Stop();
    _thread.join();
}

LocalClient::LocalClient(const std::string& domain) : Assets(domain), Api(Service, Prefs, Assets) {
    Api.Initialize(&Callbacks);
}

void LocalClient::Login(const std::string& deviceId) {
    DeviceAuthorization request;
    request.DeviceId = deviceId;
    const auto& call = Send(RequestType::DeviceAuthorization, request);
    if (!call.Code.IsSuccess()) throw std::runtime_error("device login failed: " + call.Code.ToString());
}

const RecordingWebCallbacks::Call& LocalClient::Wait() {
    if (!PumpUntil(Service, [&] { return !Callbacks.Calls.empty(); })) {
        throw std::runtime_error("no answer from the local backend");
    }
    return Callbacks.Calls.back();
}

}  // namespace tindrel::testing
