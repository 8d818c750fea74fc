#pragma once

#include <array>
#include <string_view>

namespace tindrel::ui {

// Easing curves: each maps the linear progress of one pass, 0..1, to the eased
// progress, 0 at the start and 1 at the end (back and elastic overshoot in
// between). Numbered as the tween system numbers them; Unset stands for "the
// default", which is OutQuad for a tween and Linear for a sequence.
enum class Ease {
    Unset = 0,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease DefaultTweenEase = Ease::OutQuad;

inline constexpr std::array<std::string_view, 32> EaseNames{
    "Unset",
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
};
static_assert(EaseNames.size() == static_cast<size_t>(Ease::InOutBounce) + 1);

std::string_view ToString(Ease ease);

// The eased progress at linear progress `t` (clamped to 0..1). `overshoot` is the
// back curves' reach (1.70158 gives the customary 10 %); `amplitude` and `period`
// shape the elastic curves (a period of 0 means 0.3, an amplitude below 1 means 1).
// Unset evaluates as DefaultTweenEase.
float Evaluate(Ease ease, float t, float overshoot = 1.70158f, float amplitude = 1.0f, float period = 0.0f);

}  // namespace tindrel::ui
