/*
 * Checks that a float reaches JSON as a short decimal that still reads back to the same float.
 * Rates carries the values through ToJson, ToText and FromText. ShortestDouble is called directly
 * for NaN and infinity, which JSON numbers cannot express.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "platform/json/FloatText.h"
#include "platform/json/JsonRecord.h"

namespace tindrel::json {
namespace {

struct Rates {
    float Value = 0.0f;
    double Exact = 0.0;
    std::vector<float> Percentages;
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Value", &Rates::Value), json::Field("Exact", &Rates::Exact),
                            json::Field("Percentages", &Rates::Percentages));
    }
};

TEST(FloatTextTest, FloatsAreWrittenInTheirShortestForm) {
    struct Case {
        float Value;
        const char* Text;
    };
    // 16777217 is 2^24 + 1, which a float cannot hold, so the literal is already 16777216 before
    // anything is written.
    const Case cases[] = {
        {0.1f, "0.1"},          {1.0f / 3.0f, "0.33333334"}, {-2.5f, "-2.5"},       {100.0f, "100.0"},
        {16777217.0f, "16777216.0"}, {1e-45f, "1e-45"},     {FLT_MAX, "3.4028235e+38"}, {0.0f, "0.0"},
    };
    for (const Case& c : cases) {
        Rates rates;
        rates.Value = c.Value;
        EXPECT_EQ(ToJson(rates)["Value"].dump(), c.Text) << c.Value;
    }
}

TEST(FloatTextTest, ListsOfFloatsAndDoublesKeepTheirOwnPrecision) {
    Rates rates;
    // Widened plainly to double, 0.3f would print as 0.30000001192092896, while this 0.1 must keep
    // full double precision.
    rates.Exact = 0.1;
    rates.Percentages = {0.3f, 0.7f};

    EXPECT_EQ(ToText(rates), R"({"Value":0.0,"Exact":0.1,"Percentages":[0.3,0.7]})");
}

TEST(FloatTextTest, WrittenFloatsReadBackBitForBit) {
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::uint32_t> bits;
    int checked = 0;
    while (checked < 20000) {
        std::uint32_t pattern = bits(random);
        float value;
        std::memcpy(&value, &pattern, sizeof(value));
        // NaN and infinity patterns are skipped without being counted, so 20000 finite values are
        // really tested.
        if (!std::isfinite(value)) continue;
        ++checked;

        Rates rates;
        rates.Value = value;
        Rates restored;
        FromText(ToText(rates), restored);
        // Comparing bytes tells -0.0 from 0.0, which == treats as equal.
        ASSERT_EQ(std::memcmp(&restored.Value, &value, sizeof(value)), 0) << pattern;
    }
}

TEST(FloatTextTest, NonFiniteValuesPassThrough) {
    EXPECT_TRUE(std::isnan(ShortestDouble(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(ShortestDouble(-std::numeric_limits<float>::infinity()), -std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace tindrel::json
