/*
 * Keeps one bonus row's text in step with its parameter. Set writes the first texts and stores the
 * formatter; once linked, a change of the add or the multiplier leads to Refresh, which formats
 * the whole entity anew.
 */
#include "ui/framework/cards/ActiveBonusesViews.h"

#include <exception>
#include <utility>

#include "platform/core/Log.h"
#include "ui/framework/cards/IParameterPercentageTextFormatter.h"

namespace tindrel {

ActiveBonusItemView::ActiveBonusItemView(std::shared_ptr<ui::Node> root,
                                         std::shared_ptr<engine::IApplication> application)
    : ScreenView(root),
      LinkableViewOf<ParameterEntity>(root, std::move(application)),
      Icon(Bind<ui::Image>("Icon")),
      Title(BindText("Title")),
      Value(BindText("Value")) {}

void ActiveBonusItemView::Set(std::shared_ptr<IParameterPercentageTextFormatter> formatter, const std::string& icon,
                              const std::string& title, const std::string& value) {
    _formatter = std::move(formatter);
    Icon.Sprite = icon;
    Title->SetText(title);
    Value->SetText(value);
}

void ActiveBonusItemView::Listen(ParameterEntity& entity) {
    entity.AddAddListener(static_cast<IAddListener*>(this));
    entity.AddMultiplierListener(static_cast<IMultiplierListener*>(this));
}

// Mirrors Listen: a listener added there has to be removed here too.
void ActiveBonusItemView::Unlisten(ParameterEntity& entity) {
    entity.RemoveAddListener(static_cast<IAddListener*>(this));
    entity.RemoveMultiplierListener(static_cast<IMultiplierListener*>(this));
}

// The new value is ignored, as the formatter reads the entity itself.
void ActiveBonusItemView::OnAdd(ParameterEntity& entity, const BigDecimal&) { Refresh(entity); }
void ActiveBonusItemView::OnMultiplier(ParameterEntity& entity, const BigDecimal&) { Refresh(entity); }

void ActiveBonusItemView::Refresh(ParameterEntity& entity) {
    // Before Set there is no formatter, and the text stays as it is.
    if (!_formatter) return;
    try {
        // If formatting throws, the row keeps its former text and the caller carries on.
        Value->SetText(_formatter->Format(entity));
    } catch (const std::exception& error) {
        // The parameter rules change the entity in the middle of their own work.
        core::Log::Error("ActiveBonusItemView", std::string("The bonus text was not written: ") + error.what());
    }
}

}  // namespace tindrel
