#pragma once

#include <string>

#include "platform/ui/widgets/Alignment.h"
#include "platform/ui/widgets/Graphic.h"

namespace tindrel::ui {

// How a text's localization key is used: a static text shows the key's
// translation; a dynamic one is written by its view as a localization pattern
// that the localization layer translates.
enum class TextLocalization { None = 0, Static = 1, Dynamic = 2 };

// A line or block of text in the node's rect, wrapped to its width when drawn.
class Text final : public Graphic {
public:
    static constexpr ComponentKind KindOf = ComponentKind::Text;
    Text() : Graphic(KindOf) {
        TintColor = Color::Black();
        RaycastTarget = false;
    }

    std::string Value;
    // A name in the font catalogue.
    std::string Font;
    int FontSize = 24;
    Alignment Align = Alignment::MiddleCenter;
    std::string LocalizationKey;
    TextLocalization Localization = TextLocalization::None;

    bool IsDynamic() const { return Localization == TextLocalization::Dynamic; }
};

}  // namespace tindrel::ui
