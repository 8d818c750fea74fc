// The task list as the preferences store keeps it between runs: the task-list
// service starts over a store whose stored list is the input. A list it takes
// must be current, and must store and read back as the same list with the same
// end date, or the next start would lose the player's tasks or keep stale ones.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "webapi/state/TasksService.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "tests/support/core/ManualClock.h"

namespace {

using namespace tindrel;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "fuzz_stored_task_list: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    core::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    prefs::MemoryPlayerPrefs prefs;
    prefs.SetString(TasksService::TasksKey, std::string_view(reinterpret_cast<const char*>(data), size));
    const testing::ManualClock clock(core::DateTime::FromUnixMilliseconds(1'700'000'000'000));

    try {
        TasksService service(prefs, clock);
        service.Initialize();
        const auto tasks = service.GetTasks();
        if (!tasks) return 0;
        if (!service.IsTasksActual()) Fault("a list that is not current was taken");

        service.SetTasks(*tasks);
        TasksService restarted(prefs, clock);
        restarted.Initialize();
        const auto again = restarted.GetTasks();
        if (!again) Fault("a stored current list is not read back");
        if (!(*again == *tasks) || again->TasksUpdateAt != tasks->TasksUpdateAt) {
            Fault("a stored list reads back differently: " + prefs.GetString(TasksService::TasksKey));
        }
    } catch (const std::exception& error) {
        Fault(std::string("an exception escaped: ") + error.what());
    }
    return 0;
}
