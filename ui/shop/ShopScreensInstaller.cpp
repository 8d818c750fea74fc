/*
 * Passes one container through twelve installers in a fixed order and binds nothing itself. A new
 * group of screens needs both its include and its call here.
 */
#include "ui/shop/ShopScreensInstaller.h"

#include "platform/di/Container.h"
#include "ui/shop/account/AccountScreensInstaller.h"
#include "ui/shop/account/LoginScreensInstaller.h"
#include "ui/shop/career/CareerScreensInstaller.h"
#include "ui/shop/inapp/InappPanelsInstaller.h"
#include "ui/shop/inapp/InappShopInstaller.h"
#include "ui/shop/locations/LocationScreensInstaller.h"
#include "ui/shop/membership/MembershipScreensInstaller.h"
#include "ui/shop/offers/BoostScreensInstaller.h"
#include "ui/shop/offers/OfferScreensInstaller.h"
#include "ui/shop/rankings/RankingScreensInstaller.h"
#include "ui/shop/shop/UnitShopInstaller.h"
#include "ui/shop/wallet/WalletScreensInstaller.h"

namespace tindrel {

// The calls run in sequence with no handling of failures: if one throws, the later ones do not
// run, and nothing here takes back what the earlier ones bound.
void InstallShopScreens(di::Container& container) {
    InstallInappPanels(container);
    InstallInappShop(container);
    InstallMembershipScreens(container);
    InstallBoostScreens(container);
    InstallOfferScreens(container);
    InstallUnitShop(container);
    InstallAccountScreens(container);
    InstallCareerScreens(container);
    InstallLoginScreens(container);
    InstallWalletScreens(container);
    InstallRankingScreens(container);
    InstallLocationScreens(container);
}

}  // namespace tindrel
