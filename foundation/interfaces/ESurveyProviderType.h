#pragma once

#include <string>

namespace tindrel {

// The survey offer-wall providers the game knows.
enum class ESurveyProviderType { OfferToro = 0, TheoremReach = 1, Pollfish = 2 };

// The type's name ("TheoremReach"); its number for a value outside the enumeration.
inline std::string ToString(ESurveyProviderType type) {
    switch (type) {
        case ESurveyProviderType::OfferToro: return "OfferToro";
        case ESurveyProviderType::TheoremReach: return "TheoremReach";
        case ESurveyProviderType::Pollfish: return "Pollfish";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace tindrel
