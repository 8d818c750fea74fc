/*
 * Registers the membership windows in the scene's container. For each window it binds the
 * controller with its view and then the window type that wraps that controller. The text given to
 * BindUiView equals the Name() of the matching window in MembershipWindows.h, so a rename has to
 * touch both places.
 */
#include "ui/shop/membership/MembershipScreensInstaller.h"

// The controllers' dependencies, complete where the container constructs them.
#include "backend/membership/StatusManager.h"
#include "foundation/content/offers/IInAppDatabase.h"
#include "foundation/content/settings/GamePlaySettings.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/content/skills/IStatusesMembershipDatabase.h"
#include "foundation/content/skills/StatusesMembershipViewDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IPaymentService.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/storage/IDataService.h"
#include "platform/di/Container.h"
#include "platform/engine/IApplication.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/shop/membership/MembershipWindows.h"

namespace tindrel {

void InstallMembershipScreens(di::Container& scene) {
    // Of these windows only the details one gets an item factory here, bound under a name of its
    // own beside the view's.
    BindItemFactory<MembershipDetailsItemFactory>(scene, "MembershipDetailsItem");
    UiBindExtensions::BindUiView<MembershipDetailsController, MembershipDetailsView>(scene, "MembershipDetails");
    BindWindow<MembershipDetailsWindow>(scene);

    UiBindExtensions::BindUiView<StatusMembershipController, StatusMembershipView>(scene, "StatusMembership");
    BindWindow<StatusMembershipWindow>(scene);
    // The capital S belongs to the name: MemberShipWindow::Name() returns the same spelling,
    // unlike the two membership names above.
    UiBindExtensions::BindUiView<MemberShipController, LoginSuggestView>(scene, "MemberShipWindow");
    BindWindow<MemberShipWindow>(scene);
    UiBindExtensions::BindUiView<SuccessfulPurchaseController, SuccessfulPurchaseView>(scene,
                                                                                      "SuccessfulPurchaseWindow");
    BindWindow<SuccessfulPurchaseWindow>(scene);
}

}  // namespace tindrel
