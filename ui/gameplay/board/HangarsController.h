#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/currency/Uid.h"
#include "foundation/records/Sprite.h"
#include "foundation/signals/SignalHangarDrag.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/board/HangarsView.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel::rx {
class Scheduler;
}

namespace tindrel {

class HangarsManager;
class IHangarsHoverController;
class IIconsDatabase;
class ISoundsPoolManager;
class Item;
class PlayerProfile;
class SpriteUnitsDatabase;
class Unit;
struct SignalHangarDragState;
struct SignalHangarItemAdd;
struct SignalLocationSettings;
struct SignalTrackUnit;

// The hangar board: one view per hangar of the profile, redrawn from the
// hangar signals. It forwards its views' drag gestures to the bus, one drag at
// a time, plays the box-opening and merge animations, uses a tapped hangar,
// lights the merge candidates of a dragged unit and answers the tutorial.
class HangarsController final : public UiController<HangarsView>, public di::IInitializable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<HangarsView, di::SignalBus, IHangarsHoverController, SpriteUnitsDatabase, IIconsDatabase,
                            HangarsManager, ISoundsPoolManager, PlayerProfile, rx::Scheduler>;

    HangarsController(std::shared_ptr<HangarsView> view, std::shared_ptr<di::SignalBus> signalBus,
                      std::shared_ptr<IHangarsHoverController> hoverController,
                      std::shared_ptr<SpriteUnitsDatabase> spriteUnits, std::shared_ptr<IIconsDatabase> icons,
                      std::shared_ptr<HangarsManager> hangarsManager, std::shared_ptr<ISoundsPoolManager> sounds,
                      std::shared_ptr<PlayerProfile> profile, std::shared_ptr<rx::Scheduler> scheduler);

    int Order() const override { return 6; }
    void Initialize() override;
    void Dispose() override;

    // The tutorial's questions and switches.
    void GetMergable(std::optional<int>& first, std::optional<int>& second) const;
    std::shared_ptr<Unit> GetUnitWithState(bool isWorking, int& unitIndex) const;
    void SetDragable(const std::vector<int>& indices);
    void DragableAll();
    int FindHangarIndex(const Uid& id) const;

    // A tap on the hangar, or SignalHangarUse.
    void Use(int index);

protected:
    void OnHasFocus(bool hasFocus) override;

private:
    void AddView();
    void RemoveView(int index);
    void DrawItem(const SignalHangarItemAdd& signal);
    void HideItem(int hangarIndex);
    void OnTrackUnit(const SignalTrackUnit& signal);
    void OnTutorialComplete(const std::string& name);
    void OnDragState(const SignalHangarDragState& signal);
    void OnLocationSettings(const SignalLocationSettings& signal);
    void MergeFinish(const std::shared_ptr<HangarView>& view);
    void OpenBox(const std::shared_ptr<HangarView>& view, int index);
    void ForwardDrag(const SignalHangarDrag& drag);

    // The view whose index is hangarIndex, or none.
    std::shared_ptr<HangarView> FindView(int hangarIndex) const;
    // The view at that position of the collection, or none.
    std::shared_ptr<HangarView> ViewAt(int position) const;

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IHangarsHoverController> _hoverController;
    std::shared_ptr<SpriteUnitsDatabase> _spriteUnits;
    std::shared_ptr<IIconsDatabase> _icons;
    std::shared_ptr<HangarsManager> _hangarsManager;
    std::shared_ptr<ISoundsPoolManager> _sounds;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<rx::Scheduler> _scheduler;
    rx::CompositeDisposable _disposable;
    std::optional<SignalHangarDrag> _dragableState;
    // The hangar whose drag was ended on focus loss while the pointer still holds it.
    std::optional<int> _cancelledDrag;
    std::optional<Sprite> _hangarSprite;
};

}  // namespace tindrel
