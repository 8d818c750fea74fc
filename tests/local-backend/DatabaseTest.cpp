#include <gtest/gtest.h>

#include "local-backend/store/Database.h"
#include "tests/local-backend/LocalBackendFixture.h"

namespace tindrel::testing {
namespace {

// A compiled statement is kept for the next of the same text: it must come
// back reset, without the values bound before and from its first row.
TEST(DatabaseTest, AKeptStatementComesBackFreshAndTwoOfOneTextMayBeOpen) {
    TempFolder folder;
    localbackend::Database db(folder.Path() / "store.db");
    auto lock = db.Lock();
    db.Execute("CREATE TABLE numbers (n INTEGER); INSERT INTO numbers VALUES (1), (2), (3)");
    const char* sql = "SELECT n, ?1 FROM numbers ORDER BY n";
    {
        localbackend::Statement first = db.Prepare(sql);
        first.Bind(1, std::int64_t{42});
        ASSERT_TRUE(first.Step());
        EXPECT_EQ(first.Int(1), 42);
        // Left after its first row.
    }
    for (int use = 0; use < 3; ++use) {
        localbackend::Statement again = db.Prepare(sql);
        ASSERT_TRUE(again.Step());
        EXPECT_EQ(again.Int(0), 1) << "starts from the first row";
        EXPECT_TRUE(again.IsNull(1)) << "no value of an earlier use";
        // The same text while this one is open.
        localbackend::Statement nested = db.Prepare(sql);
        nested.Bind(1, std::int64_t{7});
        int rows = 0;
        while (nested.Step()) ++rows;
        EXPECT_EQ(rows, 3);
        ASSERT_TRUE(again.Step());
        EXPECT_EQ(again.Int(0), 2) << "the open one keeps its place";
    }
}

}  // namespace
}  // namespace tindrel::testing
