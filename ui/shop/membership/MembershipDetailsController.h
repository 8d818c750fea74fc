/*
 * Drives the details view of a membership offer. An offer record comes in through SetOfferData,
 * while ButtonListen and ButtonUnlisten attach and detach the listener of the buy button. The
 * button's subscription has a field of its own beside the general ones, so it can change while the
 * others stay.
 */
#pragma once

#include <memory>

#include "foundation/offers/OfferDataVo.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/MembershipViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

// Only shared pointers to these two types appear here, so declarations are enough; code that
// dereferences them or constructs them needs their full headers.
class StatusesMembershipViewDatabase;
struct GamePlaySettings;

// The details of one membership offer, filled by the last record sent; the
// buy button runs that record's listener and nothing else.
class MembershipDetailsController final : public UiController<MembershipDetailsView>,
                                          public di::IInitializable,
                                          public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<MembershipDetailsView, di::SignalBus, GamePlaySettings, StatusesMembershipViewDatabase>;

    // The parameters stand in the order of Deps; a dependency added to one list belongs at the
    // same place in the other.
    MembershipDetailsController(std::shared_ptr<MembershipDetailsView> view, std::shared_ptr<di::SignalBus> signalBus,
                                std::shared_ptr<GamePlaySettings> settings,
                                std::shared_ptr<StatusesMembershipViewDatabase> viewDatabase);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

    void SetOfferData(const OfferDataVo& data);
    void OnCloseClick();
    void ButtonListen(std::shared_ptr<IButtonListener> listener);
    void ButtonUnlisten();

private:
    void SetOfferItemsData(const std::vector<OfferItemDataVo>& items);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<GamePlaySettings> _settings;
    std::shared_ptr<StatusesMembershipViewDatabase> _viewDatabase;
    rx::CompositeDisposable _disposable;
    // Kept out of _disposable because a listener can come and go many times during the
    // controller's life.
    rx::Disposable _disposableButton;
};

}  // namespace tindrel
