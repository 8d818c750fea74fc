/*
 * Owns the content rows and has no setter, so they stay as read from JSON. Getters of a single row
 * return a reference into the table, valid while the object lives; the list getters return copies
 * that the caller may change without touching the table.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/content/economy/IGameContentDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The unlockable-content table, read from its JSON.
class GameContentDatabase final : public IGameContentDatabase {
public:
    static constexpr std::string_view TableName = "game_content_config";
    static std::shared_ptr<GameContentDatabase> ReadJson(std::string_view text);

    // Copies the whole table on each call, so code that needs it repeatedly should fetch it once.
    std::vector<GameContentVo> Contents() const override { return _contents; }
    bool HasWithUnitLevel(int32_t level) const override;
    bool HasWithProfileLevel(int32_t level) const override;
    const GameContentVo& GetGameContentByUnitLevel(int32_t level) const override;
    std::vector<GameContentVo> GetGameContentsByUnitLevel(int32_t level) const override;
    std::vector<GameContentVo> GetGameContentsByProfileLevel(int32_t level) const override;
    bool Contains(GameContentType type) const override;
    const GameContentVo& GetGameContent(GameContentType type) const override;
    GameContentType GetContentKeyByUnitLevel(int32_t level) const override;
    int32_t GetContentUnitLevel(GameContentType type) const override;
    int32_t GetContentProfileLevel(GameContentType type) const override;

    static constexpr auto JsonFields() { return json::Fields(json::Field("_contents", &GameContentDatabase::_contents)); }

private:
    // The search behind the by-type getters; missText must not be null, since it is appended to a
    // std::string.
    const GameContentVo& ByKey(GameContentType type, const char* missText) const;

    std::vector<GameContentVo> _contents;
};

}  // namespace tindrel
