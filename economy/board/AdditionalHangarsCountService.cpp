/*
 * Keeps the board at the level's minimal slot count plus the extra count. A missing slot is
 * appended at once, within the level's maximum. A surplus goes as far as free slots allow; if some
 * is left, the service subscribes to SignalHangarItemRemoved and runs the same check after a slot
 * is emptied. The waiting flag and that subscription change together, and both end when the count
 * fits.
 */
#include "economy/board/AdditionalHangarsCountService.h"

#include <algorithm>
#include <utility>

#include "economy/board/HangarsManager.h"
#include "economy/signals/SubscribeTotal.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "foundation/signals/SignalHangarItemRemoved.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "AdditionalHangarsCountService";

}  // namespace

AdditionalHangarsCountService::AdditionalHangarsCountService(std::shared_ptr<di::SignalBus> signalBus,
                                                             std::shared_ptr<Contexts> contexts,
                                                             std::shared_ptr<HangarsManager> hangarsManager,
                                                             std::shared_ptr<PlayerProfile> profile)
    : _signalBus(std::move(signalBus)),
      _contexts(std::move(contexts)),
      _hangarsManager(std::move(hangarsManager)),
      _profile(std::move(profile)) {}

void AdditionalHangarsCountService::Initialize() {
    _additionalHangarsEntity = ecs::EntityHandle<ParameterEntity>(
        ContextsExtensions::GetEntityWithType(_contexts->parameter(), EParameterType::AdditionalHangars));
}

void AdditionalHangarsCountService::Dispose() {
    _waitSubscription.Dispose();
    // Cleared with the subscription, because a flag left true would keep CheckNeedHangar from
    // subscribing again.
    _deletingHanagrs = false;
    _disposable.Dispose();
}

void AdditionalHangarsCountService::AdditionalHangarInitialize() { CheckNeedHangar(CurrentExtra()); }

void AdditionalHangarsCountService::SetAdditionalHangars(int32_t amount) { CheckNeedHangar(amount); }

int32_t AdditionalHangarsCountService::CurrentExtra() const {
    // Looked up again when the world was reset under us.
    ParameterEntity* entity = _additionalHangarsEntity.Get();
    if (entity == nullptr) entity = ContextsExtensions::GetEntityWithType(_contexts->parameter(), EParameterType::AdditionalHangars);
    // Without the entity or its value the extra count is 0, so the target falls back to the
    // level's minimum.
    if (entity == nullptr || !entity->hasAdd()) return 0;
    return static_cast<int32_t>(entity->add()->Value);
}

void AdditionalHangarsCountService::CheckNeedHangar(int32_t extra) {
    PlayerProfile& profile = *_profile;
    // Extra slots are never negative: a negative parameter must not take the board
    // below the level's minimum.
    const int64_t target = static_cast<int64_t>(_hangarsManager->GetMinimalAmount(profile)) + std::max(extra, 0);
    auto count = static_cast<int64_t>(profile.Hangars.size());
    if (count == target) {
        StopWaiting();
        return;
    }
    if (count < target) {
        for (int64_t i = count; i < target; ++i) {
            // The cap is asked before each append: with 4 slots, a target of 8 and a maximum of 6,
            // two slots are added and the other two rounds do nothing.
            if (_hangarsManager->CanAdd(profile)) _hangarsManager->Add(profile);
        }
        // No surplus is left to wait for.
        StopWaiting();
        return;
    }
    // With 8 slots, a target of 5 and two free slots, the loop goes down to 6, GetFree then gives
    // -1, and the last surplus slot has to wait.
    int32_t free = _hangarsManager->GetFree(profile);
    while (free != -1) {
        RemoveHangar(free);
        count = static_cast<int64_t>(profile.Hangars.size());
        if (count == target) break;
        free = _hangarsManager->GetFree(profile);
    }
    if (count > target) {
        // A repeated check during the wait keeps the existing subscription instead of adding
        // another.
        if (!_deletingHanagrs) {
            _deletingHanagrs = true;
            _waitSubscription =
                SubscribeTotal<SignalHangarItemRemoved>(*_signalBus, Tag, [this] { OnDeletedExcessHangars(); });
        }
        return;
    }
    StopWaiting();
}

void AdditionalHangarsCountService::RemoveHangar(int32_t free) {
    PlayerProfile& profile = *_profile;
    // A copy of the pointer, not a reference into the list, since Remove erases that very element.
    const std::shared_ptr<Hangar> last = profile.Hangars.back();
    const auto lastIndex = static_cast<int32_t>(profile.Hangars.size()) - 1;
    // The last slot is the one that goes, so its item first moves to the free one. With 6 slots
    // and slot 2 free, the item of slot 5 lands in slot 2 and slot 5 is erased; the other indices
    // stay as they are.
    if (free != lastIndex && last->GetItem()) {
        const std::shared_ptr<GameItem> item = last->GetItem();
        _hangarsManager->Occupy(profile, free, item, HangarItemAddType::Add);
    }
    _hangarsManager->Remove(profile, last);
}

// The extra count may have grown since the wait began, so the surplus is worked
// out afresh before any slot goes.
void AdditionalHangarsCountService::OnDeletedExcessHangars() {
    if (_isSuspended) return;
    CheckNeedHangar(CurrentExtra());
}

void AdditionalHangarsCountService::SetSuspended(bool isSuspended) {
    if (_isSuspended == isSuspended) return;
    _isSuspended = isSuspended;
    // Signals that came during the suspension were dropped, so a pending surplus is checked again
    // here.
    if (!isSuspended && _deletingHanagrs) CheckNeedHangar(CurrentExtra());
}

void AdditionalHangarsCountService::StopWaiting() {
    if (!_deletingHanagrs) return;
    _deletingHanagrs = false;
    _waitSubscription.Dispose();
}

}  // namespace tindrel
