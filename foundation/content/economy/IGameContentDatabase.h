#pragma once

#include <cstdint>
#include <vector>

#include "foundation/settings/GameContentType.h"
#include "foundation/settings/GameContentVo.h"

namespace tindrel {

// Content that unlocks at a unit level or a player level.
class IGameContentDatabase {
public:
    virtual ~IGameContentDatabase() = default;

    // A new list of every row.
    virtual std::vector<GameContentVo> Contents() const = 0;
    virtual bool HasWithUnitLevel(int32_t level) const = 0;
    virtual bool HasWithProfileLevel(int32_t level) const = 0;
    virtual const GameContentVo& GetGameContentByUnitLevel(int32_t level) const = 0;
    // Every row of the level; a level without rows fails rather than giving none.
    virtual std::vector<GameContentVo> GetGameContentsByUnitLevel(int32_t level) const = 0;
    virtual std::vector<GameContentVo> GetGameContentsByProfileLevel(int32_t level) const = 0;
    virtual bool Contains(GameContentType type) const = 0;
    virtual const GameContentVo& GetGameContent(GameContentType type) const = 0;
    virtual GameContentType GetContentKeyByUnitLevel(int32_t level) const = 0;
    virtual int32_t GetContentUnitLevel(GameContentType type) const = 0;
    virtual int32_t GetContentProfileLevel(GameContentType type) const = 0;
};

}  // namespace tindrel
