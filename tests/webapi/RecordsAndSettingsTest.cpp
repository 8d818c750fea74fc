#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/assets/FileWebApiAssets.h"
#include "webapi/catalogue/RequestCatalogue.h"
#include "webapi/records/GetJackpotWinnersInfoReply.h"
#include "webapi/records/GetLootboxesInfoReply.h"
#include "webapi/records/GetOffersAndBonusesReply.h"
#include "webapi/records/LeaderboardReply.h"
#include "webapi/records/OpenLootboxReply.h"
#include "webapi/records/RegisterReply.h"
#include "webapi/records/RetrieveProgressReply.h"
#include "webapi/records/TasksReply.h"
#include "webapi/requests/Product.h"
#include "webapi/requests/Register.h"
#include "webapi/state/Unprocessed.h"
#include "webapi/transport/ReplyText.h"
#include "platform/core/Exceptions.h"
#include "platform/json/JsonException.h"
#include "platform/json/JsonRecord.h"
#include "platform/web/FakeWebRequestService.h"
#include "tests/webapi/ClientFixture.h"

#include <map>
#include <unistd.h>

namespace tindrel::testing {
namespace {

// Reads a literal fixture (minus its "Status") and writes it back unchanged.
template <class T>
void ExpectRoundTrip(const std::string& fixture, const std::string& text) {
    T record;
    json::FromText(text, record);
    EXPECT_EQ(json::ToText(record), text) << fixture;
}

TEST(RecordJsonTest, RecordsRoundTripThroughTheirLiteralForms) {
    ExpectRoundTrip<Product>("Product", ReadFixture("records/Product.json"));
    ExpectRoundTrip<Register>("Register", ReadFixture("records/Register.json"));
    ExpectRoundTrip<Collection<Unprocessed>>("Unprocessed", ReadFixture("records/Unprocessed.json"));
    ExpectRoundTrip<GetOffersAndBonusesReply>("Offers", ReadFixture("records/GetOffersAndBonusesReply.json"));
    ExpectRoundTrip<OpenLootboxReply>("OpenLootbox", ReadFixture("records/OpenLootboxReply.json"));
    ExpectRoundTrip<GetLootboxesInfoReply>("Lootboxes", ReadFixture("records/GetLootboxesInfoReply.json"));
}

TEST(RecordJsonTest, RepliesKeepTheBackendsSpellingsAndTypes) {
    GetJackpotWinnersInfoReply winners;
    json::FromText(ReadFixture("replies/getjackpotwinnersinfo.json"), winners);
    ASSERT_EQ(winners.Winners.size(), 1u);
    EXPECT_EQ(winners.Winners[0].Windate, 1700000000);
    EXPECT_EQ(winners.Winners[0].ToString(), "UserId: 7, Reward: 120000, Windate: 1700000000, Nick: Lio,StatusId: 4");

    RegisterReply registered;
    json::FromText(ReadFixture("replies/registeratsite.json"), registered);
    EXPECT_TRUE(registered.HasReferrer);
    // The same key as text is the wrong kind for the registration reply.
    EXPECT_THROW(json::FromText(R"({"HasReferrer":"True"})", registered), json::JsonException);

    RetrieveProgressReply progress;
    json::FromText(ReadFixture("replies/retrieveprogress.json"), progress);
    EXPECT_EQ(progress.UserProgress, R"({"__version":3,"Level":12})");

    LeaderboardReply board;
    json::FromText(ReadFixture("replies/leaderboard.json"), board);
    EXPECT_FALSE(board.MyPlace.has_value());
    EXPECT_EQ(board.Top.at(0).Score, "123456789012345678901234567890");
}

TEST(RecordJsonTest, TaskListDatesAndLifeTypeNames) {
    TasksReply tasks;
    json::FromText(ReadFixture("replies/tasklist.json"), tasks);
    EXPECT_EQ(tasks.TasksUpdateAt, core::DateTime(2030, 1, 2, 3, 4, 5));
    // The name wins over the number.
    EXPECT_EQ(tasks.Tasks.at(0).GameEvents.at(0).LifeType, EventLifeType::Day);
    EXPECT_NE(json::ToText(tasks).find(R"("EndDate":"2030-01-02 03:04:05")"), std::string::npos);

    struct Case {
        const char* Name;
        bool Reads;
    };
    for (Case c : {Case{"Session", true}, Case{"1", true}, Case{"Weekly", false}, Case{"", false}, Case{"day", false}}) {
        GameEvent event;
        std::string text = std::string(R"({"EventKey":"m","EventLifeType":")") + c.Name + "\"}";
        if (c.Reads) {
            json::FromText(text, event);
            EXPECT_EQ(event.LifeType, EventLifeType::Session) << c.Name;
        } else {
            EXPECT_THROW(json::FromText(text, event), json::JsonException) << c.Name;
        }
    }
}

TEST(RecordJsonTest, EqualityFollowsTheRecordsOwnRules) {
    Task a("k", 3), b("k", 3);
    b.RewardType = RewardType::Hard;
    EXPECT_EQ(a, b);
    Achievement c("k", 3), d("k", 3);
    d.RewardType = RewardType::Hard;
    EXPECT_NE(c, d);
}

TEST(ValtorApiErrorCodeTest, IsAValueComparedByCode) {
    EXPECT_EQ(ValtorApiErrorCode(0), ValtorApiErrorCode::Success);
    EXPECT_TRUE(ValtorApiErrorCode(0).IsSuccess());
    EXPECT_FALSE(ValtorApiErrorCode(92).IsSuccess());
    EXPECT_TRUE(ValtorApiErrorCode(92).Name().empty());
    EXPECT_EQ(ValtorApiErrorCode::UnknownError.ToString(), "-1");
    EXPECT_EQ(ValtorApiErrorCode::InvalidMultiplier.ErrorCode(), 150);
    EXPECT_EQ(ValtorApiErrorCode(93).Name(), "CantFindHardCurrencyTransactionType");
}

TEST(ReplyTextTest, MasksSecretsAndCutsLongTexts) {
    std::string text = MaskReplyText(R"({"Token" : "abc\"def","Email":"x@y","PasswordBase64":"cHc=","Nick":"n"})");
    EXPECT_EQ(text, R"({"Token" : "***","Email":"***","PasswordBase64":"***","Nick":"n"})");
    EXPECT_EQ(MaskReplyText(std::string(1000, 'x'), 10), "xxxxxxxxxx...");
}

TEST(ReplyTextTest, MasksSecretMembersWhateverTheirCaseAndHoweverTheTextCarriesThem) {
    // Values the client does not know (a token in a reply), so only the member names show them.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"token":"abc","email":"x@y","passwordbase64":"cHc="})", R"({"token":"***","email":"***","passwordbase64":"***"})"},
        {R"({"TOKEN": "abc"})", R"({"TOKEN": "***"})"},
        {R"({"\u0054oken":"abc"})", R"({"\u0054oken":"***"})"},
        {R"({"DeviceId":"dev-1"})", R"({"DeviceId":"***"})"},
        {R"({"error":"{\"Token\":\"a\\\"bc\",\"Nick\":\"n\"}"})", R"({"error":"{\"Token\":\"***\",\"Nick\":\"n\"}"})"},
        {"json=%7B%22Token%22%3A%22a%5C%22bc%22%2C%22Nick%22%3A%22n%22%7D",
         "json=%7B%22Token%22%3A%22***%22%2C%22Nick%22%3A%22n%22%7D"},
        {"json=%7b%22email%22%3a%22x%40y%22%7d", "json=%7b%22email%22%3a%22***%22%7d"},
        // A reply cut short: the rest of the text is the value.
        {R"({"Token":"abcdef)", R"({"Token":"***)"},
        {R"({"Tokens":"a","MyEmail":"b","Token":7})", R"({"Tokens":"a","MyEmail":"b","Token":7})"},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(MaskReplyText(text), masked) << text;
}

TEST(ReplyTextTest, MasksKnownSecretsBeforeTheTextIsCut) {
    SecretMask secrets;
    secrets.Add("super/secret");
    const std::string dots(250, '.');
    EXPECT_EQ(MaskReplyText(dots + "super/secret", 256, secrets), dots + "***");
    EXPECT_EQ(MaskReplyText("a SUPER%2Fsecret b super\\/secret", 256, secrets), "a *** b ***");
}

TEST(WebApiSettingsTest, ChoosesTheFirstRowOfThePlatformAndRefusesPlainRemoteHttp) {
    WebApiSettings settings;
    settings._domainSettings = {{EPlatformType::Android, "https://a1/", "https://a1-dev/", "https://a1-test/"},
                                {EPlatformType::iOS, "https://i1/", "https://i1-dev/", "https://i1-test/"},
                                {EPlatformType::Android, "https://a2/", "https://a2-dev/", "https://a2-test/"}};
    EXPECT_EQ(settings.GetDomain(), "https://a1/");
    settings._platform = EPlatformType::iOS;
    settings._launchType = LaunchType::Develop;
    EXPECT_EQ(settings.GetDomain(), "https://i1-dev/");

    settings._domainSettings = {{EPlatformType::iOS, "https://i1/", "", ""}};
    settings._platform = EPlatformType::Android;
    try {
        settings.GetDomain();
        FAIL();
    } catch (const core::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "[WebApiSettings] There is no domain settings for Android build traget group!");
    }
    settings._domainSettings = {{EPlatformType::Android, "http://backend.example/", "", ""}};
    EXPECT_THROW(settings.GetDomain(), core::InvalidOperationException);
}

TEST(WebApiSettingsTest, TemplatesOfTheWrongFormAreRefusedAndEditedOnesUsed) {
    EXPECT_NO_THROW(ValidateTemplates(WebApiRequest{}));
    struct Case {
        std::string WebApiRequest::*Field;
        const char* Text;
    };
    for (Case c : {Case{&WebApiRequest::SaveProgress, "saveprogress?key={0}&appId={1}&json={2}"},
                   Case{&WebApiRequest::GetCards, "getcards?key={0}&appId={1}"}, Case{&WebApiRequest::Time, "time?x"},
                   Case{&WebApiRequest::Spin, "?key={0}&appId={1}&json={2}"}}) {
        WebApiRequest templates;
        templates.*c.Field = c.Text;
        EXPECT_THROW(ValidateTemplates(templates), core::InvalidOperationException) << c.Text;
    }

    web::FakeWebRequestService service;
    prefs::MemoryPlayerPrefs prefs;
    MemoryWebApiAssets assets{"https://backend.invalid/"};
    assets.Templates.TaskList = "quests/v2?key={0}&appId={1}&json={2}";
    ValtorApi api{service, prefs, assets};
    api.Initialize();
    api.Send(RequestType::TaskList);
    ASSERT_EQ(service.Requests().size(), 1u);
    EXPECT_EQ(service.Requests()[0].Url.rfind("https://backend.invalid/quests/v2?key=", 0), 0u);

    assets.Templates.TaskList = "tasklist";
    EXPECT_THROW(api.Initialize(), core::InvalidOperationException);
    EXPECT_THROW(api.Send(RequestType::TaskList), core::InvalidOperationException);  // not initialized
}

TEST(FileWebApiAssetsTest, ReadsTheAssetsAndTakesTheKeyFromTheEnvironment) {
    auto root = std::filesystem::temp_directory_path() / ("tindrel-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "WebApi");
    std::ofstream(root / "WebApi" / "WebApiSettings.json")
        << R"({"AppId":9,"Key":"","_domainSettings":[{"_platform":0,"_productionDomain":"https://p/"}]})";
    std::ofstream(root / "WebApi" / "WebApiRequest.json") << R"({"Time":"clock"})";
    std::ofstream(root / "secrets.json") << R"({"WebApiKey":"from-file"})";

    std::map<std::string, std::string> environment{{"TINDREL_SECRETS_FILE", (root / "secrets.json").string()}};
    FileWebApiAssets assets(root, [&](std::string_view name) -> std::optional<std::string> {
        auto it = environment.find(std::string(name));
        if (it == environment.end()) return std::nullopt;
        return it->second;
    });
    EXPECT_EQ(assets.LoadSettings().Key, "from-file");
    environment["TINDREL_WEBAPI_KEY"] = "from-env";
    WebApiSettings settings = assets.LoadSettings();
    EXPECT_EQ(settings.Key, "from-env");
    EXPECT_EQ(settings.AppId, 9);
    EXPECT_EQ(settings.GetDomain(), "https://p/");
    WebApiRequest templates = assets.LoadRequests();
    EXPECT_EQ(templates.Time, "clock");
    EXPECT_EQ(templates.KeepAlive, "keepalive");  // left out: default kept

    FileWebApiAssets missing(root / "nowhere");
    EXPECT_THROW(missing.LoadSettings(), core::InvalidOperationException);
    std::filesystem::remove_all(root);
}

TEST(FileWebApiAssetsTest, AFileThatDoesNotParseIsNamedAndItsSecretStaysOut) {
    auto root = std::filesystem::temp_directory_path() / ("tindrel-bad-assets-" + std::to_string(::getpid()));
    const auto settingsFile = root / "WebApi" / "WebApiSettings.json";
    const auto requestsFile = root / "WebApi" / "WebApiRequest.json";
    const auto secretsFile = root / "secrets.json";
    const std::string good = R"({"AppId":9,"Key":"","_domainSettings":[{"_platform":0,"_productionDomain":"https://p/"}]})";
    struct Case {
        const char* Name;
        std::filesystem::path Broken;
        std::string Text;
        std::string Problem;
    };
    const std::vector<Case> cases = {
        {"settings not JSON", settingsFile, R"({"AppId":9,)", " is not valid: Invalid JSON"},
        {"settings of the wrong kind", settingsFile, R"({"AppId":"nine"})", " is not valid: AppId"},
        {"requests not JSON", requestsFile, R"({"Time":)", " is not valid: Invalid JSON"},
        {"secrets not JSON", secretsFile, R"({"WebApiKey":"s3cret-k3y)", " is not valid: Invalid JSON"},
        {"secrets too large", secretsFile, std::string(2 * 1024 * 1024, ' '), " is larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "WebApi");
        std::ofstream(settingsFile) << good;
        std::ofstream(requestsFile) << R"({"Time":"clock"})";
        std::ofstream(secretsFile) << R"({"WebApiKey":"from-file"})";
        std::ofstream(c.Broken, std::ios::trunc) << c.Text;
        FileWebApiAssets assets(root, [&](std::string_view name) -> std::optional<std::string> {
            if (name == FileWebApiAssets::SecretsFileVariable) return secretsFile.string();
            return std::nullopt;
        });
        try {
            assets.LoadSettings();
            assets.LoadRequests();
            ADD_FAILURE() << "no error";
        } catch (const core::InvalidOperationException& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.Broken.string() + c.Problem), std::string::npos) << message;
            EXPECT_EQ(message.find("s3cret"), std::string::npos) << message;
        }
    }
    std::filesystem::remove_all(root);
}

TEST(FileWebApiAssetsTest, TheCommittedAssetsLoadWithoutAKey) {
    FileWebApiAssets assets(std::string(TINDREL_SOURCE_DIR) + "/content",
                            [](std::string_view) -> std::optional<std::string> { return std::nullopt; });
    WebApiSettings settings = assets.LoadSettings();
    EXPECT_TRUE(settings.Key.empty());
    EXPECT_NO_THROW(settings.GetDomain());
    EXPECT_NO_THROW(ValidateTemplates(assets.LoadRequests()));
}

}  // namespace
}  // namespace tindrel::testing
