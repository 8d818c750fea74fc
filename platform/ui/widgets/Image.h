#pragma once

#include <string>

#include "platform/ui/widgets/Graphic.h"

namespace tindrel::ui {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// A sprite drawn over the node's rect, tinted by its colour. A filled image
// shows the FillAmount share of it, growing from FillOrigin (0: left or bottom
// for the straight methods; for the radial ones the quarter counted
// counter-clockwise from the bottom-left), clockwise or not.
class Image final : public Graphic {
public:
    static constexpr ComponentKind KindOf = ComponentKind::Image;
    Image() : Graphic(KindOf) {}

    // A name in the sprite catalogue; empty draws a plain rect of the colour.
    std::string Sprite;
    ImageType Type = ImageType::Simple;
    FillMethod Method = FillMethod::Horizontal;
    int FillOrigin = 0;
    bool FillClockwise = true;

    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1; a value that is not a number empties the image.
    void SetFillAmount(float amount);

private:
    float _fillAmount = 1.0f;
};

}  // namespace tindrel::ui
