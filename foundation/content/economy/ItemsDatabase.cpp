/*
 * Answers look-ups over the unit models by scanning the rows from the front, so no index has to be
 * kept in step with them. The single-row look-ups share one helper and turn its null into a
 * content miss, so their callers never get a null pointer. Each result shares ownership of its
 * row.
 */
#include "foundation/content/economy/ItemsDatabase.h"

#include <algorithm>

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"
#include "foundation/content/TableChecks.h"

namespace tindrel {

namespace {

// Each row is dereferenced without a check, which holds because the codec builds every pointer
// with make_shared. With duplicates the earliest row wins.
template <class Predicate>
std::shared_ptr<const ItemVo> First(const ItemsDatabase::Models& rows, Predicate predicate) {
    for (const auto& row : rows) {
        if (predicate(*row)) return row;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const ItemVo> ItemsDatabase::Get(int32_t id) const {
    auto row = First(_array.Rows, [&](const ItemVo& r) { return r.Id == id; });
    if (!row) ThrowContentMiss("[ItemsDatabase] Model not found id: " + std::to_string(id));
    return row;
}

std::shared_ptr<const ItemVo> ItemsDatabase::GetByName(const std::string& name) const {
    auto row = First(_array.Rows, [&](const ItemVo& r) { return r.Name == name; });
    if (!row) ThrowContentMiss("[ItemsDatabase] Model not found name: " + name);
    return row;
}

std::shared_ptr<const ItemVo> ItemsDatabase::GetByLevel(int32_t level) const {
    auto row = First(_array.Rows, [&](const ItemVo& r) { return r.Level == level; });
    if (!row) ThrowContentMiss("[ItemsDatabase] Model not found level: " + std::to_string(level));
    return row;
}

ItemsDatabase::Models ItemsDatabase::GetByLowerLevel(int32_t from) const {
    Models found;
    for (const auto& row : _array.Rows) {
        // The bound is inclusive: of levels 1, 2 and 3, a from of 2 keeps 2 and 3.
        if (row->Level >= from) found.push_back(row);
    }
    return found;
}

int32_t ItemsDatabase::GetMaxLevel() const {
    if (_array.Rows.empty()) ThrowEmptyTable("ItemsDatabase");
    // Starting from a real row, not from 0, keeps the result a level of the table; rows need no
    // order, so 3, 7, 5 gives 7.
    int32_t maximum = _array.Rows.front()->Level;
    for (const auto& row : _array.Rows) maximum = std::max(maximum, row->Level);
    return maximum;
}

std::shared_ptr<ItemsDatabase> ItemsDatabase::ReadJson(std::string_view text) {
    auto table = ReadTable<ItemsDatabase>(text);
    // GetMaxLevel needs a model to take the level of.
    TableChecks("ItemsDatabase", TableName, "_array").HasRows(table->_array.Rows.size());
    return table;
}

}  // namespace tindrel
