/*
 * Binds each card-related window to the controllers it runs and to the name it is known by. The
 * classes add no behaviour of their own: construction is inherited from WindowOf, and the template
 * arguments choose the controllers.
 */
#pragma once

#include <string>

#include "ui/framework/screens/AllCurrenciesScoreController.h"
#include "ui/framework/windows/Window.h"
#include "ui/gameplay/cards/ActiveBonusesController.h"
#include "ui/gameplay/cards/CardInfoController.h"
#include "ui/gameplay/cards/CardLevelUpController.h"
#include "ui/gameplay/cards/CardsListController.h"
#include "ui/gameplay/cards/CoachSelectionController.h"
#include "ui/gameplay/tutorial/TutorialViewController.h"

namespace tindrel {

// The windows of the cards, the coaches and the active bonuses.

class ActiveBonusesWindow final : public WindowOf<ActiveBonusesController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "ActiveBonusesWindow"; }
};

class CardInfoWindow final : public WindowOf<CardInfoController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "CardInfoWindow"; }
};

// Unlike the card info window it is not marked as IPopUp, and neither is the cards list.
class CardLevelUpWindow final : public WindowOf<CardLevelUpController> {
public:
    using WindowOf::WindowOf;
    // The name differs from the class name, so code that opens the window by name has to use this
    // exact text.
    std::string Name() const override { return "CardLevelUp"; }
};

class CardsListWindow final : public WindowOf<CardsListController, AllCurrenciesScoreController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "CardsList"; }
};

class CoachSelectionWindow final : public WindowOf<CoachSelectionController, TutorialViewController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "CoachSelection"; }
};

}  // namespace tindrel
