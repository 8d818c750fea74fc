/*
 * Checks when release actions run, by having each one write its name to a log and comparing the
 * order. The serial holder releases its old content on replacement, the composite releases its
 * contents together, and both release at once whatever arrives after they were disposed.
 */
#include "platform/rx/Disposable.h"
#include "platform/rx/SerialDisposable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tindrel::rx;

namespace {

// The log is held by reference and must outlive the disposable; the name is copied.
Disposable Recording(std::vector<std::string>& log, const std::string& name) {
    return Disposable([&log, name] { log.push_back(name); });
}

}  // namespace

TEST(SerialDisposable, ReplacingReleasesThePreviousAndDisposedReleasesLateOnes) {
    std::vector<std::string> log;
    SerialDisposable serial;
    serial.Set(Recording(log, "first"));
    EXPECT_TRUE(serial.HasCurrent());
    serial.Set(Recording(log, "second"));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));

    serial.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    serial.Set(Recording(log, "late"));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "late"}));
    EXPECT_FALSE(serial.HasCurrent());
}

TEST(SerialDisposable, ReleaseActionMaySetTheNextOne) {
    std::vector<std::string> log;
    SerialDisposable serial;
    // Setting "second" releases this one, whose action sets another in turn. "second" is already
    // in place by then, so the inner call releases it and "from inside" stays until Dispose.
    serial.Set(Disposable([&] {
        log.push_back("first");
        serial.Set(Recording(log, "from inside"));
    }));
    serial.Set(Recording(log, "second"));
    // The one set from inside the release replaced "second", which was released.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    serial.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "from inside"}));
}

TEST(CompositeDisposable, ReleasesTogetherAndRefusesLateAdditions) {
    std::vector<std::string> log;
    {
        CompositeDisposable composite;
        composite += Recording(log, "a");
        composite += Recording(log, "b");
        composite.Clear();
        EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
        composite += Recording(log, "c");  // still usable after Clear
        composite.Dispose();
        composite += Recording(log, "late");
        EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "late"}));
        EXPECT_EQ(composite.Count(), 0u);
    }
    // Destroying the disposed composite releases nothing a second time.
    EXPECT_EQ(log.size(), 4u);
}
