// The unit shop played headless against the local backend served in this
// process over loopback HTTP: a unit bought for Valtor lands on the board as a
// box and the game's hard balance is the server's.

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <memory>
#include <string>

#include "ecs/generated/Item/ItemEntity.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/items/Box.h"
#include "foundation/items/Hangar.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalTrashBinUse.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/input/EventSystem.h"
#include "tests/app/HeadlessGameAgainstBackend.h"
#include "ui/framework/shop/ShopViews.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel::testing {
namespace {

class UnitShopAgainstLocalBackend : public GameAgainstLocalBackend {
protected:
    int BoxesOf(int32_t modelId) {
        int count = 0;
        for (const auto& hangar : Game()->Resolve<PlayerProfile>()->Hangars) {
            auto box = hangar ? std::dynamic_pointer_cast<Box>(hangar->GetItem()) : nullptr;
            count += box && box->UnitModelId == modelId ? 1 : 0;
        }
        return count;
    }
};

TEST_F(UnitShopAgainstLocalBackend, AUnitBoughtForValtorLandsAsABoxAndTheGamesHardBalanceIsTheServers) {
    ASSERT_TRUE(Until([&] { return Composition.IsPlayable(); }));
    di::Container* game = Game();
    ASSERT_TRUE(game);

    // A player whose third unit opened the second one to Valtor.
    auto profile = game->Resolve<PlayerProfile>();
    profile->MaxUnitLevel = 3;
    game->Bus().Fire(SignalTrashBinUse{});
    SetServerHard(50);
    game->Resolve<IValtorApiManager>()->TokenValidation();
    ASSERT_TRUE(Until([&] { return Client().Hard == 50; }));

    game->Bus().Fire(SignalWindowOpen(std::string("ShopWindow")));
    ASSERT_TRUE(Until([&] { return TopWindow() == "ShopWindow"; }));
    // The rows are laid out once the window has been shown for a frame.
    for (int i = 0; i < 5; ++i) Frame();
    std::shared_ptr<ShopItemView> paid;
    for (const auto& row : game->Resolve<ShopView>()->Collection.GetItems()) {
        if (row->Type() == ShopItemType::ByValtor) paid = row;
    }
    ASSERT_TRUE(paid) << "the shop sells a unit for Valtor at the third level";
    const int32_t modelId = paid->ItemModel->Id;
    const std::int64_t price = paid->ItemModel->GetPrice(ECurrencyType::Hard).Value.get_si();
    EXPECT_EQ(paid->Price->Text(), std::to_string(price));
    ASSERT_EQ(BoxesOf(modelId), 0);

    // The pop-up queue pauses taps while it waits to open what came at the start.
    ASSERT_TRUE(Until([&] { return Stage().Events().IsEnabled(); }));
    ASSERT_TRUE(Click(paid->selectElement.Name()));
    ASSERT_TRUE(Until([&] { return TopWindow() == "ConfirmPurchase"; })) << TopWindow();
    ASSERT_TRUE(Click("ConfirmPurchaseOk"));
    ASSERT_TRUE(Until([&] { return BoxesOf(modelId) == 1; })) << "the server sold the unit and its box is on the board";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Server().Hard, 50 - price) << "the server took the price once";
    EXPECT_EQ(Client().Hard, Server().Hard);

    // The next validation brings the server's balance, which the client already shows.
    game->Resolve<IValtorApiManager>()->TokenValidation();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Client().Hard, Server().Hard);
    EXPECT_EQ(BoxesOf(modelId), 1);
}

}  // namespace
}  // namespace tindrel::testing
