/*
 * Checks how command line, environment and config file are combined into the backend's settings,
 * above all which source supplies the key and how a bad key is refused. The environment is passed
 * in as a look-up function, so a test states the variables it wants and does not change those of
 * the process. Key and config files are written into a temporary folder as the test needs them. A
 * refusal is a std::invalid_argument whose message must name the source of the trouble without
 * repeating the key.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "local-backend/server/BackendConfig.h"
#include "tests/local-backend/LocalBackendFixture.h"

namespace tindrel::testing {
namespace {

using localbackend::BackendConfig;
using localbackend::ParseBackendArguments;
using Arguments = std::vector<std::string>;

// A value easy to recognise, so the refusal test can search the messages for it.
const std::string Secret = "s3cret-key";

// Wraps a map as the look-up function the parser takes. The map is captured by value, so the
// function stays usable after the argument is gone. A name not in the map gives nullopt, which is
// different from a variable that is set to empty text.
localbackend::Environment EnvironmentOf(std::map<std::string, std::string> values) {
    return [values](const std::string& name) -> std::optional<std::string> {
        auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        return found->second;
    };
}

std::string Write(const TempFolder& folder, const std::string& name, const std::string& text) {
    std::filesystem::path path = folder.Path() / name;
    // Binary mode keeps line ends as given, so a plain \n is not turned into \r\n on Windows. The
    // unnamed stream is closed at the end of this statement, so the whole text is in the file
    // before its path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path.string();
}

TEST(BackendConfigTest, HelpNeedsNothingElse) {
    // Neither row gives a database or a key, so asking for help has to win over the checks for
    // them. The second row shows that it need not be the first argument.
    for (const Arguments& arguments : {Arguments{"--help"}, Arguments{"--port", "1", "-h"}}) {
        EXPECT_TRUE(ParseBackendArguments(arguments, EnvironmentOf({})).Help);
    }
}

TEST(BackendConfigTest, TheKeyComesFromTheFirstSourceThatGivesOne) {
    TempFolder folder;
    // Key files end in a line break, \n here and \r\n in the next one, and the keys expected below
    // have none, so the parser must strip both kinds.
    const std::string keyFile = Write(folder, "key", Secret + "\n");
    const std::string otherFile = Write(folder, "other", "from-config-file\r\n");
    const std::string config = Write(folder, "config.json", R"({"keyFile":")" + otherFile + R"("})");
    const std::string configWithKey = Write(folder, "config-key.json", R"({"key":"from-config"})");
    struct Case {
        const char* Name;
        Arguments Extra;
        std::map<std::string, std::string> Environment;
        std::string Key;
    };
    // The first three rows offer two sources each and so fix the order: command line before
    // environment, environment before config file. The last two have the config file as the only
    // source, once through a key file and once with the key itself.
    const Case cases[] = {
        {"a key file on the command line", {"--app-key-file", keyFile}, {{"TINDREL_BACKEND_KEY", "env"}}, Secret},
        {"a key on the command line", {"--app-key", "inline", "--config", config}, {}, "inline"},
        {"the environment before the config file", {"--config", config}, {{"TINDREL_BACKEND_KEY", "env"}}, "env"},
        {"the config file's key file", {"--config", config}, {}, "from-config-file"},
        {"the config file's key", {"--config", configWithKey}, {}, "from-config"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // The database path is given in each case, so the key is all that differs between them.
        Arguments arguments{"--db", "x.db"};
        arguments.insert(arguments.end(), test.Extra.begin(), test.Extra.end());
        EXPECT_EQ(ParseBackendArguments(arguments, EnvironmentOf(test.Environment)).Key, test.Key);
    }
}

TEST(BackendConfigTest, ABadKeyIsRefusedNamingWhereItCameFromAndNeverShowingIt) {
    TempFolder folder;
    const std::string empty = Write(folder, "empty-key", "\n");
    // One byte past the limit is the smallest file that has to be refused.
    const std::string large = Write(folder, "large-key", std::string(localbackend::MaxKeyFileBytes + 1, 'k'));
    const std::string both = Write(folder, "both.json", R"({"key":")" + Secret + R"(","keyFile":")" + empty + R"("})");
    const std::string missing = (folder.Path() / "missing-key").string();
    struct Case {
        const char* Name;
        Arguments Extra;
        std::map<std::string, std::string> Environment;
        std::string Named;
    };
    // Named is the text the message must contain: the option, the variable, the path of the file
    // or the words "not both". A key that is present but empty is refused, and so is giving a key
    // together with a key file, even though the command line could have been read in a fixed
    // order.
    const Case cases[] = {
        {"no key anywhere", {}, {}, "TINDREL_BACKEND_KEY"},
        {"an empty key on the command line", {"--app-key", ""}, {}, "--app-key"},
        {"an empty environment variable", {}, {{"TINDREL_BACKEND_KEY", ""}}, "TINDREL_BACKEND_KEY"},
        {"an empty key file", {"--app-key-file", empty}, {}, empty},
        {"a key file past its bound", {"--app-key-file", large}, {}, large},
        {"a key file that is not there", {"--app-key-file", missing}, {}, missing},
        {"a key and a key file together", {"--app-key", Secret, "--app-key-file", empty}, {}, "not both"},
        {"both in the config file", {"--config", both}, {}, "not both"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Arguments arguments{"--db", "x.db"};
        arguments.insert(arguments.end(), test.Extra.begin(), test.Extra.end());
        try {
            ParseBackendArguments(arguments, EnvironmentOf(test.Environment));
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            std::string message = error.what();
            EXPECT_NE(message.find(test.Named), std::string::npos) << message;
            // Secret is part of the input in the two rows that give a key and a key file together;
            // for those, this shows that the message does not quote it.
            EXPECT_EQ(message.find(Secret), std::string::npos) << message;
        }
    }
}

TEST(BackendConfigTest, TheLogIntakeTokenComesFromItsVariableOnlyAndIsBounded) {
    const Arguments arguments{"--db", "x.db", "--app-key", Secret};
    // The token is optional: without its variable it is empty text and parsing still succeeds.
    EXPECT_EQ(ParseBackendArguments(arguments, EnvironmentOf({})).LogIntakeToken, "");
    EXPECT_EQ(ParseBackendArguments(arguments, EnvironmentOf({{"TINDREL_LOG_INTAKE_TOKEN", "tok"}})).LogIntakeToken,
              "tok");
    // The token has the same size limit as a key file, and here it is one character over. The
    // message has to name the variable and the limit without quoting the value.
    const std::string tooLong(localbackend::MaxKeyFileBytes + 1, 't');
    try {
        ParseBackendArguments(arguments, EnvironmentOf({{"TINDREL_LOG_INTAKE_TOKEN", tooLong}}));
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("TINDREL_LOG_INTAKE_TOKEN is longer than"), std::string::npos);
        EXPECT_EQ(std::string(error.what()).find(tooLong), std::string::npos);
    }
}

}  // namespace
}  // namespace tindrel::testing
