#pragma once

#include <string>
#include <string_view>

#include "economy/quests/ILocalizationProvider.h"

namespace tindrel::testing {

// Every text is its key, so a notice shows which keys it was made of.
class KeyTexts final : public ILocalizationProvider {
public:
    std::string Find(std::string_view key) override { return std::string(key); }
};

}  // namespace tindrel::testing
