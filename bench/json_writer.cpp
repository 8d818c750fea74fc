// Writing and reading a save-sized record (about a hundred nested records per
// list) through the record field lists, each beside its anchor measured in the
// same run (paired batches, bench/support/Paired.h): a write of text beside the
// tree library's own dump of the same tree, a write of the tree beside the
// same tree built by hand, a read of text beside the library's own parse, a
// read of the tree beside the same tree read by hand; and reading an object of
// very many members, beside the library's own parse. The layer's cost is the
// ratio; allocations are counted at the allocator.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/support/Paired.h"
#include "platform/json/JsonRecord.h"

namespace {

using tindrel::json::Json;
namespace json = tindrel::json;

struct ItemUid {
    std::int64_t _value = -1;
    static constexpr auto JsonFields() { return json::Fields(json::Field("_value", &ItemUid::_value)); }
};

struct ItemState {
    ItemUid Uid;
    std::int32_t Type = 1;
    std::int32_t Id = 0;
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Uid", &ItemState::Uid), json::Field("Type", &ItemState::Type),
                            json::Field("Id", &ItemState::Id));
    }
};

struct UnitState : ItemState {
    bool IsBoosted = false;
    static constexpr auto JsonFields() {
        return json::Fields(json::Base<ItemState>(), json::Field("IsBoosted", &UnitState::IsBoosted));
    }
};

struct WorkingUnitState {
    ItemUid Uid;
    float Progress = 0.0f;
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Uid", &WorkingUnitState::Uid),
                            json::Field("Progress", &WorkingUnitState::Progress));
    }
};

struct HangarState {
    ItemUid Uid;
    static constexpr auto JsonFields() { return json::Fields(json::Field("Uid", &HangarState::Uid)); }
};

struct CurrencyState {
    std::int32_t Type = 0;
    std::string Value = "0";
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Type", &CurrencyState::Type), json::Field("Value", &CurrencyState::Value));
    }
};

struct Document {
    std::int32_t Version = 3;
    std::vector<UnitState> Units;
    std::vector<WorkingUnitState> WorkingUnits;
    std::vector<CurrencyState> Currencies;
    std::vector<HangarState> Hangars;
    std::int64_t Experience = 0;
    std::int32_t Level = 0;
    std::string TotalEarningSoftCurrency = "0";
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("__version", &Document::Version), json::Field("Units", &Document::Units),
                            json::Field("WorkingUnits", &Document::WorkingUnits),
                            json::Field("Currencies", &Document::Currencies),
                            json::Field("Hangars", &Document::Hangars),
                            json::Field("Experience", &Document::Experience), json::Field("Level", &Document::Level),
                            json::Field("TotalEarningSoftCurrency", &Document::TotalEarningSoftCurrency));
    }
};

Document MakeDocument() {
    Document document;
    for (int i = 0; i < 100; ++i) {
        UnitState unit;
        unit.Uid._value = i;
        unit.Id = 1 + i % 40;
        unit.IsBoosted = i % 7 == 0;
        document.Units.push_back(unit);
        HangarState hangar;
        hangar.Uid._value = i % 3 == 0 ? -1 : i;
        document.Hangars.push_back(hangar);
        if (i % 10 == 0) document.WorkingUnits.push_back({{i}, 0.1f * static_cast<float>(i % 10)});
    }
    document.Currencies = {{0, "123456789012345678901234567890"}, {1, "42"}, {3, "0"}};
    document.Experience = 9876543210;
    document.Level = 37;
    document.TotalEarningSoftCurrency = "98765432109876543210987654321";
    return document;
}

Json UidNode(std::int64_t value) {
    Json uid = Json::object();
    uid["_value"] = value;
    return uid;
}

// The same tree as ToJson(MakeDocument()), built directly on the library.
Json HandBuilt(const Document& document) {
    Json out = Json::object();
    out["__version"] = document.Version;
    Json& units = out["Units"] = Json::array();
    for (const UnitState& unit : document.Units) {
        Json item = Json::object();
        item["Uid"] = UidNode(unit.Uid._value);
        item["Type"] = unit.Type;
        item["Id"] = unit.Id;
        item["IsBoosted"] = unit.IsBoosted;
        units.push_back(std::move(item));
    }
    Json& working = out["WorkingUnits"] = Json::array();
    for (const WorkingUnitState& unit : document.WorkingUnits) {
        Json item = Json::object();
        item["Uid"] = UidNode(unit.Uid._value);
        item["Progress"] = unit.Progress;
        working.push_back(std::move(item));
    }
    Json& currencies = out["Currencies"] = Json::array();
    for (const CurrencyState& currency : document.Currencies) {
        Json item = Json::object();
        item["Type"] = currency.Type;
        item["Value"] = currency.Value;
        currencies.push_back(std::move(item));
    }
    Json& hangars = out["Hangars"] = Json::array();
    for (const HangarState& hangar : document.Hangars) {
        Json item = Json::object();
        item["Uid"] = UidNode(hangar.Uid._value);
        hangars.push_back(std::move(item));
    }
    out["Experience"] = document.Experience;
    out["Level"] = document.Level;
    out["TotalEarningSoftCurrency"] = document.TotalEarningSoftCurrency;
    return out;
}

