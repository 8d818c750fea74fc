// tindrel-backend: the development backend on one loopback address.

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "local-backend/content/ContentPack.h"
#include "local-backend/server/BackendConfig.h"
#include "local-backend/server/BackendServer.h"
#include "local-backend/service/BackendService.h"
#include "local-backend/service/LogIntake.h"
#include "local-backend/service/SurveyRewards.h"
#include "local-backend/store/Database.h"

using namespace tindrel::localbackend;

// The exit status is 2 for bad arguments, 0 for the help text or an orderly stop, and 1 when
// startup throws, the address can't be bound or listening fails.
int main(int argc, char** argv) {
    BackendConfig config;
    try {
        config = ParseBackendArguments(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n" << BackendUsage << "\n";
        return 2;
    }
    if (config.Help) {
        std::cout << BackendUsage << std::endl;
        return 0;
    }
    // The signals are taken by one waiting thread, so the server stops in order.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    // Blocked before any thread is started here, because new threads inherit the mask. A thread
    // with SIGTERM unblocked could take it by default action and end the process without Stop.
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    try {
        // The order of declaration matters: locals are destroyed in reverse, so the server goes
        // before the services it points to, and those go before the database.
        ContentPack content = ContentPack::Load(config.Content);
        Database db(config.Database);
        ServiceSettings settings;
        settings.AppId = config.AppId;
        BackendService service(
            db, content, settings,
            [] {
                return std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                    .count();
            },
            std::random_device{}());
        SurveyRewards surveyRewards(db, config.SurveySecret, [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        });
        // A missing secret is no startup error; the warning goes to stderr because stdout carries
        // the port line.
        if (!surveyRewards.HasSecret()) {
            std::cerr << "Survey reward reports are refused: " << SurveySecretVariable << " is not set\n";
        }
        LogIntake logIntake(db, config.LogIntakeToken, [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        });
        if (!logIntake.HasToken()) {
            std::cerr << "Log batches are refused: " << LogIntakeTokenVariable << " is not set\n";
        }
        BackendServer server(service, {config.AppId, config.Key});
        // Without this call the survey route answers 404, and likewise the log route without the
        // next one. Both come before Listen, so no request meets a half-configured server.
        server.ServeSurveyRewards(&surveyRewards);
        server.ServeLogIntake(&logIntake);
        int port = server.Bind(config.Host, config.Port);
        if (port < 0) {
            std::cerr << "Can't listen on " << config.Host << ":" << config.Port << "\n";
            return 1;
        }
        // Printed after Bind, which knows the real port when 0 was asked for. The flush lets a
        // process reading through a pipe see it before Listen blocks.
        std::cout << port << std::endl;
        std::thread waiter([&] {
            int signal = 0;
            sigwait(&stopping, &signal);
            server.Stop();
        });
        bool served = server.Listen();
        // Wakes the waiter when the server stopped by itself.
        pthread_kill(waiter.native_handle(), SIGTERM);
        // Joined before the scope ends: the thread uses `stopping` and `server` by reference, and
        // destroying a joinable std::thread terminates the process.
        waiter.join();
        return served ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
