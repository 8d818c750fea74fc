/*
 * Holds back the filling of a shop section until payments are ready and controls whether the
 * section shows. Initialize waits for one SignalPaymentInitialized and then calls the derived
 * OnInitialized; Dispose ends the subscriptions before calling OnDisposed. The free functions at
 * the end serve the derived controllers.
 */
#include "ui/shop/inapp/AInAppCategoryController.h"

#include <exception>
#include <string>
#include <utility>

#include "foundation/settings/GameContentType.h"
#include "foundation/signals/SignalPaymentInitialized.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/widgets/Element.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "AInAppCategoryController";
}

AInAppCategoryController::AInAppCategoryController(std::shared_ptr<InappView> view,
                                                   std::shared_ptr<di::SignalBus> signalBus)
    : _view(std::move(view)), _signalBus(std::move(signalBus)) {
    // Checked once here, so the other methods use both pointers without a test.
    if (!_view) core::ThrowArgumentNullException("view");
    if (!_signalBus) core::ThrowArgumentNullException("signalBus");
}

void AInAppCategoryController::Initialize() {
    _paymentInitialized = _signalBus->Subscribe<SignalPaymentInitialized>([this](const SignalPaymentInitialized&) {
        // Dropped before the fill, so a repeated signal cannot fill the section twice, not even
        // when the first fill throws.
        _paymentInitialized.Dispose();
        try {
            OnInitialized();
        } catch (const std::exception& error) {
            core::Log::Error(Tag, std::string("A shop section was not filled: ") + error.what());
        }
    });
}

void AInAppCategoryController::Dispose() {
    _paymentInitialized.Dispose();
    _disposable.Dispose();
    OnDisposed();
}

void AInAppCategoryController::SetCategoryActive(EShopCategory category) {
    ShopCategoryCollectionVo& section = _view->GetCategory(category);
    const int children = static_cast<int>(section.CollectionTransform->Children().size());
    // With ChildrenAlreadyHave at 1, a single child keeps the section hidden and a second one
    // shows it, provided IsActive is set.
    section.CollectionRoot->SetActive(section.IsActive && children > section.ChildrenAlreadyHave);
}

void AInAppCategoryController::CheckCategoryActivity() {
    for (const ShopCategoryCollectionVo& section : _view->Categories()) SetCategoryActive(section.Category);
}

void NameRowElement(ui::Node& node, const std::string& name) {
    // An existing mark is renamed, so calling this again does not add a second one.
    auto* mark = node.GetComponent<ui::Element>();
    if (mark == nullptr) mark = &node.AddComponent<ui::Element>();
    mark->Name = name;
}

void ActivateOnCoach(InappView& view, EShopCategory category, int32_t contentKey) {
    if (contentKey != static_cast<int32_t>(GameContentType::Coach)) return;
    ShopCategoryCollectionVo& section = view.GetCategory(category);
    // Set as well as the root, so that a later SetCategoryActive does not hide the section for
    // want of the flag.
    section.IsActive = true;
    section.CollectionRoot->SetActive(true);
}

}  // namespace tindrel
