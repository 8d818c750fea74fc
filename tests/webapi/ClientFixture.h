#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "webapi/api/ValtorApi.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "tests/support/webapi/BackendTestPeer.h"
#include "tests/support/webapi/MemoryWebApiAssets.h"
#include "tests/support/webapi/RecordingWebCallbacks.h"

namespace tindrel::testing {

inline std::string FixturesDir() { return std::string(TINDREL_SOURCE_DIR) + "/tests/fixtures/backend"; }

inline std::string ReadFixture(const std::string& relative) {
    std::ifstream file(FixturesDir() + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    std::string body = text.str();
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.pop_back();
    return body;
}

}  // namespace tindrel::testing
