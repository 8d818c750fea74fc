#pragma once

#include <memory>
#include <string>

#include "platform/di/Fwd.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/InappViews.h"
#include "ui/shop/inapp/IInAppCategoryController.h"

namespace tindrel {

// Base of the section fillers: nothing is filled before the store has
// started, so OnInitialized runs once, on the first SignalPaymentInitialized.
class AInAppCategoryController : public IInAppCategoryController {
public:
    void Initialize() override;
    void Dispose() override;
    void Show() override {}
    void Hide() override {}

protected:
    AInAppCategoryController(std::shared_ptr<InappView> view, std::shared_ptr<di::SignalBus> signalBus);

    // Shows the section exactly when it may show and holds items past its fixed children.
    void SetCategoryActive(EShopCategory category);
    void CheckCategoryActivity();

    std::shared_ptr<InappView> _view;
    std::shared_ptr<di::SignalBus> _signalBus;
    rx::CompositeDisposable _disposable;

private:
    rx::Disposable _paymentInitialized;
};

// A row's element mark takes a name of its own, so that the tutorial and a
// scripted session tell the rows of a list apart.
void NameRowElement(ui::Node& node, const std::string& name);

// The section of a category that comes with the coach: activated by its unlock.
void ActivateOnCoach(InappView& view, EShopCategory category, int32_t contentKey);

}  // namespace tindrel