// The same document read from the tree by hand.
ItemUid ReadUid(const Json& node) { return {node.at("_value").get<std::int64_t>()}; }

Document HandRead(const Json& tree) {
    Document document;
    document.Version = tree.at("__version").get<std::int32_t>();
    for (const Json& item : tree.at("Units")) {
        UnitState unit;
        unit.Uid = ReadUid(item.at("Uid"));
        unit.Type = item.at("Type").get<std::int32_t>();
        unit.Id = item.at("Id").get<std::int32_t>();
        unit.IsBoosted = item.at("IsBoosted").get<bool>();
        document.Units.push_back(unit);
    }
    for (const Json& item : tree.at("WorkingUnits"))
        document.WorkingUnits.push_back({ReadUid(item.at("Uid")), item.at("Progress").get<float>()});
    for (const Json& item : tree.at("Currencies"))
        document.Currencies.push_back({item.at("Type").get<std::int32_t>(), item.at("Value").get<std::string>()});
    for (const Json& item : tree.at("Hangars")) document.Hangars.push_back({ReadUid(item.at("Uid"))});
    document.Experience = tree.at("Experience").get<std::int64_t>();
    document.Level = tree.at("Level").get<std::int32_t>();
    document.TotalEarningSoftCurrency = tree.at("TotalEarningSoftCurrency").get<std::string>();
    return document;
}

void ReadText(const std::string& text) {
    Document document;
    json::FromText(text, document);
    benchmark::DoNotOptimize(document);
}

void BM_WriteRecordText(benchmark::State& state) {
    const Document document = MakeDocument();
    const Json tree = json::ToJson(document);
    tindrel::bench::RunPaired(
        state, [&] { benchmark::DoNotOptimize(json::ToText(document)); },
        [&] { benchmark::DoNotOptimize(json::Dump(tree)); }, 0.0, 1);
    state.counters["bytes"] = static_cast<double>(json::ToText(document).size());
}
BENCHMARK(BM_WriteRecordText)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_WriteRecordTree(benchmark::State& state) {
    const Document document = MakeDocument();
    tindrel::bench::RunPaired(
        state, [&] { benchmark::DoNotOptimize(json::ToJson(document)); },
        [&] { benchmark::DoNotOptimize(HandBuilt(document)); }, 0.0, 1);
}
BENCHMARK(BM_WriteRecordTree)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ReadRecordText(benchmark::State& state) {
    const std::string text = json::ToText(MakeDocument());
    tindrel::bench::RunPaired(
        state,
        [&] { ReadText(text); },
        [&] { benchmark::DoNotOptimize(json::Parse(text)); }, 0.0, 1);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadRecordText)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ReadRecordTree(benchmark::State& state) {
    const Json tree = json::ToJson(MakeDocument());
    tindrel::bench::RunPaired(
        state,
        [&] {
            Document document;
            json::FromJson(tree, document);
            benchmark::DoNotOptimize(document);
        },
        [&] { benchmark::DoNotOptimize(HandRead(tree)); }, 0.0, 1);
}
BENCHMARK(BM_ReadRecordTree)->UseManualTime()->Unit(benchmark::kMicrosecond);

// An object of `count` members no record lists, then one the record does.
std::string WideObject(std::int64_t count) {
    std::string text = "{";
    for (std::int64_t i = 0; i < count; ++i) text.append("\"m").append(std::to_string(i)).append("\":0,");
    return text.append("\"Level\":3}");
}

// Reading an object of many members: the time per member must stay flat as the
// count grows (the reported complexity is O(N)), beside the tree library's
// parse into its sorted (unordered-member) tree, which keeps no member order.
void BM_ReadWideObject(benchmark::State& state) {
    const std::string text = WideObject(state.range(0));
    tindrel::bench::RunPaired(
        state,
        [&] { ReadText(text); },
        [&] { benchmark::DoNotOptimize(nlohmann::json::parse(text)); }, 0.0, 1);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadWideObject)
    ->RangeMultiplier(4)
    ->Range(10'000, 160'000)
    ->UseManualTime()
    ->Complexity(benchmark::oN);

}  // namespace
