// The player's save document as it comes back from the device store or the
// backend: version check, migrations from versions 1 and 2, the read into the
// version-3 record, then the game scene's rebuild of the live profile from it and
// the next save of that profile. Refusing a text is fine; crashing on one is not.
// A document that was read must write back into one that reads the same, must
// rebuild the profile without an error (the game scene would fail at every start),
// and the profile must save into a document that reads again, or the next start
// would lose the player's progress.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/currency/Currency.h"
#include "foundation/interfaces/BackendSignals.h"
#include "foundation/persistence/DocumentReadError.h"
#include "foundation/persistence/PlayerPersistence.h"
#include "foundation/persistence/PlayerProfileInitializer.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/profile/RemoteProfile.h"
#include "foundation/serialization/models/PlayerMigratable.h"
#include "foundation/serialization/player/PlayerProfileSerialization.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonTree.h"
#include "tests/support/foundation/FakeSaveServices.h"

namespace {

using namespace tindrel;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "fuzz_save_document: %s\n", what.c_str());
    std::abort();
}

// The serializer over a fixed server clock; reading never looks at the entity
// world, so the entity groups stay empty.
PlayerProfileSerialization& Serializer() {
    static const testing::SerializationRig rig = [] {
        testing::SerializationRig made;
        made.Clock->SetMilliseconds(1'700'000'000'000);
        return made;
    }();
    return *rig.Serialization;
}

std::shared_ptr<di::SignalBus> SceneBus() {
    auto bus = std::make_shared<di::SignalBus>();
    bus->DeclareSignal<SignalProfileDeserialized>();
    bus->DeclareSignal<SignalGetReferralCode>();
    return bus;
}

// The game scene's start: the profile rebuilt from the document, and each
// currency's amount parsed as the currency entities take it from the document.
std::shared_ptr<PlayerProfile> Rebuild(const PlayerMigratable& document) {
    auto profile = std::make_shared<PlayerProfile>();
    auto holder = std::make_shared<PlayerMigratableHolder>();
    holder->SetObject(std::make_shared<PlayerMigratable>(document));
    PlayerProfileInitializer initializer(
        SceneBus(), std::make_shared<RemoteProfile>(), std::make_shared<testing::RecordingSkillRecovery>(), holder,
        std::make_shared<testing::ProfileListManager>(profile), std::make_shared<testing::ProfileBoxManager>(),
        std::make_shared<testing::RecordingOfferRewards>(), std::make_shared<testing::ModelUnitFactory>(),
        std::make_shared<testing::StateBoxFactory>(), std::make_shared<testing::NullUsableFactory>(), profile);
    initializer.Initialize();
    initializer.Dispose();
    for (const auto& state : document.Currencies) {
        Currency currency;
        currency.Deserialize(state);
        profile->Currencies.push_back(std::move(currency));
    }
    return profile;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    core::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PlayerMigratable document;
    try {
        Serializer().DeseializeProfile(document, text);
    } catch (...) {
        // What the device store does with a refused document: classify and describe it.
        const auto error = std::current_exception();
        ClassifyDocumentError(error);
        DescribeDocumentError("LocalPlayerMigratableDao", error);
        return 0;
    }

    std::string written;
    try {
        written = json::ToText(document);
    } catch (const std::exception& error) {
        Fault(std::string("a document that was read cannot be written: ") + error.what());
    }
    PlayerMigratable again;
    try {
        Serializer().DeseializeProfile(again, written);
    } catch (const std::exception& error) {
        Fault(std::string("a written document is refused: ") + error.what());
    }
    if (json::ToJson(again) != json::ToJson(document)) Fault("a written document reads differently: " + written);

    std::shared_ptr<PlayerProfile> profile;
    try {
        profile = Rebuild(document);
    } catch (const std::exception& error) {
        Fault(std::string("a document that was read does not rebuild the profile: ") + error.what());
    }
    std::string saved;
    try {
        saved = json::ToText(Serializer().SerializeProfile(*profile));
        PlayerMigratable next;
        Serializer().DeseializeProfile(next, saved);
    } catch (const std::exception& error) {
        Fault(std::string("the rebuilt profile saves into a document that is refused: ") + error.what() +
                           ": " + saved);
    }
    return 0;
}
