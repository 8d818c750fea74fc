#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ecs/bootstrap/InstallTable.h"
#include "startup/composition/SystemRegistration.h"

namespace tindrel::testing {
namespace {

// The install lists' places still without a system: each goes when the system
// lands with its registration; a new entry is a registration this composition
// lost.
TEST(SystemRegistrationTest, EveryLandedSystemHasItsPlaceInTheInstallLists) {
    SystemInstallRegistry registry;
    RegisterAllSystems(registry);
    std::set<std::string> empty;
    for (const InstallEntry& entry : InstallTable::Entries()) {
        if (!registry.Find(entry.Name)) empty.insert(std::string(entry.Name));
    }
    const std::set<std::string> notLanded = {};
    EXPECT_EQ(empty, notLanded);
}

}  // namespace
}  // namespace tindrel::testing
