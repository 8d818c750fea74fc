/*
 * Posts newline-separated JSON records to the log intake and reads the log_records table to see
 * what was kept. The LogIntakeTest fixture goes through HTTP, with the token in the path, while
 * the plain LogIntake tests call Accept on an object of their own. Line and Batch build numbered
 * messages, so a list of messages shows which records survived and in what order. A LogCapture
 * records the server's own log, which must not contain the token.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "local-backend/service/LogIntake.h"
#include "platform/core/Log.h"
#include "tests/local-backend/LocalBackendFixture.h"

namespace tindrel::testing {
namespace {

std::string Line(int n, const std::string& type = "Log") {
    return R"({"os":"Linux","logType":")" + type + R"(","message":"[Test] line )" + std::to_string(n) +
           R"(","stackTrace":""})";
}

std::string Batch(int first, int count) {
    std::string body;
    // Every record ends in a newline, so batches can be joined or followed by a broken line
    // without a separator.
    for (int i = first; i < first + count; ++i) body += Line(i) + "\n";
    return body;
}

// Batches posted to the running server's intake route, as the game's log sender posts them.
class LogIntakeTest : public ::testing::Test {
protected:
    int Post(const std::string& token, const std::string& body) {
        httplib::Client client("127.0.0.1", backend.Port());
        auto result = client.Post("/inputs/" + token + "/tag/http", body, "application/x-ndjson");
        // -1 stands for no answer at all, so it cannot be taken for an HTTP status.
        return result ? result->status : -1;
    }
    std::vector<std::string> Messages() {
        auto lock = backend.Db().Lock();
        auto rows = backend.Db().Prepare("SELECT message FROM log_records ORDER BY id");
        std::vector<std::string> messages;
        while (rows.Step()) messages.push_back(rows.Text(0));
        return messages;
    }

    // Declared before the backend, so it is in place while the server starts and still there while
    // it stops.
    core::LogCapture log;
    TempFolder folder;
    RunningBackend backend{folder.Path() / "backend.db"};
};

TEST_F(LogIntakeTest, ABatchIsKeptLineByLineInOrderAndNoTokenReachesTheServersLog) {
    // The body also holds a line with just a carriage return and an empty line, which must be
    // skipped, and ends in a record without a newline, which must still be kept: four records in
    // all.
    ASSERT_EQ(Post(LocalLogToken, Batch(0, 3) + "\r\n\n" + Line(3, "Error")), 200);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"[Test] line 0", "[Test] line 1", "[Test] line 2",
                                                    "[Test] line 3"}));
    EXPECT_FALSE(log.Contains("POST inputs")) << "an accepted batch writes no line that would be shipped again";
    // The token is part of the request path, so a log line that repeated the path would give it
    // away.
    EXPECT_FALSE(log.Contains(LocalLogToken));
}

// A batch is kept whole or not at all: cases with one or two good lines before the bad one must
// leave the table empty too. The cases share one server, so a record kept by one of them would
// show up in the checks that follow.
TEST_F(LogIntakeTest, RefusedBatchesKeepNothing) {
    struct Case {
        const char* Name;
        std::string Token;
        std::string Body;
        int Status;
    };
    // The message alone is one byte over the bound, so the whole line is over it whatever
    // surrounds the message.
    const std::string tooLong(localbackend::LogIntake::MaxRecordBytes + 1, 'x');
    const Case cases[] = {
        {"a wrong token", "local-log-tokeN", Batch(0, 2), 403},
        {"a token that only starts right", std::string(LocalLogToken) + "x", Batch(0, 2), 403},
        {"a line that is not JSON, after good ones", LocalLogToken, Batch(0, 2) + "{oops\n", 400},
        {"a line that is JSON but no object", LocalLogToken, Batch(0, 1) + "[1,2]\n", 400},
        {"a line past the record bound", LocalLogToken, R"({"message":")" + tooLong + "\"}", 400},
        {"more lines than a batch may hold", LocalLogToken,
         Batch(0, static_cast<int>(localbackend::LogIntake::MaxRecords) + 1), 400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Post(c.Token, c.Body), c.Status) << c.Name;
        EXPECT_TRUE(Messages().empty()) << c.Name;
    }
    // Unlike an accepted batch, a refused one is logged, with its status and a route that leaves
    // the token out.
    EXPECT_TRUE(log.Contains("POST inputs -> 403"));
    EXPECT_FALSE(log.Contains(LocalLogToken));
}

TEST(LogIntake, TheTableKeepsTheNewestRecordsUpToItsCap) {
    core::LogCapture log;
    TempFolder folder;
    localbackend::Database db(folder.Path() / "backend.db");
    // The clock stands still at 5, so all records carry the same time and the oldest can be told
    // by id alone.
    localbackend::LogIntake intake(db, "t", [] { return std::int64_t{5}; }, /*maxStoredRecords=*/5);
    ASSERT_EQ(intake.Accept("t", Batch(0, 4)).HttpStatus, 200);
    ASSERT_EQ(intake.Accept("t", Batch(4, 4)).HttpStatus, 200);
    auto rows = db.Prepare("SELECT message FROM log_records ORDER BY id");
    std::vector<std::string> kept;
    while (rows.Step()) kept.push_back(rows.Text(0));
    EXPECT_EQ(kept, (std::vector<std::string>{"[Test] line 3", "[Test] line 4", "[Test] line 5", "[Test] line 6",
                                              "[Test] line 7"}));
}

TEST(LogIntake, AServerWithoutATokenRefusesEveryBatch) {
    core::LogCapture log;
    TempFolder folder;
    localbackend::Database db(folder.Path() / "backend.db");
    localbackend::LogIntake intake(db, "", [] { return std::int64_t{5}; });
    EXPECT_FALSE(intake.HasToken());
    EXPECT_EQ(intake.Accept("", Batch(0, 1)).HttpStatus, 403);
}

}  // namespace
}  // namespace tindrel::testing
