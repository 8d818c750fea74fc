#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>


#include "platform/core/Culture.h"
#include "platform/di/Inject.h"
#include "platform/engine/IApplication.h"
#include "platform/ui/scene/Color.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/collections/IFactory.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/collections/UiCollection.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"
#include "webapi/records/LeaderboardPlace.h"
#include "webapi/records/PreviousTournamentEntry.h"

namespace tindrel {

class AIconsDatabase;

namespace ranking {

// Longest score or reward text read as a number; a longer one is shown as "-".
constexpr std::size_t MaxNumberText = 256;

// A board number as the rows show it: the abbreviated text, or "-" (logged
// under `tag`) when the text is too long or not a decimal integer.
std::string NumberText(std::string_view text, std::string_view tag);

// The amount of a tournament reward: the unescaped text up to its first space.
std::string RewardText(std::string_view reward, std::string_view tag);

// Places 1 to 3 wear a medal; the others are written as numbers.
inline bool HasMedal(int32_t place) { return place >= 1 && place <= 3; }

// The place as text: "N0" with the given separators, "-" for no place.
std::string PlaceText(int32_t place, const core::Culture& culture);

// Thousands set apart by blanks: "1 234 567".
const core::Culture& SpaceGrouped();

// A rank place as text: "N0" grouped by blanks, "-" below 0 (a rank of 0 is shown).
std::string RankPlaceText(int32_t place);

// The medal icon of a place 1 to 3.
std::string MedalSprite(const AIconsDatabase& icons, int32_t place);

}  // namespace ranking

// One row of a ranking: place or medal, nickname and score, in the own or the
// standard style.
class LeaderboardItemView : public ScreenView {
public:
    static constexpr const char* MyBackground = "ui/row_own";
    static constexpr const char* StandardBackground = "ui/row";
    static constexpr ui::Color MyScoreColor = ui::Color::FromBytes(255, 214, 120);
    static constexpr ui::Color StandardScoreColor = ui::Color::FromBytes(233, 226, 210);
    static constexpr ui::Color MyTextColor = ui::Color::FromBytes(120, 60, 0);
    static constexpr ui::Color StandardTextColor = ui::Color::FromBytes(59, 47, 30);

    explicit LeaderboardItemView(std::shared_ptr<ui::Node> root);

    void SetItemView(const LeaderboardPlace& place, int32_t myPlace, const AIconsDatabase& icons,
                     const core::Culture& culture, const std::string& myNick);
    void SetItemStyle(bool myRow);
    void SetPlaceStyle(bool medal);
    void ResetMyPlace();

    ui::Image& Medal;
    const std::shared_ptr<LocalizedText> Place;
    ui::Image& Icon;
    const std::shared_ptr<LocalizedText> NickName;
    const std::shared_ptr<LocalizedText> Score;
    ui::Image& Background;
    ui::Image& ScoreBackground;
    bool IsMyStyle = false;
};

// A row of the tournament: a leaderboard row with the player's membership mark.
class ValtorLeaderboardItemView final : public LeaderboardItemView {
public:
    explicit ValtorLeaderboardItemView(std::shared_ptr<ui::Node> root);

    void SetMembershipIcon(const std::string& sprite);
    void SetActiveMembershipIcon(bool active);

    ui::Image& MembershipIcon;
};

// One place of the tournament's reward table.
class ValtorLeaderboardRewardInfoView final : public ScreenView {
public:
    explicit ValtorLeaderboardRewardInfoView(std::shared_ptr<ui::Node> root);

    const std::shared_ptr<LocalizedText> PlaceText;
    ui::Image& PlaceIcon;
    const std::shared_ptr<LocalizedText> ValtorRewardAmount;
    const std::shared_ptr<LocalizedText> ValtorRewardPercent;
    ui::Image& StatusRewardIcon;
    const std::shared_ptr<LocalizedText> StatusRewardAmount;
};

// One place of the previous tournament: what it spent and what it won.
class LastTournamentItemView final : public ScreenView {
public:
    explicit LastTournamentItemView(std::shared_ptr<ui::Node> root);

    void SetItemView(const PreviousTournamentEntry& entry, const AIconsDatabase& icons, const core::Culture& culture);
    void SetPlaceStyle(bool medal);

    ui::Image& Medal;
    const std::shared_ptr<LocalizedText> Place;
    ui::Image& Icon;
    const std::shared_ptr<LocalizedText> NickName;
    const std::shared_ptr<LocalizedText> ScoreSpend;
    const std::shared_ptr<LocalizedText> ScoreEarning;
};

using LeaderboardItemFactory = ItemViewFactory<LeaderboardItemView>;
using ValtorLeaderboardItemFactory = ItemViewFactory<ValtorLeaderboardItemView>;
using ValtorLeaderboardRewardInfoFactory = ItemViewFactory<ValtorLeaderboardRewardInfoView>;
using LastTournamentItemFactory = ItemViewFactory<LastTournamentItemView>;

class LeaderboardCollectionView final : public UiCollection<LeaderboardItemView> {
public:
    using UiCollection::UiCollection;
};

class ValtorLeaderboardCollectionView final : public UiCollection<ValtorLeaderboardItemView> {
public:
    using UiCollection::UiCollection;
};

class ValtorLeaderboardRewardInfoCollectionView final : public UiCollection<ValtorLeaderboardRewardInfoView> {
public:
    using UiCollection::UiCollection;
};

class LastTournamentItemCollection final : public UiCollection<LastTournamentItemView> {
public:
    using UiCollection::UiCollection;
};

// The score leaderboard: the list, the player's pinned row and cup number.
class LeaderboardView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<LeaderboardItemView>, engine::IApplication>;
    LeaderboardView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<LeaderboardItemView>> factory,
                    std::shared_ptr<engine::IApplication> application);

    ui::Button& Close;
    const std::shared_ptr<LocalizedText> CupPlace;
    ui::Node& MyLeaderboardPlace;
    LeaderboardCollectionView LeaderboardCollection;
};

// The tournament: ranking, reward table, pinned row, time left and refresh rate.
class ValtorLeaderboardView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<ValtorLeaderboardItemView>, IFactory<ValtorLeaderboardRewardInfoView>,
                            engine::IApplication>;
    ValtorLeaderboardView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<ValtorLeaderboardItemView>> rows,
                          std::shared_ptr<IFactory<ValtorLeaderboardRewardInfoView>> rewards,
                          std::shared_ptr<engine::IApplication> application);

    ui::Button& Close;
    ui::Button& LastTournamentButton;
    ui::Node& MyLeaderboardPlace;
    const std::shared_ptr<LocalizedText> TimeLeft;
    const std::shared_ptr<LocalizedText> RefreshTimeText;
    ValtorLeaderboardCollectionView ValtorLeaderboardCollection;
    ValtorLeaderboardRewardInfoCollectionView ValtorLeaderboardRewardInfoCollection;
};

// The previous tournament's final ranking.
class LastTournamentView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<LastTournamentItemView>, engine::IApplication>;
    LastTournamentView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<LastTournamentItemView>> factory,
                       std::shared_ptr<engine::IApplication> application);

    ui::Button& CloseButton;
    LastTournamentItemCollection Collection;
};

}  // namespace tindrel
