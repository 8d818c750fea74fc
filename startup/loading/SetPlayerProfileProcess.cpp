/*
 * Resets the live profile, fills it from the loaded document or with starting values, and
 * completes in the same call.
 */
#include "startup/loading/SetPlayerProfileProcess.h"

namespace tindrel {

void SetPlayerProfileProcess::Do(std::function<void()> onComplete) {
    _progress = 0.91f;
    std::shared_ptr<PlayerMigratable> document = _playerMigratableHolder->GetObject();
    // The reset comes before the filling because the code below appends: entries left from an
    // earlier run would stay beside the new ones.
    _profile->ResetPlayerProfile();
    if (document) {
        for (const auto& state : document->Currencies) {
            Currency currency;
            currency.Deserialize(state);
            _profile->Currencies.push_back(std::move(currency));
        }
        _profile->Coaches.insert(_profile->Coaches.end(), document->ActiveCoaches.begin(), document->ActiveCoaches.end());
        _profile->Lootboxes.insert(_profile->Lootboxes.end(), document->AvailableLootboses.begin(),
                                   document->AvailableLootboses.end());
    } else {
        // Without a document, Soft starts at 1000 and Hard and Science at 0; no coaches or
        // lootboxes are added.
        _profile->Currencies.emplace_back(ECurrencyType::Soft, mpz_class(1000));
        _profile->Currencies.emplace_back(ECurrencyType::Hard, mpz_class(0));
        _profile->Currencies.emplace_back(ECurrencyType::Science, mpz_class(0));
        _profile->Level = 1;
        _profile->MaxUnitLevel = 1;
    }
    onComplete();
}

}  // namespace tindrel
