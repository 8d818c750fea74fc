/*
 * Checks two startup pieces: the mapping from the system's language to the game's, and the handler
 * that turns backend errors into player notices. The mapping is a plain function tested from a
 * table. The handler is driven only through the signal bus: an error signal goes in, and the
 * notices that come out are collected in a vector. It listens from Initialize until Dispose, and
 * the test fires on both sides of that last call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalValtorApiError.h"
#include "platform/di/Container.h"
#include "startup/composition/ValtorApiErrorHandler.h"
#include "startup/installers/LocalizationLanguageInitialization.h"

namespace tindrel::testing {
namespace {

TEST(LocalizationLanguageInitializationTest, EverySystemLanguageMapsToOneLanguage) {
    using engine::SystemLanguage;
    // Not every row keeps its own name: Belarusian gives Russian, and only ChineseSimplified gives
    // Chinese, while plain Chinese and ChineseTraditional fall to English like Japanese and
    // Unknown.
    const struct {
        SystemLanguage System;
        Language Expected;
    } cases[] = {
        {SystemLanguage::Arabic, Language::Arabic},        {SystemLanguage::Belarusian, Language::Russian},
        {SystemLanguage::Russian, Language::Russian},      {SystemLanguage::Ukrainian, Language::Ukrainian},
        {SystemLanguage::French, Language::French},        {SystemLanguage::German, Language::German},
        {SystemLanguage::Indonesian, Language::Indonesian}, {SystemLanguage::Italian, Language::Italian},
        {SystemLanguage::Korean, Language::Korean},        {SystemLanguage::Portuguese, Language::Portuguese},
        {SystemLanguage::Spanish, Language::Spanish},      {SystemLanguage::ChineseSimplified, Language::ChineseSimplified},
        {SystemLanguage::Chinese, Language::English},      {SystemLanguage::ChineseTraditional, Language::English},
        {SystemLanguage::Japanese, Language::English},     {SystemLanguage::Unknown, Language::English},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocalizationLanguageInitialization::FromSystemLanguage(c.System), c.Expected)
            << engine::ToString(c.System);
    }
}

// Returns the key it was asked for in brackets, so a test can read from a message which text was
// looked up: domain "Error" with key "X" gives "[Error.X]".
class FixedTexts final : public ILocalizationProvider {
public:
    std::string Find(std::string_view domainKey) override { return "[" + std::string(domainKey) + "]"; }
    std::string Find(std::string_view domain, std::string_view key) override {
        return Find(std::string(domain) + "." + std::string(key));
    }
    bool TryFind(std::string_view, std::string&) override { return false; }
};

TEST(ValtorApiErrorHandlerTest, EachBackendFailureShowsOneNoticeWithItsCode) {
    di::Container project;
    DeclareProjectSignals(project);
    auto bus = project.Resolve<di::SignalBus>();
    std::vector<SignalGameplayNotification> shown;
    auto heard = bus->Subscribe<SignalGameplayNotification>(
        [&](const SignalGameplayNotification& signal) { shown.push_back(signal); });
    ValtorApiErrorHandler handler(bus, std::make_shared<FixedTexts>());
    handler.Initialize();

    // The same code is fired twice on purpose: a handler that merged equal errors would show one
    // notice here.
    bus->Fire(SignalValtorApiError(ValtorApiErrorCode(86)));
    bus->Fire(SignalValtorApiError(ValtorApiErrorCode(86)));
    ASSERT_EQ(shown.size(), 2u) << "nothing is merged";
    // The message is itself a key, and the readable text travels as its only argument. That
    // argument joins the looked-up text, bracketed by FixedTexts, with the code's number in round
    // brackets.
    EXPECT_EQ(shown[0].Message, "Empty.Value");
    ASSERT_EQ(shown[0].Arguments.size(), 1u);
    EXPECT_EQ(shown[0].Arguments[0].ToString(), "[Error.UnknownErrorInGame] (86)");

    handler.Dispose();
    // Fired after Dispose, so the count stays at 2 only if the handler has dropped its
    // subscription.
    bus->Fire(SignalValtorApiError(ValtorApiErrorCode(86)));
    EXPECT_EQ(shown.size(), 2u);
}

}  // namespace
}  // namespace tindrel::testing
