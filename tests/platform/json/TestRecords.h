#pragma once

#include <charconv>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

// Small records shaped like the saved states and replies the game writes.
namespace tindrel::testing {

enum class EItemType { Unit = 1, Box = 2 };
enum class EBoxType : std::uint8_t { Simple = 0, Store = 1, Gold = 2 };

}  // namespace tindrel::testing

template <>
struct tindrel::json::EnumRange<tindrel::testing::EItemType> {
    static constexpr testing::EItemType First = testing::EItemType::Unit;
    static constexpr testing::EItemType Last = testing::EItemType::Box;
};

template <>
struct tindrel::json::EnumRange<tindrel::testing::EBoxType> {
    static constexpr testing::EBoxType First = testing::EBoxType::Simple;
    static constexpr testing::EBoxType Last = testing::EBoxType::Gold;
};

namespace tindrel::testing {

// An identifier written as a nested object, the way item ids are saved.
struct ItemId {
    std::int64_t _value = -1;

    static constexpr auto JsonFields() { return json::Fields(json::Field("_value", &ItemId::_value)); }
    bool operator==(const ItemId&) const = default;
};

struct ItemState {
    ItemId Uid;
    EItemType Type = EItemType::Unit;
    std::int32_t Id = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Uid", &ItemState::Uid), json::Field("Type", &ItemState::Type),
                            json::Field("Id", &ItemState::Id));
    }
    bool operator==(const ItemState&) const = default;
};

struct UnitState : ItemState {
    bool IsBoosted = false;
    std::int32_t Level = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<ItemState>(), json::Field("IsBoosted", &UnitState::IsBoosted),
                            json::Field("Level", &UnitState::Level));
    }
    bool operator==(const UnitState&) const = default;
};

struct BoxState : ItemState {
    EBoxType TypeBox = EBoxType::Simple;

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<ItemState>(), json::Field("TypeBox", &BoxState::TypeBox));
    }
    bool operator==(const BoxState&) const = default;
};

// An arbitrary-size amount stands in for the big integers of higher layers:
// it has no fields of its own and travels as decimal text through a codec.
struct Amount {
    std::int64_t Value = 0;
    bool operator==(const Amount&) const = default;
};

}  // namespace tindrel::testing

namespace tindrel::json {

template <>
struct Codec<testing::Amount> {
    static Json Write(const testing::Amount& amount) { return std::to_string(amount.Value); }

    static void Read(const Json& node, testing::Amount& amount, ReadContext& context) {
        if (!node.is_string()) context.FailKind("a decimal text", node);
        const std::string& text = node.get_ref<const std::string&>();
        std::int64_t value = 0;
        auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size()) context.Fail("not a decimal amount");
        amount.Value = value;
    }
};

}  // namespace tindrel::json

namespace tindrel::testing {

struct CurrencyState {
    std::int32_t Type = 0;
    Amount Value;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Type", &CurrencyState::Type), json::Field("Value", &CurrencyState::Value));
    }
    bool operator==(const CurrencyState&) const = default;
};

// A document in the shape of the player save: lists of nested records, a
// list of a custom-codec type, 64-bit and float members, an optional member.
struct ProfileDocument {
    std::int32_t Version = 0;  // written as "__version"
    std::vector<UnitState> Units;
    std::list<BoxState> Boxs;
    std::vector<CurrencyState> Currencies;
    std::vector<std::string> Names;
    std::int64_t Experience = 0;
    float Progress = 0.0f;
    std::optional<std::int32_t> ReferrerCode;
    Amount TotalEarning;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("__version", &ProfileDocument::Version),
                            json::Field("Units", &ProfileDocument::Units), json::Field("Boxs", &ProfileDocument::Boxs),
                            json::Field("Currencies", &ProfileDocument::Currencies),
                            json::Field("Names", &ProfileDocument::Names),
                            json::Field("Experience", &ProfileDocument::Experience),
                            json::Field("Progress", &ProfileDocument::Progress),
                            json::Field("ReferrerCode", &ProfileDocument::ReferrerCode),
                            json::Field("TotalEarning", &ProfileDocument::TotalEarning));
    }
    bool operator==(const ProfileDocument&) const = default;
};

}  // namespace tindrel::testing
