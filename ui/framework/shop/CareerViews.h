/*
 * Gives window code typed access to the widgets of the profile, referral and sharing screens. Each
 * view hands its root node to ScreenView, then looks up its widgets by path once, in the
 * constructor, and exposes them as public members. Apart from two small visibility helpers the
 * views hold no behaviour: click handling, texts and tab switching are left to the code that uses
 * them. List screens also own collections, which receive a content node, a row factory and the
 * application.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/settings/SocialNetworkType.h"
#include "platform/di/Inject.h"
#include "platform/engine/IApplication.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Toggle.h"
#include "ui/framework/collections/IFactory.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/collections/UiCollection.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"
#include "ui/framework/windows/ShareButton.h"

namespace tindrel {

// The player's profile pop-up: stats, glory, profile and settings tabs, and the nickname panel over them.
class CareerView final : public ScreenView {
public:
    // The paths must match the scene's node names, so renaming or moving a node means changing its
    // path here. Members initialise in declaration order, whatever the order of this list, so keep
    // the two alike. The root is moved into the base first; the lookups go through the base and
    // must not use the emptied parameter.
    explicit CareerView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Close(Bind<ui::Button>("Panel/Close")),
          Settings(Bind<ui::Toggle>("Panel/Tabs/Settings")),
          Glory(Bind<ui::Toggle>("Panel/Tabs/Glory")),
          Stats(Bind<ui::Toggle>("Panel/Tabs/Stats")),
          Profile(Bind<ui::Toggle>("Panel/Tabs/Profile")),
          ProfileTab(BindNode("Panel/ProfileTab")),
          PlayerId(BindText("Panel/ProfileTab/PlayerId")),
          CopyId(Bind<ui::Button>("Panel/ProfileTab/CopyId")),
          Version(BindText("Panel/ProfileTab/Version")),
          PrivacyPolicy(Bind<ui::Button>("Panel/ProfileTab/PrivacyPolicy")),
          LoginContainer(BindNode("Panel/ProfileTab/LoginContainer")),
          Login(Bind<ui::Button>("Panel/ProfileTab/LoginContainer/Login")),
          LoginSite(Bind<ui::Button>("Panel/ProfileTab/LoginContainer/LoginSite")),
          LoginTelegram(Bind<ui::Button>("Panel/ProfileTab/LoginContainer/LoginTelegram")),
          UrlContainer(BindNode("Panel/ProfileTab/UrlContainer")),
          UrlSite(Bind<ui::Button>("Panel/ProfileTab/UrlContainer/UrlSite")),
          UrlTelegram(Bind<ui::Button>("Panel/ProfileTab/UrlContainer/UrlTelegram")),
          EmailContainer(BindNode("Panel/ProfileTab/EmailContainer")),
          EmailText(BindText("Panel/ProfileTab/EmailContainer/EmailText")),
          SurveysButton(Bind<ui::Button>("Panel/ProfileTab/SurveysButton")),
          GloryTab(BindNode("Panel/GloryTab")),
          Collected(BindText("Panel/GloryTab/Collected")),
          SettingsTab(BindNode("Panel/SettingsTab")),
          Sound(Bind<ui::Button>("Panel/SettingsTab/Sound")),
          SoundSlider(Bind<ui::Slider>("Panel/SettingsTab/Sound/Slider")),
          Music(Bind<ui::Button>("Panel/SettingsTab/Music")),
          MusicSlider(Bind<ui::Slider>("Panel/SettingsTab/Music/Slider")),
          Finger(Bind<ui::Button>("Panel/SettingsTab/Finger")),
          FingerSlider(Bind<ui::Slider>("Panel/SettingsTab/Finger/Slider")),
          DropBox(Bind<ui::Button>("Panel/SettingsTab/DropBox")),
          DropBoxSlider(Bind<ui::Slider>("Panel/SettingsTab/DropBox/Slider")),
          ShowLowLevelCats(Bind<ui::Button>("Panel/SettingsTab/ShowLowLevelCats")),
          ShowLowLevelCatsSlider(Bind<ui::Slider>("Panel/SettingsTab/ShowLowLevelCats/Slider")),
          AutoMergeSwitcherContainer(BindNode("Panel/SettingsTab/AutoMergeSwitcherContainer")),
          ActivateAutoMerge(Bind<ui::Button>("Panel/SettingsTab/AutoMergeSwitcherContainer/ActivateAutoMerge")),
          ActivateAutoMergeSlider(
              Bind<ui::Slider>("Panel/SettingsTab/AutoMergeSwitcherContainer/ActivateAutoMerge/Slider")),
          StatsTab(BindNode("Panel/StatsTab")),
          EarningPerSec(BindText("Panel/StatsTab/EarningPerSec")),
          TotalEarning(BindText("Panel/StatsTab/TotalEarning")),
          Avatar(Bind<ui::Image>("Panel/StatsTab/Avatar")),
          StatusIcon(Bind<ui::Image>("Panel/StatsTab/StatusContainer/StatusIcon")),
          NickName(BindText("Panel/StatsTab/NickName")),
          LeaderRank(BindText("Panel/StatsTab/LeaderRank")),
          Level(BindText("Panel/StatsTab/Level")),
          ChangeNameOpen(Bind<ui::Button>("Panel/StatsTab/ChangeNameOpen")),
          SpecialBonusButton(Bind<ui::Button>("Panel/StatsTab/SpecialBonusButton")),
          SpecialBonusStats(BindText("Panel/StatsTab/SpecialBonusStats")),
          StatusContainer(BindNode("Panel/StatsTab/StatusContainer")),
          ChangeNameContainer(BindNode("Panel/ChangeNameContainer")),
          ChangeNameError(BindNode("Panel/ChangeNameContainer/ChangeNameError")),
          ChangeNameErrorText(BindText("Panel/ChangeNameContainer/ChangeNameError/ChangeNameErrorText")),
          ChangeNamePlaceholder(BindText("Panel/ChangeNameContainer/ChangeNameInput/Placeholder")),
          ChangeNameInput(Bind<ui::InputField>("Panel/ChangeNameContainer/ChangeNameInput")),
          ChangeNameContinue(Bind<ui::Button>("Panel/ChangeNameContainer/ChangeNameContinue")),
          ChangeNameClose(Bind<ui::Button>("Panel/ChangeNameContainer/ChangeNameClose")),
          ChangeNamePrice(BindText("Panel/ChangeNameContainer/ChangeNamePrice")),
          ChangeNameFree(BindText("Panel/ChangeNameContainer/ChangeNameFree")),
          ChangeNameValtorImage(BindNode("Panel/ChangeNameContainer/ChangeNameValtorImage")),
          ChangeNamePriceNode(BindNode("Panel/ChangeNameContainer/ChangeNamePrice")),
          ChangeNameFreeNode(BindNode("Panel/ChangeNameContainer/ChangeNameFree")) {}

    // Works one way: it reveals the auto-merge switch, and no method here hides it again.
    void SetActiveAutoMergeSwitcher() { AutoMergeSwitcherContainer.SetActive(true); }

    ui::Button& Close;
    // The four toggles only report a choice of tab. The matching nodes, such as SettingsTab for
    // Settings, are separate members, and nothing in this view links the two.
    ui::Toggle& Settings;
    ui::Toggle& Glory;
    ui::Toggle& Stats;
    ui::Toggle& Profile;

    // Parent of the profile widgets down to SurveysButton, so deactivating this one node hides
    // them together.
    ui::Node& ProfileTab;
    // The const covers the pointer, not the text: the binding is fixed for the view's life, while
    // the content can still be changed.
    const std::shared_ptr<LocalizedText> PlayerId;
    ui::Button& CopyId;
    const std::shared_ptr<LocalizedText> Version;
    ui::Button& PrivacyPolicy;
    // Groups the three login buttons, so they are shown or hidden with one call.
    ui::Node& LoginContainer;
    ui::Button& Login;
    ui::Button& LoginSite;
    ui::Button& LoginTelegram;
    // A sibling of LoginContainer, not a child, so the links and the login buttons can be shown
    // independently.
    ui::Node& UrlContainer;
    ui::Button& UrlSite;
    ui::Button& UrlTelegram;
    // Wraps the address text, so that anything else drawn under this node disappears along with
    // it.
    ui::Node& EmailContainer;
    const std::shared_ptr<LocalizedText> EmailText;
    ui::Button& SurveysButton;

    ui::Node& GloryTab;
    const std::shared_ptr<LocalizedText> Collected;

    // Each setting below is a button with its slider as a child node, for example Sound and
    // Sound/Slider. Hiding the button's node therefore hides the slider, while the view leaves it
    // to its user to keep the slider in step with the setting.
    ui::Node& SettingsTab;
    ui::Button& Sound;
    ui::Slider& SoundSlider;
    ui::Button& Music;
    ui::Slider& MusicSlider;
    ui::Button& Finger;
    ui::Slider& FingerSlider;
    ui::Button& DropBox;
    ui::Slider& DropBoxSlider;
    ui::Button& ShowLowLevelCats;
    ui::Slider& ShowLowLevelCatsSlider;
    // The only setting here with a container of its own, which lets SetActiveAutoMergeSwitcher
    // reveal the button and its slider together without touching the other settings.
    ui::Node& AutoMergeSwitcherContainer;
    ui::Button& ActivateAutoMerge;
    ui::Slider& ActivateAutoMergeSlider;

    ui::Node& StatsTab;
    const std::shared_ptr<LocalizedText> EarningPerSec;
    const std::shared_ptr<LocalizedText> TotalEarning;
    ui::Image& Avatar;
    // Sits under StatusContainer, declared further down, so the icon is visible only while that
    // container is active too.
    ui::Image& StatusIcon;
    const std::shared_ptr<LocalizedText> NickName;
    const std::shared_ptr<LocalizedText> LeaderRank;
    const std::shared_ptr<LocalizedText> Level;
    ui::Button& ChangeNameOpen;
    ui::Button& SpecialBonusButton;
    const std::shared_ptr<LocalizedText> SpecialBonusStats;
    ui::Node& StatusContainer;

    // A child of the panel rather than of StatsTab, although the button that opens it is on that
    // tab. Hiding StatsTab therefore does not close the nickname panel.
    ui::Node& ChangeNameContainer;
    // Parent of ChangeNameErrorText: write the message through the text and show or hide it
    // through this node.
    ui::Node& ChangeNameError;
    const std::shared_ptr<LocalizedText> ChangeNameErrorText;
    // A child of the input field's node, bound separately so that the hint can be set without
    // touching what the player typed.
    const std::shared_ptr<LocalizedText> ChangeNamePlaceholder;
    ui::InputField& ChangeNameInput;
    ui::Button& ChangeNameContinue;
    ui::Button& ChangeNameClose;
    // Bound to the same path as ChangeNamePriceNode: the wording is set here, the visibility
    // there. ChangeNameFree and ChangeNameFreeNode pair up the same way.
    const std::shared_ptr<LocalizedText> ChangeNamePrice;
    const std::shared_ptr<LocalizedText> ChangeNameFree;
    // A sibling of the price text, so hiding ChangeNamePriceNode leaves this image showing; it has
    // to be switched separately.
    ui::Node& ChangeNameValtorImage;
    // The nodes of the two price texts, shown one at a time.
    ui::Node& ChangeNamePriceNode;
    ui::Node& ChangeNameFreeNode;
};

// One reward step of the player's own referral task.
class ReferralProgressLineItemView final : public ScreenView {
public:
    // The paths have no Panel prefix because the root is the row itself.
    explicit ReferralProgressLineItemView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          RewardText(BindText("RewardText")),
          RewardImageDisabled(BindNode("RewardImageDisabled")),
          RewardImageActive(BindNode("RewardImageActive")) {}

    // Sets both images on each call, so exactly one of the two is switched on afterwards: true
    // gives the active image, false the disabled one. Until the first call they stay as the scene
    // has them.
    void RewardClaimed(bool claimed) {
        RewardImageDisabled.SetActive(!claimed);
        RewardImageActive.SetActive(claimed);
    }

    const std::shared_ptr<LocalizedText> RewardText;
    ui::Node& RewardImageDisabled;
    ui::Node& RewardImageActive;
};

using ReferralProgressLineItemFactory = ItemViewFactory<ReferralProgressLineItemView>;

// Adds nothing to UiCollection but a name; the inherited constructor takes the content node's
// handle, the row factory and the application.
class ReferralCollection final : public UiCollection<ReferralProgressLineItemView> {
public:
    using UiCollection::UiCollection;
};

// The referral programme: the player's own task row, Invite and the entry to the lists.
class ReferralsView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<ReferralProgressLineItemView>, engine::IApplication>;

    // The rows go under the scroll area's Content node, not under Panel/Tasks itself. The factory
    // and the application are used only by the collection, so both are moved into it.
    ReferralsView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<ReferralProgressLineItemView>> factory,
                  std::shared_ptr<engine::IApplication> application)
        : ScreenView(std::move(root)),
          Close(Bind<ui::Button>("Panel/Close")),
          TransactionList(Bind<ui::Button>("Panel/TransactionList")),
          InviteButton(Bind<ui::Button>("Panel/InviteButton")),
          Tasks(Binder().HandleAt("Panel/Tasks/Viewport/Content"), std::move(factory), std::move(application)) {}

    ui::Button& Close;
    ui::Button& TransactionList;
    ui::Button& InviteButton;
    // Held by value, unlike the widget references above, so the collection is destroyed with the
    // view.
    ReferralCollection Tasks;
};

// The player's referral link, its copy button and one share button per network.
class ShareInSocialNetworksView final : public ScreenView {
public:
    // Pairs each network with its button, so one loop over the list can wire them all. None stands
    // for the ShareOther button, which has no network of its own; code that switches on the type
    // has to handle it.
    explicit ShareInSocialNetworksView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Close(Bind<ui::Button>("Panel/Close")),
          CopyLink(Bind<ui::Button>("Panel/CopyLink")),
          ReferralCode(BindText("Panel/ReferralCode")),
          ShareButtons{{{SocialNetworkType::Twitter, &Bind<ui::Button>("Panel/ShareTwitter")},
                        {SocialNetworkType::Facebook, &Bind<ui::Button>("Panel/ShareFacebook")},
                        {SocialNetworkType::WhatsApp, &Bind<ui::Button>("Panel/ShareWhatsApp")},
                        {SocialNetworkType::None, &Bind<ui::Button>("Panel/ShareOther")}}} {}

    ui::Button& Close;
    ui::Button& CopyLink;
    const std::shared_ptr<LocalizedText> ReferralCode;
    // The entries hold plain pointers to widgets in the node tree and do not keep them alive.
    std::vector<ShareButton> ShareButtons;
};

// A transaction credited for a referral.
class TransactionListItemView final : public ScreenView {
public:
    // A row of three texts looked up directly under the root; dates and sums arrive as finished
    // text, since nothing is formatted here.
    explicit TransactionListItemView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)), Date(BindText("Date")), Nickname(BindText("Nickname")), Sum(BindText("Sum")) {}

    const std::shared_ptr<LocalizedText> Date;
    const std::shared_ptr<LocalizedText> Nickname;
    const std::shared_ptr<LocalizedText> Sum;
};

// A referred player with the application they came from.
class ReferralsListItemView final : public ScreenView {
public:
    explicit ReferralsListItemView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Number(BindText("Number")),
          Nickname(BindText("Nickname")),
          CatAvatar(BindNode("CatAvatar")),
          MorvaneAvatar(BindNode("MorvaneAvatar")),
          SiteAvatar(BindNode("SiteAvatar")) {}

    const std::shared_ptr<LocalizedText> Number;
    const std::shared_ptr<LocalizedText> Nickname;
    // One of three avatar nodes that the view does not coordinate. Switching one on leaves the
    // other two as they were, so the code that fills a row should set all three.
    ui::Node& CatAvatar;
    ui::Node& MorvaneAvatar;
    ui::Node& SiteAvatar;
};

using TransactionListItemFactory = ItemViewFactory<TransactionListItemView>;
using ReferralsListItemFactory = ItemViewFactory<ReferralsListItemView>;

class TransactionItemCollection final : public UiCollection<TransactionListItemView> {
public:
    using UiCollection::UiCollection;
};

// A type separate from TransactionItemCollection because the rows differ: each collection is tied
// to one item view and takes the factory for that view.
class ReferralsCollectionItemCollection final : public UiCollection<ReferralsListItemView> {
public:
    using UiCollection::UiCollection;
};

// The referral transactions and the referred players, on two tabs.
class TransactionListView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<TransactionListItemView>, IFactory<ReferralsListItemView>, engine::IApplication>;

    // The application goes to both collections: copied into the first, moved into the second. This
    // relies on TransactionItemCollection being declared before ReferralsCollectionItemCollection;
    // with the declarations swapped, the move would run first and the other collection would
    // receive a null pointer.
    TransactionListView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<TransactionListItemView>> transactions,
                        std::shared_ptr<IFactory<ReferralsListItemView>> referrals,
                        std::shared_ptr<engine::IApplication> application)
        : ScreenView(std::move(root)),
          Close(Bind<ui::Button>("Panel/Close")),
          TransactionsListToggle(Bind<ui::Toggle>("Panel/Tabs/TransactionsListToggle")),
          ReferralsListToggle(Bind<ui::Toggle>("Panel/Tabs/ReferralsListToggle")),
          TransactionsListTab(BindNode("Panel/TransactionsListTab")),
          ReferralsListTab(BindNode("Panel/ReferralsListTab")),
          TransactionItemCollection(Binder().HandleAt("Panel/TransactionsListTab/List/Viewport/Content"),
                                    std::move(transactions), application),
          ReferralsCollectionItemCollection(Binder().HandleAt("Panel/ReferralsListTab/List/Viewport/Content"),
                                            std::move(referrals), std::move(application)) {}

    ui::Button& Close;
    ui::Toggle& TransactionsListToggle;
    ui::Toggle& ReferralsListToggle;
    // Each tab node is an ancestor of its list's content, so hiding the tab hides the rows while
    // the collection itself stays in place.
    ui::Node& TransactionsListTab;
    ui::Node& ReferralsListTab;
    // The member has the same name as its type, so the type is written with its namespace;
    // unqualified, the name would change meaning inside the class.
    tindrel::TransactionItemCollection TransactionItemCollection;
    tindrel::ReferralsCollectionItemCollection ReferralsCollectionItemCollection;
};

}  // namespace tindrel
