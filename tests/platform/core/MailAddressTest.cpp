/*
 * Runs ParseMailAddress over a table of texts, comparing each result with the expected address or
 * with nullopt for a refusal.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/MailAddress.h"

namespace tindrel::core {
namespace {

TEST(MailAddress, ReadsABareAddressOrOneAfterADisplayNameAndGivesTheAddressAlone) {
    struct Case {
        std::string Text;
        std::optional<std::string> Address;
    };
    const Case cases[] = {
        {"kit@mail.example", "kit@mail.example"},
        {"Kit Cat <kit@mail.example>", "kit@mail.example"},
        {"<kit@mail.example>", "kit@mail.example"},
        {"\"Cat, Kit\" <kit+tag@mail.example.travel>", "kit+tag@mail.example.travel"},
        {"", std::nullopt},
        {"kit", std::nullopt},
        {"kit@mail", std::nullopt},
        {"kit@@mail.example", std::nullopt},
        {" kit@mail.example", std::nullopt},
        {"kit@mail.example ", std::nullopt},
        {"Kit <kit@mail.example", std::nullopt},
        {"Kit <kit@mail.example> ", std::nullopt},
        {"Kit <> <kit@mail.example>", std::nullopt},
        {"Kit <kit@mail.example>>", std::nullopt},
        {"Kit <kit at mail.example>", std::nullopt},
        {"kit@10.0.0.1", std::nullopt},
        {std::string(250, 'k') + "@mail.example", std::nullopt},
        {std::string(5000, '<') + "kit@mail.example>", std::nullopt},
    };
    for (const Case& c : cases) {
        // The message is cut to 40 characters because one row is over 5000 long.
        EXPECT_EQ(ParseMailAddress(c.Text), c.Address) << c.Text.substr(0, 40);
    }
}

}  // namespace
}  // namespace tindrel::core
