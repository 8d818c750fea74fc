#pragma once

// The executable's composition started headless against a backend, as the
// tests of this folder that play against the local backend start it.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/StartupComposition.h"
#include "platform/engine/Application.h"
#include "tests/local-backend/LocalBackendFixture.h"

namespace tindrel::di {
class Container;
}  // namespace tindrel::di

namespace tindrel::ui {
class Node;
}  // namespace tindrel::ui

namespace tindrel {
class UiStage;
}  // namespace tindrel

namespace tindrel::testing {

// Sets an environment variable for the object's lifetime and puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::string& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string _name;
    std::optional<std::string> _was;
};

// Composes and runs the project on the content folder, gives the privacy
// consent a player would give on its window, and loads the first scene.
void StartHeadlessGame(engine::Application& application, app::StartupComposition& composition,
                       const std::string& backendDomain, const std::filesystem::path& dataFolder);

// Unloads every scene, disposes the project and resets the shared ECS world.
void EndHeadlessGame(engine::Application& application);

// The two balances the server owns, as one side holds them.
struct Balances {
    std::int64_t Hard = -1;
    std::int64_t Science = -1;
    bool operator==(const Balances&) const = default;
};

void PrintTo(const Balances& balances, std::ostream* out);

// The headless game, its tutorial skipped, against the local backend served
// in this process over loopback HTTP, with the taps and balances the tests read.
class GameAgainstLocalBackend : public ::testing::Test {
protected:
    GameAgainstLocalBackend();
    ~GameAgainstLocalBackend() override;

    // One frame; the server's clock runs with the frames, plus the time the
    // player spent away.
    void Frame();
    // Frames until `done`, for at most a minute of wall clock.
    bool Until(const std::function<bool()>& done);
    // Frames until every request sent has its answer, and a few more.
    bool Settle();

    // Back to the menu, whose flow signs in again and loads a new game scene,
    // until that scene is playable.
    bool ReturnThroughMenu();

    di::Container* Game();
    UiStage& Stage();
    std::string TopWindow();
    bool OnStack(const std::string& name);

    // The active node marked with this element, anywhere on the stage.
    ui::Node* Element(const std::string& name);
    // A tap at the element's centre through the stage's event system, once the
    // screen takes taps (a pop-up about to open holds them back for a moment).
    bool Click(const std::string& name);
    // A press on one element, a move in steps and a release over the other.
    bool Drag(const std::string& from, const std::string& to);

    Balances Server();
    Balances Client();
    void SetServerHard(std::int64_t hard);
    // Gives the player Valtor on the server and lets the client learn it.
    bool FundPlayer(std::int64_t hard);
    // Closes what comes over the board by itself (unlocked content, the
    // suggestion of a site account, the offers a new level brings) until the
    // board takes taps, or until the window wanted is on top.
    bool CloseWhatComes(const std::string& wanted = "GameplayHud");

    TempFolder BackendFolder;
    TempFolder DataFolder;
    ScopedEnvironment Key;
    RunningBackend Backend;
    engine::Application Application;
    app::StartupComposition Composition;
    std::int64_t AwayMilliseconds = 0;

private:
    std::int64_t _frames = 0;
};

}  // namespace tindrel::testing
