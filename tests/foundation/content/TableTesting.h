#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/content/ContentLoader.h"

// Tables in these tests are built from small JSON texts, the form their data
// assets and downloaded configs take, so a wrong member name fails here too.
namespace tindrel::testing {

template <class Table>
std::shared_ptr<Table> TableFrom(std::string_view json) {
    return ContentLoader::Read<Table>(json);
}

// Runs the call and checks that it throws with exactly this message.
template <class Call>
void ExpectFailure(Call&& call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "expected a failure: " << message;
    } catch (const std::exception& error) {
        EXPECT_EQ(error.what(), message);
    }
}

}  // namespace tindrel::testing
