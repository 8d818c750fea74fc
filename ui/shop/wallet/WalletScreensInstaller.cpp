/*
 * Registers the wallet's three screens in the scene container, each as a pair: BindUiView ties a
 * controller to its view under a screen name, then BindWindow adds the window type that carries
 * that controller. The many includes supply complete types for the services that the controllers'
 * headers only forward-declare.
 */
#include "ui/shop/wallet/WalletScreensInstaller.h"

// The controllers' and views' dependencies, complete where the container constructs them.
#include "backend/account/DepositManager.h"
#include "backend/membership/StatusManager.h"
#include "foundation/content/economy/IGameContentDatabase.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/storage/IDataService.h"
#include "platform/di/Container.h"
#include "platform/engine/IApplication.h"
#include "platform/engine/IUrlOpener.h"
#include "ui/framework/screens/ScoreCounterRunner.h"
#include "ui/framework/services/IRateUsService.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/shop/wallet/WalletWindows.h"

namespace tindrel {

void InstallWalletScreens(di::Container& scene) {
    // The string matches WithdrawalWindow::Name() in WalletWindows.h, and the two pairs below
    // follow the same pattern, so a renamed screen has to change in both places.
    UiBindExtensions::BindUiView<WithdrawalController, WithdrawalView>(scene, "Withdrawal");
    BindWindow<WithdrawalWindow>(scene);
    UiBindExtensions::BindUiView<WithdrawConfirmController, WithdrawConfirmView>(scene, "WithdrawConfirm");
    BindWindow<WithdrawConfirmWindow>(scene);
    UiBindExtensions::BindUiView<DepositController, DepositView>(scene, "Deposit");
    BindWindow<DepositWindow>(scene);
}

}  // namespace tindrel
