#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "webapi/ValtorApiErrorCode.h"
#include "webapi/api/DummyWebCallbacks.h"

namespace tindrel::testing {
namespace {

// Each reply is one line with its callback's name and, where the record says
// more than the code, the record's value.
TEST(DummyWebCallbacksTest, EachReplyLogsItsCallbackAndWhatItSays) {
    struct Case {
        std::function<void(DummyWebCallbacks&)> Call;
        std::string Line;
    };
    ClientActualVersionReply version;
    version.Version = 7;
    TimeReply time;
    time.Time = 638000000000000000;
    const std::vector<Case> cases = {
        {[](DummyWebCallbacks& c) { c.OnAuthorization({}, ValtorApiErrorCode::InvalidToken); },
         "[DummyWebCallbacks] OnAuthorization 14"},
        {[](DummyWebCallbacks& c) { c.OnSetReferrer({}, ValtorApiErrorCode::Success); },
         "[DummyWebCallbacks] OnSetReferrer 0"},
        {[](DummyWebCallbacks& c) { c.OnKeepAlive({}, ValtorApiErrorCode::NoToken); },
         "[DummyWebCallbacks] OnKeepAlive KeepAliveReply"},
        {[&](DummyWebCallbacks& c) { c.OnClientActualVersion(version, ValtorApiErrorCode::Success); },
         "[DummyWebCallbacks] OnClientActualVersion 7"},
        {[&](DummyWebCallbacks& c) { c.OnTime(time); }, "[DummyWebCallbacks] OnTime 638000000000000000"},
    };
    for (const Case& c : cases) {
        core::LogCapture log;
        DummyWebCallbacks callbacks;
        c.Call(callbacks);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.Line});
    }
}

}  // namespace
}  // namespace tindrel::testing
