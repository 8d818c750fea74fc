#pragma once

#include <gmpxx.h>

#include <memory>
#include <string>
#include <vector>

#include "ecs/generated/ContextsFwd.h"
#include "economy/currencies/CrossSceneManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/Fwd.h"
#include "platform/ecs/Group.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// The player's four balances, one Item entity each. The entities are made by the
// item recovery at load; this service only finds and changes them. Hard and
// science follow the backend: each balance it reports replaces the local amount.
class CurrenciesService final : public ICurrenciesService, public di::IInitializeAfterGameLoad {
public:
    using Deps = di::Inject<PlayerProfile, CrossSceneManager, di::SignalBus, Contexts>;

    CurrenciesService(std::shared_ptr<PlayerProfile> playerProfile,
                      std::shared_ptr<CrossSceneManager> notDestroyOnLoadManager,
                      std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Contexts> contexts);

    ItemEntity& GetCurrency(ECurrencyType type) override;
    void SetCurrency(ECurrencyType type, const mpz_class& amount) override;
    void Addition(const Currency& currency) override;
    void Substraction(const Currency& currency) override;
    bool IsCanBuy(const Currency& price) override;
    std::vector<Currency> GetCurrencies() override;

    void InitializeAfterLoad() override;
    void Dispose() override;

    // Shows the text as a gameplay notice.
    void OnNotEnoughCurrency(const std::string& message);

private:
    void OnHardBalance(int32_t balance);
    void OnScienceBalance(int64_t balance);

    std::shared_ptr<PlayerProfile> _playerProfile;
    std::shared_ptr<CrossSceneManager> _notDestroyOnLoadManager;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<Contexts> _contexts;
    rx::CompositeDisposable _disposable;
    ecs::Group<ItemEntity>& _currenciesGroup;
    std::vector<ItemEntity*> _lookup;
};

}  // namespace tindrel
