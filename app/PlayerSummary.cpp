/*
 * Collects the player's state from the game scene's container into plain values, turns them into
 * JSON and writes that to disk. ReadPlayerSummary copies texts and numbers out of the live
 * objects, so the summary can be logged and written after the scene has ended. WritePlayerSummary
 * reports failure by its result and the log, since a run must turn it into an exit code.
 */
#include "app/PlayerSummary.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <system_error>

#include "app/LowestSoftBalance.h"
#include "economy/board/HangarsManager.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/items/Box.h"
#include "foundation/items/Unit.h"
#include "foundation/persistence/TutorialSaveVo.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/utils/IHolder.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/json/JsonText.h"

namespace tindrel::app {

namespace {

constexpr const char* kTag = "tindrel";

}  // namespace

json::Json PlayerSummary::ToJson() const {
    json::Json hangars = json::Json::array();
    for (const auto& slot : Hangars) {
        if (!slot) {
            // A free slot is written as null and not left out, so an entry's position remains its
            // slot number.
            hangars.push_back(nullptr);
        } else {
            hangars.push_back(json::Json{{slot->IsBox ? "box" : "unit", slot->Level}});
        }
    }
    json::Json out = json::Json::object();
    // Balances stay text because they can outgrow the numbers a JSON reader keeps exactly.
    out["soft"] = Soft;
    out["softLowest"] = SoftLowest;
    out["hard"] = Hard;
    out["science"] = Science;
    out["level"] = Level;
    out["hangars"] = std::move(hangars);
    out["track"] = Track;
    out["tutorials"] = Tutorials;
    return out;
}

PlayerSummary ReadPlayerSummary(di::Container& game) {
    PlayerSummary summary;
    auto profile = game.Resolve<PlayerProfile>();
    for (const Currency& currency : game.Resolve<ICurrenciesService>()->GetCurrencies()) {
        switch (currency.Type) {
            case ECurrencyType::Soft: summary.Soft = currency.Value.get_str(); break;
            case ECurrencyType::Hard: summary.Hard = currency.Value.get_str(); break;
            case ECurrencyType::Science: summary.Science = currency.Value.get_str(); break;
            default: break;
        }
    }
    // Stands when the tracker is not registered or has not seen a balance yet.
    summary.SoftLowest = summary.Soft;
    if (auto lowest = game.TryResolve<LowestSoftBalance>(); lowest && lowest->Value()) {
        // The balance may have dropped since the tracker's last tick: a lowest of 900 with 850 now
        // gives 850. The comparison is on numbers, as "1000" would sort before "900" as text.
        summary.SoftLowest = std::min(*lowest->Value(), mpz_class(summary.Soft)).get_str();
    }
    summary.Level = profile->Level;

    auto hangars = game.Resolve<HangarsManager>();
    auto items = game.Resolve<ItemsDatabase>();
    for (size_t index = 0; index < profile->Hangars.size(); ++index) {
        const auto& hangar = hangars->Get(*profile, static_cast<int32_t>(index));
        const auto& item = hangar->GetItem();
        std::optional<PlayerSummary::Slot> slot;
        // A slot that is not busy, has no item, or holds something other than a unit or a box is
        // listed as free.
        if (hangar->IsBusy && item) {
            if (const auto* unit = dynamic_cast<const Unit*>(item.get())) {
                slot = PlayerSummary::Slot{false, unit->Model->Level};
            } else if (const auto* box = dynamic_cast<const Box*>(item.get())) {
                // A box has no level of its own here; it is looked up through the unit model the
                // box names.
                slot = PlayerSummary::Slot{true, items->Get(box->UnitModelId)->Level};
            }
        }
        summary.Hangars.push_back(slot);
    }
    for (const auto& working : profile->WorkingUnits) summary.Track.push_back(working->Unit->Model->Level);

    // Without a tutorial record the list stays empty.
    if (auto tutorials = game.Resolve<IHolder<TutorialSaveVo>>()->GetObject()) summary.Tutorials = tutorials->Name;
    return summary;
}

bool WritePlayerSummary(const PlayerSummary& summary, const std::filesystem::path& file) {
    // Beside the target, so the rename stays within one folder and need not copy between disks.
    std::filesystem::path temporary = file;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json::Dump(summary.ToJson()) << "\n";
        // Closing flushes the buffer, so a write that fails only then, as on a full disk, is seen
        // by the check below. A failed open ends there too.
        out.close();
        if (!out) {
            core::Log::Error(kTag, "The summary could not be written to " + file.string());
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    // Replaces a summary left by an earlier run; until then that one stays whole.
    std::filesystem::rename(temporary, file, error);
    if (error) {
        core::Log::Error(kTag, "The summary could not be written to " + file.string() + ": " + error.message());
        // The message is logged first because this call overwrites error.
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace tindrel::app
