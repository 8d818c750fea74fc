/*
 * Turns leaderboard and tournament records into row texts, medals and colors, and binds the
 * widgets of the ranking screens. The helpers in the ranking namespace do the formatting and
 * replace unusable numbers with "-", so one bad record does not stop a list from being drawn. The
 * row views call them when filled with an entry, while the screen views bind their controls and
 * build their collections from injected factories.
 */
#include "ui/framework/rankings/RankingViews.h"

#include <exception>
#include <utility>

#include "foundation/content/settings/AIconsDatabase.h"
#include "foundation/numbers/BigIntegerText.h"
#include "foundation/numbers/SIUtils.h"
#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/PercentEncoding.h"

namespace tindrel {

namespace ranking {

// The length is tested before parsing, so an oversized text never reaches the big-integer parser:
// 256 characters are still read, 257 give "-". The warning logs only the length, not the text.
std::string NumberText(std::string_view text, std::string_view tag) {
    if (text.size() > MaxNumberText) {
        core::Log::Warning(std::string(tag), "A number of " + std::to_string(text.size()) + " characters is shown as -");
        return "-";
    }
    mpz_class value;
    if (!TryParseBigInteger(text, value)) {
        core::Log::Warning(std::string(tag), "A number that is not a decimal integer is shown as -");
        return "-";
    }
    return SIUtils::GetValueWithSuffix(value);
}

// Decodes first and cuts afterwards, because the separating space may itself be escaped:
// "1500%20X" becomes "1500 X" and the amount read is 1500. Text over 768 characters goes to
// NumberText undecoded, which rejects it for its length and logs it.
std::string RewardText(std::string_view reward, std::string_view tag) {
    // Escaping at most triples the length: a longer text cannot hold a bounded amount.
    if (reward.size() > MaxNumberText * 3) return NumberText(reward, tag);
    std::string plain;
    try {
        plain = core::PercentDecode(reward);
    } catch (const std::exception&) {
        core::Log::Warning(std::string(tag), "A reward that is not properly escaped is shown as -");
        return "-";
    }
    // Without a space, find returns npos and substr takes the whole text. The view into plain is
    // valid for the call, and NumberText returns a string of its own.
    const std::size_t space = plain.find(' ');
    return NumberText(std::string_view(plain).substr(0, space), tag);
}

std::string PlaceText(int32_t place, const core::Culture& culture) {
    return place < 1 ? "-" : core::FormatInt64(place, "N0", culture);
}

// Built once on first use and returned by reference, so callers may keep the reference. Only the
// group separator differs from a default Culture.
const core::Culture& SpaceGrouped() {
    static const core::Culture culture = [] {
        core::Culture grouped;
        grouped.GroupSeparator = " ";
        return grouped;
    }();
    return culture;
}

// Unlike PlaceText, which treats 0 as no place, this writes 0 as a number. 12345 comes out as "12
// 345".
std::string RankPlaceText(int32_t place) {
    return place < 0 ? "-" : core::FormatInt64(place, "N0", SpaceGrouped());
}

// Place 2 looks up "LeaderPlace2". The range is not checked here; the row views call HasMedal
// first.
std::string MedalSprite(const AIconsDatabase& icons, int32_t place) {
    return icons.Get("LeaderPlace" + std::to_string(place)).Name;
}

}  // namespace ranking

LeaderboardItemView::LeaderboardItemView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      Medal(Bind<ui::Image>("Medal")),
      Place(BindText("Place")),
      Icon(Bind<ui::Image>("Icon")),
      NickName(BindText("NickName")),
      Score(BindText("ScoreBackground/Score")),
      Background(Bind<ui::Image>("")),
      ScoreBackground(Bind<ui::Image>("ScoreBackground")) {}

// A row is the player's own when its place equals myPlace, and it then shows myNick in place of
// the nickname in the record. Place 3 gets the sprite "LeaderPlace3" and hides its number; place 4
// hides the medal and writes "4". Icon is not touched here and has to be set separately.
void LeaderboardItemView::SetItemView(const LeaderboardPlace& place, int32_t myPlace, const AIconsDatabase& icons,
                                      const core::Culture& culture, const std::string& myNick) {
    const bool mine = place.Place == myPlace;
    SetItemStyle(mine);
    const bool medal = ranking::HasMedal(place.Place);
    SetPlaceStyle(medal);
    if (medal) {
        Medal.Sprite = ranking::MedalSprite(icons, place.Place);
    } else {
        Place->SetText(ranking::PlaceText(place.Place, culture));
    }
    NickName->SetText(mine ? myNick : place.Nickname);
    Score->SetText(ranking::NumberText(place.Score, "LeaderboardItemView"));
}

// Recolors place and nickname but not the score text, whose background is tinted instead. Both
// branches assign every value, so a row can change from own to standard and back.
void LeaderboardItemView::SetItemStyle(bool myRow) {
    IsMyStyle = myRow;
    Background.Sprite = myRow ? MyBackground : StandardBackground;
    ScoreBackground.TintColor = myRow ? MyScoreColor : StandardScoreColor;
    const ui::Color text = myRow ? MyTextColor : StandardTextColor;
    if (ui::Text* widget = Place->Widget()) widget->TintColor = text;
    if (ui::Text* widget = NickName->Widget()) widget->TintColor = text;
}

// Medal and number exclude each other, so both nodes are switched on every call; otherwise a row
// refilled with another place could show the two together.
void LeaderboardItemView::SetPlaceStyle(bool medal) {
    if (ui::Text* widget = Place->Widget()) widget->GetNode().SetActive(!medal);
    Medal.GetNode().SetActive(medal);
}

// The state of the player's row when there is no place to show. The medal has to be switched off,
// or one left from an earlier place would stay and the "-" would remain hidden.
void LeaderboardItemView::ResetMyPlace() {
    Place->SetText("-");
    Score->SetText("-");
    NickName->SetText("");
    SetPlaceStyle(false);
    SetItemStyle(true);
}

ValtorLeaderboardItemView::ValtorLeaderboardItemView(std::shared_ptr<ui::Node> root)
    : LeaderboardItemView(std::move(root)), MembershipIcon(Bind<ui::Image>("MembershipIcon")) {}

// Only swaps the picture; whether the mark is visible is decided by SetActiveMembershipIcon.
void ValtorLeaderboardItemView::SetMembershipIcon(const std::string& sprite) { MembershipIcon.Sprite = sprite; }

void ValtorLeaderboardItemView::SetActiveMembershipIcon(bool active) { MembershipIcon.GetNode().SetActive(active); }

ValtorLeaderboardRewardInfoView::ValtorLeaderboardRewardInfoView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      PlaceText(BindText("PlaceText")),
      PlaceIcon(Bind<ui::Image>("PlaceIcon")),
      ValtorRewardAmount(BindText("ValtorRewardAmount")),
      ValtorRewardPercent(BindText("ValtorRewardPercent")),
      StatusRewardIcon(Bind<ui::Image>("StatusRewardIcon")),
      StatusRewardAmount(BindText("StatusRewardAmount")) {}

LastTournamentItemView::LastTournamentItemView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      Medal(Bind<ui::Image>("Medal")),
      Place(BindText("Place")),
      Icon(Bind<ui::Image>("Icon")),
      NickName(BindText("NickName")),
      ScoreSpend(BindText("ScoreSpend")),
      ScoreEarning(BindText("ScoreEarning")) {}

// The score goes straight to the suffix formatter, while the reward arrives as escaped text and
// takes the checked path through RewardText. There is no own-row style here.
void LastTournamentItemView::SetItemView(const PreviousTournamentEntry& entry, const AIconsDatabase& icons,
                                         const core::Culture& culture) {
    const bool medal = ranking::HasMedal(entry.Place);
    SetPlaceStyle(medal);
    if (medal) {
        Medal.Sprite = ranking::MedalSprite(icons, entry.Place);
    } else {
        Place->SetText(ranking::PlaceText(entry.Place, culture));
    }
    NickName->SetText(entry.Nickname);
    ScoreSpend->SetText(SIUtils::GetValueWithSuffix(entry.Score));
    ScoreEarning->SetText(ranking::RewardText(entry.Reward, "LastTournamentItemView"));
}

void LastTournamentItemView::SetPlaceStyle(bool medal) {
    if (ui::Text* widget = Place->Widget()) widget->GetNode().SetActive(!medal);
    Medal.GetNode().SetActive(medal);
}

LeaderboardView::LeaderboardView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<LeaderboardItemView>> factory,
                                 std::shared_ptr<engine::IApplication> application)
    : ScreenView(std::move(root)),
      Close(Bind<ui::Button>("Panel/Close")),
      CupPlace(BindText("Panel/Cup/CupPlace")),
      MyLeaderboardPlace(BindNode("Panel/MyLeaderboardPlace")),
      LeaderboardCollection(Binder().HandleAt("Panel/List/Viewport/Content"), std::move(factory),
                            std::move(application)) {}

