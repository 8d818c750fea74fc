#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/scene/UnlockedView.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

class ISoundsPoolManager;
class ItemsDatabase;
class SpriteUnitsDatabase;
struct SignalNewUnitLevel;

// The window of a newly reached unit level: the unit, the pair it was merged
// from and the next one, its speed and earnings against the best unit, and
// share buttons for the referral link.
class UnlockedController final : public UiController<UnlockedView>,
                                 public di::IInitializable,
                                 public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<UnlockedView, di::SignalBus, ItemsDatabase, SpriteUnitsDatabase, ISoundsPoolManager>;

    UnlockedController(std::shared_ptr<UnlockedView> view, std::shared_ptr<di::SignalBus> signalBus,
                       std::shared_ptr<ItemsDatabase> itemsDatabase, std::shared_ptr<SpriteUnitsDatabase> spriteUnits,
                       std::shared_ptr<ISoundsPoolManager> sounds);

    int Order() const override { return 2; }
    void Initialize() override;
    void Dispose() override;

protected:
    void Show() override;

private:
    void OnNewUnitLevel(const SignalNewUnitLevel& signal);
    // The unit picture of that level onto the image; a level without a row is logged and left as it is.
    void SetSprite(ui::Image& image, int level);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ItemsDatabase> _itemsDatabase;
    std::shared_ptr<SpriteUnitsDatabase> _spriteUnits;
    std::shared_ptr<ISoundsPoolManager> _sounds;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
