#pragma once

#include <memory>
#include <string_view>

#include "platform/json/JsonRecord.h"

namespace tindrel {

// The body of a table's ReadJson. Only the table's own source includes this, so
// the reader of its field list is instantiated there once and every other user
// of the table calls the plain function.
template <json::JsonRecord Table>
std::shared_ptr<Table> ReadTable(std::string_view text) {
    auto table = std::make_shared<Table>();
    json::FromText(text, *table);
    return table;
}

}  // namespace tindrel
