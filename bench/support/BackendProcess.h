#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <random>
#include <string>

#include "local-backend/content/ContentPack.h"
#include "local-backend/server/BackendServer.h"
#include "local-backend/service/BackendService.h"
#include "local-backend/store/Database.h"

namespace tindrel::bench {

// The local backend over a fresh database in `folder`, in a child process on
// a free loopback port, as it runs beside the real game: the allocation
// counter sees only the client's allocations. It is killed outright at the
// end: its database is thrown away.
class BackendProcess {
public:
    BackendProcess(const std::filesystem::path& folder, const std::filesystem::path& content, std::int32_t appId,
                   std::string key) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            close(pipeEnds[0]);
            _exit(Serve(folder, content, appId, key, pipeEnds[1]));
        }
        close(pipeEnds[1]);
        int port = -1;
        if (_pid > 0 && read(pipeEnds[0], &port, sizeof port) == static_cast<ssize_t>(sizeof port)) _port = port;
        close(pipeEnds[0]);
    }
    ~BackendProcess() {
        if (_pid <= 0) return;
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    // -1 when the backend did not start.
    int Port() const { return _port; }
    std::string Domain() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    // Stops it answering (it keeps its connections) and lets it go on.
    void Pause() const {
        if (_pid > 0) kill(_pid, SIGSTOP);
    }
    void Resume() const {
        if (_pid > 0) kill(_pid, SIGCONT);
    }

private:
    static int Serve(const std::filesystem::path& folder, const std::filesystem::path& contentFolder,
                     std::int32_t appId, const std::string& key, int portOut) {
        try {
            localbackend::ContentPack content = localbackend::ContentPack::Load(contentFolder);
            localbackend::Database db(folder / "backend.db");
            localbackend::ServiceSettings settings;
            settings.AppId = appId;
            localbackend::BackendService service(
                db, content, settings,
                [] {
                    return std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                        .count();
                },
                std::random_device{}());
            localbackend::BackendServer server(service, {appId, key});
            int port = server.Bind("127.0.0.1", 0);
            if (write(portOut, &port, sizeof port) != static_cast<ssize_t>(sizeof port) || port < 0) return 1;
            close(portOut);
            return server.Listen() ? 0 : 1;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "BackendProcess: the backend failed: %s\n", error.what());
            return 1;
        }
    }

    pid_t _pid = -1;
    int _port = -1;
};

}  // namespace tindrel::bench