// The application pointer is copied into both collections; moving it into the first would leave
// the second with null. Each factory has one user and is moved.
ValtorLeaderboardView::ValtorLeaderboardView(std::shared_ptr<ui::Node> root,
                                             std::shared_ptr<IFactory<ValtorLeaderboardItemView>> rows,
                                             std::shared_ptr<IFactory<ValtorLeaderboardRewardInfoView>> rewards,
                                             std::shared_ptr<engine::IApplication> application)
    : ScreenView(std::move(root)),
      Close(Bind<ui::Button>("Panel/Close")),
      LastTournamentButton(Bind<ui::Button>("Panel/LastTournamentButton")),
      MyLeaderboardPlace(BindNode("Panel/MyLeaderboardPlace")),
      TimeLeft(BindText("Panel/TimeLeft")),
      RefreshTimeText(BindText("Panel/RefreshTimeText")),
      ValtorLeaderboardCollection(Binder().HandleAt("Panel/List/Viewport/Content"), std::move(rows), application),
      ValtorLeaderboardRewardInfoCollection(Binder().HandleAt("Panel/Rewards/Viewport/Content"), std::move(rewards),
                                            application) {}

LastTournamentView::LastTournamentView(std::shared_ptr<ui::Node> root,
                                       std::shared_ptr<IFactory<LastTournamentItemView>> factory,
                                       std::shared_ptr<engine::IApplication> application)
    : ScreenView(std::move(root)),
      CloseButton(Bind<ui::Button>("Panel/CloseButton")),
      Collection(Binder().HandleAt("Panel/List/Viewport/Content"), std::move(factory), std::move(application)) {}

}  // namespace tindrel
