#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "foundation/records/LootboxStyleVo.h"
#include "foundation/records/Sprite.h"
#include "ui/gameplay/lootbox/ACompletableAnimationProcessor.h"
#include "ui/gameplay/lootbox/LootboxOpenServices.h"

namespace tindrel::ui {
class Sequence;
}

namespace tindrel {

class CardItemLootboxView;
struct CardStyleVo;

// The summary's items, in the order the run shows them.
using LootboxSummaryItems = std::vector<CardItemLootboxView*>;

// A card's or skill's image through the icon table, or the name itself as a
// sprite when the table lacks it (logged).
Sprite IconSprite(const IIconsDatabase& icons, const std::string& name);

class DropLootboxProcess final : public ACompletableAnimationProcessor<DropLootboxAnimationState> {
public:
    DropLootboxProcess(std::shared_ptr<const LootboxOpenServices> services, LootboxStyleVo style);
    void Play() override;

private:
    std::shared_ptr<const LootboxOpenServices> _services;
    LootboxStyleVo _style;
};

class OpenLootboxProcess final : public ACompletableAnimationProcessor<OpenLootboxAnimationState> {
public:
    explicit OpenLootboxProcess(std::shared_ptr<const LootboxOpenServices> services);
    void Play() override;

private:
    std::shared_ptr<const LootboxOpenServices> _services;
};

// A reward shown alone on the reward panel.
class AShowRewardProcess : public ACompletableAnimationProcessor<ShowRewardAnimationState> {
public:
    explicit AShowRewardProcess(std::shared_ptr<const LootboxOpenServices> services);
    void Play() override;

protected:
    virtual void SetRewardData() = 0;
    const LootboxOpenServices& Services() const { return *_services; }

private:
    std::shared_ptr<const LootboxOpenServices> _services;
};

// A currency reward: the balance before it, then the flight that counts it in.
class ShowCurrencyRewardProcess final : public AShowRewardProcess {
public:
    static constexpr int FlightCount = 10;
    static constexpr float WaveStrength = 1.2f;

    ShowCurrencyRewardProcess(std::shared_ptr<const LootboxOpenServices> services, int64_t amount);

protected:
    void SetRewardData() override;
    void OnCompleted() override;

private:
    int64_t _amount;
    mpz_class _newBalance;
};

// A card reward with its level, skill and experience.
class ShowCardRewardProcess final : public AShowRewardProcess {
public:
    ShowCardRewardProcess(std::shared_ptr<const LootboxOpenServices> services, int32_t cardId, int32_t amount);

protected:
    void SetRewardData() override;

private:
    int32_t _cardId;
    int32_t _amount;
};

class HideRewardProcess final : public ACompletableAnimationProcessor<HideRewardAnimationState> {
public:
    explicit HideRewardProcess(std::shared_ptr<const LootboxOpenServices> services);
    void Play() override;

private:
    std::shared_ptr<const LootboxOpenServices> _services;
};

// The jackpot counter rolls to its amount; a tap does not hurry it.
class ShowJackpotProcess final : public ACompletableAnimationProcessor<ShowJackpotAnimationState> {
public:
    ShowJackpotProcess(std::shared_ptr<const LootboxOpenServices> services, uint64_t amount);
    void Play() override;
    void Skip() override {}

private:
    std::shared_ptr<const LootboxOpenServices> _services;
    uint64_t _amount;
};

class HideJackpotProcess final : public ACompletableAnimationProcessor<HideJackpotAnimationState> {
public:
    explicit HideJackpotProcess(std::shared_ptr<const LootboxOpenServices> services);
    void Play() override;

private:
    std::shared_ptr<const LootboxOpenServices> _services;
};

// The rewards fly one after another from the summary's start into their places.
class ShowAllLootboxRewardProcess final : public AAnimationProcess {
public:
    static constexpr float PlayScale = 1.5f;
    static constexpr float MoveDuration = 0.4f;
    static constexpr float FadeDuration = 0.3f;
    static constexpr float SettleDuration = 0.1f;
    static constexpr float SkipTimeScale = 4.0f;

    ShowAllLootboxRewardProcess(std::shared_ptr<const LootboxOpenServices> services, const LootboxSummaryItems& items);
    void Play() override;
    void Skip() override;

private:
    std::shared_ptr<const LootboxOpenServices> _services;
    const LootboxSummaryItems& _items;
    std::shared_ptr<ui::Sequence> _sequence;
};

// The rewards fly out of the summary to its end. A tap hurries the flight too.
class HideAllLootboxRewardProcess final : public ACompletableAnimationProcessor<HideRewardAnimationState> {
public:
    static constexpr float MoveDuration = 0.1f;

    HideAllLootboxRewardProcess(std::shared_ptr<const LootboxOpenServices> services, const LootboxSummaryItems& items);
    void Play() override;
    void Skip() override;

private:
    void Finish();

    std::shared_ptr<const LootboxOpenServices> _services;
    const LootboxSummaryItems& _items;
    std::shared_ptr<ui::Sequence> _sequence;
};

}  // namespace tindrel
