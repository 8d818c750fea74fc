/*
 * Compares Evaluate from Ease.h with numbers worked out outside it. A table fixes chosen points of
 * single curves, a sweep over EaseNames checks both ends and the clamping of time, and the last
 * test ties Unset to the default ease. The tests share nothing but the constant table, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include "platform/ui/tween/Ease.h"

namespace tindrel::ui {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    // Not limited to 0..1, as back and elastic overshoot. InOutCubic at 0.75, for example, is 1 -
    // (2 - 1.5)^3 / 2 = 0.9375.
    float expected;
};

// Half-way values of each family; back, elastic and bounce are worked out by hand
// from their formulas (overshoot 1.70158, elastic period 0.3).
const EaseCase HalfWay[] = {
    {Ease::Linear, 0.5f, 0.5f},
    {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InSine, 0.5f, 0.29289322f},  {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InBounce, 0.5f, 0.234375f},  {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.5f, 0.5f},
    {Ease::OutBounce, 0.9f, 0.988125f},
};

TEST(EaseTest, EachFamilyGivesItsValueAtChosenTimes) {
    for (const auto& c : HalfWay) {
        SCOPED_TRACE(std::string(ToString(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (size_t i = 0; i < EaseNames.size(); ++i) {
        // The index doubles as the enum value, so EaseNames and Ease have to keep the same order,
        // counted from 0 without gaps.
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(ToString(ease)));
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(ease, -3.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(ease, 7.0f), 1.0f, 1e-6f);
    }
}

TEST(EaseTest, UnsetIsTheDefaultOutQuad) {
    EXPECT_EQ(DefaultTweenEase, Ease::OutQuad);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Unset, 0.3f), Evaluate(Ease::OutQuad, 0.3f));
}

}  // namespace
}  // namespace tindrel::ui
