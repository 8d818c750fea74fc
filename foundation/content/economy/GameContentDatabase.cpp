/*
 * Searches the unlockable content by unit level, by profile level or by content type, scanning the
 * rows on each call. The Has and Contains methods answer with a bool, while the getters fail when
 * nothing matches, so a caller unsure of a level or type asks the former first. Several rows may
 * share a level: the single-row getter takes the first in table order and the plural ones collect
 * every match.
 */
#include "foundation/content/economy/GameContentDatabase.h"

#include <string>

#include "foundation/content/ContentErrors.h"
#include "foundation/content/EnumNames.h"
#include "foundation/content/ReadTable.h"

namespace tindrel {

namespace {

// Never returns, which is why callers go on to use their row without an else. Unit and profile
// lookups share the text, so the message does not tell which of the two was searched.
[[noreturn]] void MissLevel(int32_t level) {
    ThrowContentMiss("[GameContentDatabase] Model not found level: " + std::to_string(level));
}

}  // namespace

bool GameContentDatabase::HasWithUnitLevel(int32_t level) const {
    return FindFirst(_contents, [&](const GameContentVo& r) { return r.UnitLevel == level; }) != nullptr;
}

bool GameContentDatabase::HasWithProfileLevel(int32_t level) const {
    return FindFirst(_contents, [&](const GameContentVo& r) { return r.ProfileLevel == level; }) != nullptr;
}

const GameContentVo& GameContentDatabase::GetGameContentByUnitLevel(int32_t level) const {
    const GameContentVo* row = FindFirst(_contents, [&](const GameContentVo& r) { return r.UnitLevel == level; });
    if (row == nullptr) MissLevel(level);
    return *row;
}

std::vector<GameContentVo> GameContentDatabase::GetGameContentsByUnitLevel(int32_t level) const {
    std::vector<GameContentVo> rows;
    for (const GameContentVo& row : _contents) {
        if (row.UnitLevel == level) rows.push_back(row);
    }
    if (rows.empty()) MissLevel(level);
    return rows;
}

std::vector<GameContentVo> GameContentDatabase::GetGameContentsByProfileLevel(int32_t level) const {
    std::vector<GameContentVo> rows;
    for (const GameContentVo& row : _contents) {
        if (row.ProfileLevel == level) rows.push_back(row);
    }
    if (rows.empty()) MissLevel(level);
    return rows;
}

bool GameContentDatabase::Contains(GameContentType type) const {
    return FindFirst(_contents, [&](const GameContentVo& r) { return r.Key == type; }) != nullptr;
}

// missText completes the message, so the same miss reads as "type: " or "key: " depending on the
// caller.
const GameContentVo& GameContentDatabase::ByKey(GameContentType type, const char* missText) const {
    const GameContentVo* row = FindFirst(_contents, [&](const GameContentVo& r) { return r.Key == type; });
    if (row == nullptr) ThrowContentMiss(std::string("[GameContentDatabase] Model not found ") + missText + NameOf(type));
    return *row;
}

const GameContentVo& GameContentDatabase::GetGameContent(GameContentType type) const { return ByKey(type, "type: "); }

// With two rows at level 4 this gives the key of the first; GetGameContentsByUnitLevel returns
// both.
GameContentType GameContentDatabase::GetContentKeyByUnitLevel(int32_t level) const {
    return GetGameContentByUnitLevel(level).Key;
}

int32_t GameContentDatabase::GetContentUnitLevel(GameContentType type) const { return ByKey(type, "key: ").UnitLevel; }

int32_t GameContentDatabase::GetContentProfileLevel(GameContentType type) const {
    return ByKey(type, "key: ").ProfileLevel;
}

std::shared_ptr<GameContentDatabase> GameContentDatabase::ReadJson(std::string_view text) {
    return ReadTable<GameContentDatabase>(text);
}

}  // namespace tindrel
