#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/offers/ButtonListener.h"
#include "ui/shop/inapp/InAppCategoryControllers.h"
#include "ui/shop/inapp/InAppMembershipCategoryController.h"

namespace tindrel::testing {
namespace {

TEST(InAppTexts, RewardsGroupInThreesWithABlank) {
    const struct {
        int64_t Value;
        const char* Text;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1 000"}, {25000, "25 000"}, {1234567, "1 234 567"}, {-4500, "-4 500"}};
    for (const auto& c : cases) EXPECT_EQ(GroupedNumber(c.Value), c.Text) << c.Value;
}

TEST(InAppTexts, AnOldPriceIsRaisedByTheDiscountAndAFullDiscountShowsFree) {
    const struct {
        double Price;
        int32_t Discount;
        const char* Text;
    } cases[] = {{4.99, 50, "10 EUR"}, {9.99, 10, "12 EUR"}, {3.0, 25, "4 EUR"}, {1.0, 100, "Free"}, {1.0, 120, "Free"}};
    for (const auto& c : cases) {
        EXPECT_EQ(OfferOldPriceText(c.Price, c.Discount, "EUR", "Free"), c.Text) << c.Price << " at " << c.Discount;
    }
}

TEST(InAppTexts, AListenerRunsItsActionWithItsValueAndNothingWithoutOne) {
    std::vector<std::string> runs;
    ButtonListener<std::string> listener([&](const std::string& id) { runs.push_back(id); }, "product");
    listener.Invoke();
    listener.Invoke();
    EXPECT_EQ(runs, (std::vector<std::string>{"product", "product"}));
    ButtonListener<std::string> empty(nullptr, "product");
    EXPECT_NO_THROW(empty.Invoke());
}

TEST(InAppTexts, TheOfflineBonusIsTheValuePlusOneInPercentAHalfToTheEvenNumber) {
    const struct {
        double Value;
        int64_t Percent;
    } cases[] = {{0.5, 150}, {0.125, 112}, {0.135, 114}, {0.0, 100}, {0.2, 120}};
    for (const auto& c : cases) {
        EXPECT_EQ(InAppMembershipCategoryController::OfflineBonusPercent(BigDecimal(c.Value)), c.Percent) << c.Value;
    }
}

}  // namespace
}  // namespace tindrel::testing
