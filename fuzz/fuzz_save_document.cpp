// The player's save document as it comes back from the device store or the
// backend: version check, migrations from versions 1 and 2, then the read into
// the version-3 record. Refusing a text is fine; crashing on one is not. A text
// that was read must also write back into a document that reads the same,
// or the next save would lose or break the player's progress.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/persistence/DocumentReadError.h"
#include "foundation/serialization/migrations/IAuraBonusSkills.h"
#include "foundation/serialization/models/PlayerMigratable.h"
#include "foundation/serialization/player/IPlayerEntityGroups.h"
#include "foundation/serialization/player/PlayerProfileSerialization.h"
#include "foundation/serialization/player/PlayerProfileWriter.h"
#include "foundation/services/ITimeProvider.h"
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonTree.h"
#include "platform/rx/ReactiveProperty.h"

namespace {

using namespace tindrel;

class FixedClock final : public ITimeProvider {
public:
    const rx::IReadOnlyReactiveProperty<int64_t>& NetworkTimeMM() const override { return _ms; }
    const rx::IReadOnlyReactiveProperty<int64_t>& NetworkTimeS() const override { return _s; }
    float DeltaTime() const override { return 0.02f; }

private:
    rx::ReactiveProperty<int64_t> _ms{1'700'000'000'000};
    rx::ReactiveProperty<int64_t> _s{1'700'000'000};
};

class FixedBonusSkills final : public IAuraBonusSkills {
public:
    BonusSkill IncomeBoostSkill() override { return {21, 2}; }
    BonusSkill SpeedBoostSkill() override { return {22, 3}; }
};

// Reading never looks at the entity world; the writer is only needed to build
// the serializer and to write the read document back.
class NoEntities final : public IPlayerEntityGroups {
public:
    std::vector<SkillEntityView> ActiveSkills() override { return {}; }
    std::vector<CardEntityView> ActiveCoaches() override { return {}; }
    std::vector<CardEntityView> CoachesOnCooldown() override { return {}; }
    std::vector<CardEntityView> SelectedFreeCoaches() override { return {}; }
    std::vector<LootboxEntityView> LootboxesInStock() override { return {}; }
};

PlayerProfileSerialization& Serializer() {
    static auto serialization = std::make_shared<PlayerProfileSerialization>(
        std::make_shared<PlayerProfileWriter>(std::make_shared<NoEntities>()), std::make_shared<FixedClock>(),
        std::make_shared<FixedBonusSkills>());
    return *serialization;
}

[[noreturn]] void Fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "fuzz_save_document: %s: %s\n", what, detail.c_str());
    std::abort();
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
        Fault("a document that was read cannot be written", error.what());
    }
    PlayerMigratable again;
    try {
        Serializer().DeseializeProfile(again, written);
    } catch (const std::exception& error) {
        Fault("a written document is refused", error.what());
    }
    if (json::ToJson(again) != json::ToJson(document)) Fault("a written document reads differently", written);
    return 0;
}
