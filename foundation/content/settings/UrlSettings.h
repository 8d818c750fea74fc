/*
 * Carries link texts as plain members filled from one JSON table. ApplicationLink and
 * PrivacyPolicy choose from the per-platform pairs, so a caller using them need not name a
 * platform. The remaining links have no accessor and are read as members.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/json/Fields.h"

namespace tindrel {

// Fixed links of the game and the platform's site.
struct UrlSettings {
    static constexpr std::string_view TableName = "url_settings_config";
    static std::shared_ptr<UrlSettings> ReadJson(std::string_view text);

    // Links are kept as the text the table gives and are empty until one is read.
    std::string SiteRegistration;
    std::string SiteForgotPassword;
    std::string SiteLogin;
    std::string TelegramGroup;
    std::string SiteLink;
    std::string PrivacyPolicyAndroid;
    // Read from the table like its Android twin, but PrivacyPolicy does not return it; the same
    // holds for ApplicationIosLink and ApplicationLink.
    std::string PrivacyPolicyIOS;
    std::string ApplicationAndroidLink;
    std::string ApplicationIosLink;
    std::string StatusMembership;
    std::string CabinetUrl;
    std::string IpGetRequest;
    std::string UnlinkAccount;
    std::string HowToWithdraw;
    std::string GameServerStatus;
    std::string Morvane;

    // The game runs on Android, so its own store page and privacy policy are those.
    const std::string& ApplicationLink() const { return ApplicationAndroidLink; }
    // The result refers to the member itself, so it must not be used after the settings object is
    // gone.
    const std::string& PrivacyPolicy() const { return PrivacyPolicyAndroid; }

    // A new link needs both a member and an entry here. The quoted key is the table's spelling and
    // the pointer says where its value goes, so renaming a member alone leaves the table format
    // unchanged.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("SiteRegistration", &UrlSettings::SiteRegistration),
                            json::Field("SiteForgotPassword", &UrlSettings::SiteForgotPassword),
                            json::Field("SiteLogin", &UrlSettings::SiteLogin),
                            json::Field("TelegramGroup", &UrlSettings::TelegramGroup),
                            json::Field("SiteLink", &UrlSettings::SiteLink),
                            json::Field("PrivacyPolicyAndroid", &UrlSettings::PrivacyPolicyAndroid),
                            json::Field("PrivacyPolicyIOS", &UrlSettings::PrivacyPolicyIOS),
                            json::Field("ApplicationAndroidLink", &UrlSettings::ApplicationAndroidLink),
                            json::Field("ApplicationIosLink", &UrlSettings::ApplicationIosLink),
                            json::Field("StatusMembership", &UrlSettings::StatusMembership),
                            json::Field("CabinetUrl", &UrlSettings::CabinetUrl),
                            json::Field("IpGetRequest", &UrlSettings::IpGetRequest),
                            json::Field("UnlinkAccount", &UrlSettings::UnlinkAccount),
                            json::Field("HowToWithdraw", &UrlSettings::HowToWithdraw),
                            json::Field("GameServerStatus", &UrlSettings::GameServerStatus),
                            json::Field("Morvane", &UrlSettings::Morvane));
    }
};

}  // namespace tindrel
