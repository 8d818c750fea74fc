/*
 * Tests the path from the device language to the text in a view. LanguageGroups turns a device
 * language into one the table carries, LanguageDetector holds the current language and fires
 * SignalLanguageChanged, LocalizationProvider looks keys up in that language, and
 * LocalizationInjector writes the results into the text fields of views. DetectorRig builds the
 * first two over a real signal bus, and ProviderRig adds a small table and a provider. FakeText
 * calls its listeners inside SetText, so the injector's reaction is already visible when the call
 * returns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalLanguageChanged.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "ui/framework/services/LanguageDetector.h"
#include "ui/framework/services/LanguageGroups.h"
#include "ui/framework/services/LocalizationInjector.h"
#include "ui/framework/services/LocalizationProvider.h"
#include "ui/framework/services/StringUtils.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;
using engine::SystemLanguage;

class FixedLanguageDevice final : public engine::IDeviceInfo {
public:
    explicit FixedLanguageDevice(SystemLanguage language) : _language(language) {}
    std::string DeviceUniqueIdentifier() override { return "device"; }
    SystemLanguage Language() const override { return _language; }
    std::string PlatformName() const override { return "Linux"; }

private:
    SystemLanguage _language;
};

TEST(LanguageGroupsTest, DeviceLanguagesSettleOnWhatTheTableCarries) {
    const std::vector<Language> table{Language::English, Language::Russian, Language::German};
    struct Case {
        SystemLanguage Device;
        Language Expected;
    };
    const LanguageGroups defaults;
    // Ukrainian and Danish are not in the table and fall back to a related language that is.
    // French has no substitute in this table and ends in English.
    for (const Case& c : {Case{SystemLanguage::Ukrainian, Language::Russian}, Case{SystemLanguage::Danish, Language::German},
                          Case{SystemLanguage::French, Language::English}, Case{SystemLanguage::German, Language::German},
                          Case{SystemLanguage::Indonesian, Language::English},
                          Case{SystemLanguage::Chinese, Language::English}}) {
        EXPECT_EQ(defaults.FindSubstitution(table, LanguageGroups::Convert(c.Device)), c.Expected)
            << engine::ToString(c.Device);
    }
    // The device value Indonesian maps to English even for a table that has Indonesian.
    EXPECT_EQ(LanguageGroups::Convert(SystemLanguage::Indonesian), Language::English);
}

TEST(LanguageGroupsTest, ACycleOfSubstitutionsEndsInEnglish) {
    // French leads to Spanish and Spanish back to French, and the table has neither. The search
    // must stop by itself, and it answers English even though this table holds only German.
    const LanguageGroups cycle({{{Language::French}, Language::Spanish}, {{Language::Spanish}, Language::French}});
    EXPECT_EQ(cycle.FindSubstitution({Language::German}, Language::French), Language::English);
}

struct DetectorRig {
    explicit DetectorRig(std::vector<Language> languages, SystemLanguage device = SystemLanguage::English) {
        // The signals are declared before the subscription, and the subscription is made before
        // the detector is built, so the change announced during construction is counted too.
        DeclareProjectSignals(project);
        subscription = project.Bus().Subscribe<SignalLanguageChanged>([this] { ++changes; });
        data->Languages = std::move(languages);
        detector = std::make_shared<LanguageDetector>(data, std::make_shared<LanguageGroups>(), Bus(),
                                                      std::make_shared<FixedLanguageDevice>(device));
    }
    // The container owns the bus, so the deleter does nothing. The pointer must not be used after
    // the rig is gone.
    std::shared_ptr<di::SignalBus> Bus() { return {&project.Bus(), [](di::SignalBus*) {}}; }

    // Declared first and therefore destroyed last, after the subscription and the detector that
    // use its bus.
    di::Container project;
    int changes = 0;
    rx::Disposable subscription;
    std::shared_ptr<LocalizationData> data = std::make_shared<LocalizationData>();
    std::shared_ptr<LanguageDetector> detector;
};

TEST(LanguageDetectorTest, EveryAssignmentAnnouncesAChangeAndStepsWrapAround) {
    DetectorRig rig({Language::English, Language::Russian, Language::German}, SystemLanguage::Belarusian);
    EXPECT_EQ(rig.detector->CurrentLanguage(), Language::Russian);
    // The one change so far comes from construction, where Belarusian settled on Russian.
    EXPECT_EQ(rig.changes, 1);

    // Assigning the language that is already current still fires the signal.
    rig.detector->SetCurrentLanguage(Language::Russian);
    EXPECT_EQ(rig.changes, 2);

    // The steps follow the order of the table: from Russian at index 1 to German at 2, round to
    // English at 0, and back to German.
    rig.detector->NextLanguage();
    EXPECT_EQ(rig.detector->CurrentLanguage(), Language::German);
    rig.detector->NextLanguage();
    EXPECT_EQ(rig.detector->CurrentLanguage(), Language::English);
    rig.detector->PreviousLanguage();
    EXPECT_EQ(rig.detector->CurrentLanguage(), Language::German);
    // A language the table lacks is ignored, and the current one stays.
    rig.detector->SetLanguage(Language::Thai);
    EXPECT_EQ(rig.detector->CurrentLanguage(), Language::German);
    // The integer form takes an index into the table's languages. With three languages 0 to 2 are
    // valid, and 3 throws.
    rig.detector->SetLanguage(0);
    EXPECT_EQ(rig.detector->CurrentLanguage(), Language::English);
    EXPECT_THROW(rig.detector->SetLanguage(3), core::ArgumentOutOfRangeException);
}

TEST(LanguageDetectorTest, AnEmptyTableHasNoLanguageToStepTo) {
    DetectorRig rig({});
    rig.detector->NextLanguage();
    rig.detector->PreviousLanguage();
    rig.detector->SetLanguage(Language::French);
    EXPECT_EQ(rig.detector->CurrentLanguage(), Language::English);
    // Only the construction announced a change; the steps and the assignment on the empty table
    // fired nothing.
    EXPECT_EQ(rig.changes, 1);
}

// English and Russian rows; Ui.Shop.Title has no Russian text.
std::shared_ptr<LocalizationData> SmallTable() {
    // 9 stands for English and 22 for Russian. The two rows named Twice give the lookup an
    // ambiguous key.
    return LocalizationData::ReadJson(R"({
      "Languages": [9, 22],
      "Keys": [
        {"Name": "Ui.Shop.Title", "Values": [{"Language": 9, "Text": "Shop"}]},
        {"Name": "Ui.Lootbox.AvailableInStock", "Values": [{"Language": 9, "Text": "{0} of {1} in stock"},
                                                          {"Language": 22, "Text": "{0} из {1}"}]},
        {"Name": "Lootbox.Gold", "Values": [{"Language": 9, "Text": "gold chest"}, {"Language": 22, "Text": "золотой"}]},
        {"Name": "Twice", "Values": []},
        {"Name": "Twice", "Values": []}
      ]})");
}

struct ProviderRig : DetectorRig {
    ProviderRig() : DetectorRig({Language::English, Language::Russian}) {
        // The detector was already built on the base's table, so the languages given to the base
        // must match those listed in SmallTable.
        data = SmallTable();
        provider = std::make_shared<LocalizationProvider>(data, detector);
    }
    std::shared_ptr<LocalizationProvider> provider;
};

TEST(LocalizationProviderTest, LooksUpTheCurrentLanguageAndReportsMissingKeysByForm) {
    ProviderRig rig;
    core::LogCapture log;
    EXPECT_EQ(rig.provider->Find("Ui.Shop.Title"), "Shop");
    EXPECT_EQ(rig.provider->Find("Ui.Shop", "Title"), "Shop");

    rig.detector->SetCurrentLanguage(Language::Russian);
    // A known key without a text in the current language gives an empty string and logs nothing,
    // unlike an unknown key.
    EXPECT_EQ(rig.provider->Find("Ui.Shop.Title"), "");
    EXPECT_EQ(rig.provider->Find("Lootbox.Gold"), "золотой");
    EXPECT_TRUE(log.Lines().empty());

    // The two-part form logs an unknown key and returns the joined key, so the caller still has
    // something to show.
    EXPECT_EQ(rig.provider->Find("Ui.Shop", "Missing"), "Ui.Shop.Missing");
    EXPECT_EQ(log.Lines(), (Lines{"[Localization] Can't get translate \"Ui.Shop.Missing\""}));
    // The one-part form logs and then throws. Lookup is case-sensitive, so the lower-case spelling
    // is an unknown key.
    EXPECT_THROW(rig.provider->Find("ui.shop.title"), core::KeyNotFoundException);
    EXPECT_EQ(log.Lines().size(), 2u);

    // TryFind clears the output on a miss and adds no log line, but a duplicated key still throws.
    std::string text = "stale";
    EXPECT_FALSE(rig.provider->TryFind("Nope", text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_THROW(rig.provider->TryFind("Twice", text), core::InvalidOperationException);
}

TEST(StringUtilsTest, PatternsRoundTripTheirValuesAndDropEmptyParts) {
    EXPECT_EQ(StringUtils::ToLocalizationPattern({"a", "b"}), "#a|b");
    EXPECT_EQ(StringUtils::ToLocalizationPattern({}), "#");
    // The empty part is dropped, not kept as an empty value, so b becomes the second value rather
    // than the third.
    EXPECT_EQ(StringUtils::ValuesFromLocalizationPattern("#a||b"), (Lines{"a", "b"}));
    EXPECT_TRUE(StringUtils::ValuesFromLocalizationPattern("#").empty());
    EXPECT_TRUE(StringUtils::IsLocalizationPattern("#1"));
    EXPECT_FALSE(StringUtils::IsLocalizationPattern(""));
    EXPECT_FALSE(StringUtils::IsLocalizationPattern("a#"));
}

// A text field in memory that notifies its listeners on each write, even when the text is
// unchanged. A listener that writes back therefore re-enters SetText.
class FakeText final : public ILocalizedText {
public:
    std::string Text() const override { return _text; }
    void SetText(const std::string& text) override {
        _text = text;
        ++Writes;
        // Iterates over a copy, because a listener may subscribe or dispose during the call and
        // change the list.
        for (auto& listener : std::vector<std::function<void()>>(_listeners)) listener();
    }
    rx::Disposable OnTextChanged(std::function<void()> changed) override {
        _listeners.push_back(std::move(changed));
        // Disposing removes all listeners of this text, not just the one added here, which is
        // enough for a single subscriber. The handle captures this, so the text must outlive it.
        return rx::Disposable([this] { _listeners.clear(); });
    }
    int Writes = 0;

private:
    std::string _text;
    std::vector<std::function<void()>> _listeners;
};

class FakeLocalizable final : public ILocalizable {
public:
    std::vector<LocalizableField> LocalizableFields() override {
        // The flag is false for static fields, filled on start and on a language change, and true
        // for dynamic ones, which wait for a pattern. The last field has no text object, and the
        // injector has to pass over it.
        return {{{"Ui.Shop.Title", false}, Title}, {{"Ui.Lootbox.AvailableInStock", true}, Stock}, {{"Unbound", false}, nullptr}};
    }
    std::shared_ptr<FakeText> Title = std::make_shared<FakeText>();
    std::shared_ptr<FakeText> Stock = std::make_shared<FakeText>();
};

TEST(LocalizationInjectorTest, StaticFieldsFollowTheLanguageAndDynamicOnesTheirPatterns) {
    ProviderRig rig;
    auto view = std::make_shared<FakeLocalizable>();
    LocalizationInjector injector({view}, rig.provider, rig.Bus());
    injector.Initialize();
    EXPECT_EQ(view->Title->Text(), "Shop");

    // The field receives "#3|Lootbox.Gold". The 3 is no key and stays as it is, Lootbox.Gold is
    // translated to "gold chest", and both go into "{0} of {1} in stock".
    view->Stock->SetText(StringUtils::ToLocalizationPattern({"3", "Lootbox.Gold"}));
    EXPECT_EQ(view->Stock->Text(), "3 of gold chest in stock");
    view->Stock->SetText("plain");
    EXPECT_EQ(view->Stock->Text(), "plain");

    rig.detector->SetCurrentLanguage(Language::Russian);
    // The title has no Russian text, so the language change empties it.
    EXPECT_EQ(view->Title->Text(), "");
    EXPECT_EQ(view->Stock->Text(), "plain");  // dynamic texts wait for their next pattern
    view->Stock->SetText("#5|Lootbox.Gold");
    EXPECT_EQ(view->Stock->Text(), "5 из золотой");

    // After Dispose the injector no longer listens, so a pattern stays in the field as written.
    injector.Dispose();
    view->Stock->SetText("#1|2");
    EXPECT_EQ(view->Stock->Text(), "#1|2");
}

TEST(LocalizationInjectorTest, AFormatThatItselfReadsAsAPatternIsWrittenOnce) {
    ProviderRig rig;
    rig.data->Keys.push_back({"Ui.Hash", {{Language::English, "#{0}"}}});
    // The provider is built again so that it is created from a table that already has the new row.
    rig.provider = std::make_shared<LocalizationProvider>(rig.data, rig.detector);
    class HashView final : public ILocalizable {
    public:
        std::vector<LocalizableField> LocalizableFields() override { return {{{"Ui.Hash", true}, Text}}; }
        std::shared_ptr<FakeText> Text = std::make_shared<FakeText>();
    };
    auto view = std::make_shared<HashView>();
    LocalizationInjector injector({view}, rig.provider, rig.Bus());
    injector.Initialize();
    // The format "#{0}" with the value 7 gives "#7", which is a pattern again. If the injector
    // reacted to its own write, it would format without end; two writes mean one by the test and
    // one by the injector.
    view->Text->SetText("#7");
    EXPECT_EQ(view->Text->Text(), "#7");
    EXPECT_EQ(view->Text->Writes, 2);
}

}  // namespace
}  // namespace tindrel::testing
