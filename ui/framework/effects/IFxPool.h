#pragma once

#include "ui/framework/effects/FxView.h"

namespace tindrel::ui {
class Node;
}

namespace tindrel {

class CardItemLootboxView;
class CoinFxView;
class CoinsGainFxView;
class ExperienceFxView;
class ScienceFxView;
class ValtorFxView;

// A pool of effect views of any kind, as the effect moves use it.
class IFxPoolBase {
public:
    virtual ~IFxPoolBase() = default;
    // A view under `parent`, keeping its world position, playing.
    virtual FxView& SpawnView(ui::Node& parent) = 0;
    virtual void DespawnView(FxView& view) = 0;
};

// The pool of one view type: Spawn(parent) and Despawn.
template <class TView>
class IFxPool : public IFxPoolBase {
public:
    virtual TView& Spawn(ui::Node& parent) = 0;
    virtual void Despawn(TView& view) = 0;

    FxView& SpawnView(ui::Node& parent) final { return Spawn(parent); }
    void DespawnView(FxView& view) final { Despawn(static_cast<TView&>(view)); }
};

// The game scene's six pools, each bound under its own interface.
class ICoinFxPool : public IFxPool<CoinFxView> {};
class ICoinsGainFxPool : public IFxPool<CoinsGainFxView> {};
class IExperienceFxPool : public IFxPool<ExperienceFxView> {};
class IScienceFxPool : public IFxPool<ScienceFxView> {};
class IValtorFxPool : public IFxPool<ValtorFxView> {};
class ICardItemLootboxFxPool : public IFxPool<CardItemLootboxView> {};

}  // namespace tindrel
