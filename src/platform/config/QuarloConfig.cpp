#include "platform/config/QuarloConfig.h"

#include <utility>
#include <vector>

#include "platform/config/ConfigJson.h"

void QuarloConfig::InitSubGame(const std::string& subGameName) {
    game = ConfigGame(subGameName);
    pushService = ConfigPushService();
    Init();
}

namespace {

using J = ConfigJson;

void ReadPopups(const engine::Json& document, ConfigPopups& popups) {
    const auto& object = J::Member(document, "Popups");
    if (!object.is_object())
        return;
    popups.darkenStrength = J::Number<float>(object, "PopupsDarkenStrength");
    popups.darkenFadeDuration = J::Number<float>(object, "PopupsDarkenFadeDuration");
    popups.showCloseAllButton = J::Bool(object, "ShowCloseAllButton");
}

void ReadTracking(const engine::Json& document, ConfigTracking& tracking) {
    const auto& object = J::Member(document, "Tracking Manager");
    if (!object.is_object())
        return;
    tracking.attributionDevKey = J::Text(object, "AttributionDevKey");
    tracking.iOSAppId = J::Text(object, "iOSAppId");
}

void ReadPushService(const engine::Json& document, ConfigPushService& push) {
    const auto& object = J::Member(document, "PushService");
    if (!object.is_object())
        return;
    push.appId = J::Text(object, "PushServiceAppID");
    push.customSoundsDirectory = J::Text(object, "CustomSoundsDirectory");
    push.customSmallIconsDirectory = J::Text(object, "CustomSmallIconsDirectory");
}

void ReadAnalytics(const engine::Json& document, ConfigAnalytics& analytics) {
    const auto& object = J::Member(document, "Analytics");
    if (!object.is_object())
        return;
    analytics.providersList.clear();
    analytics.remoteServiceForProviderConfig = J::Text(object, "RemoteProviderConfigProvider");
    const auto& providers = object.at("DefaultProviderConfig");
    if (!providers.is_array())
        throw engine::Json::type_error::create(302, "\"DefaultProviderConfig\" must be an array",
                                               &object);
    for (const auto& provider : providers) {
        const auto& channels = provider.at("Channels");
        if (!channels.is_array())
            throw engine::Json::type_error::create(302, "\"Channels\" must be an array", &provider);
        analytics.providersList.emplace_back(J::Text(provider, "Provider"), J::TextArray(channels));
    }
}

void ReadOverrides(const engine::Json& document, ConfigControllerOverride& overrides) {
    const auto& array = J::Member(document, "ControllerOverride");
    if (!array.is_array())
        return;
    std::vector<ControllerOverride> list;
    for (const auto& element : array)
        list.emplace_back(J::Text(element, "Original"), J::Text(element, "Override"));
    overrides.overridesList = std::move(list);
}

void ReadNotifications(const engine::Json& document, ConfigNotifications& notifications) {
    const auto& object = J::Member(document, "Notifications");
    if (!object.is_object())
        return;
    notifications.iconsDirectory = J::Text(object, "ScheduledNotificationsIconsDirectory");
    notifications.defaultIcon = J::Text(object, "DefaultIcon");
}

void ReadAds(const engine::Json& document, ConfigAds& ads) {
    const auto& object = J::Member(document, "QuarloAds");
    if (!object.is_object())
        return;
    ads.adsProvider = J::TokenText(object, "Provider");
    ads.androidAppKey = J::TokenText(object, "AndroidAppKey");
    ads.iOSAppKey = J::TokenText(object, "iOSAppKey");
    const auto& rewarded = J::Member(object, "RewardedVideoUnits");
    ads.rewardedVideoUnits =
        rewarded.is_null() ? std::vector<std::string>{} : J::TextArray(rewarded);
    const auto& interstitial = J::Member(object, "InterstitialUnits");
    ads.interstitialUnits =
        interstitial.is_null() ? std::vector<std::string>{} : J::TextArray(interstitial);
}

void ReadRemote(const engine::Json& document, ConfigRemote& remote) {
    const auto& object = J::Member(document, "RemoteConfig");
    if (!object.is_object())
        return;
    remote.cacheExpirationSpan = J::Number<int32_t>(object, "CacheExpirationSpan");
    remote.sharedAssetsRemoteConfigProviderConfig =
        J::Text(document, "SharedAssetsRemoteConfigProviderConfig");
}

}  // namespace

bool QuarloConfig::UpdateFromJson(const engine::Json& document, std::string* error) {
    try {
        Init();
        const auto& gameObject = J::Member(document, "Game");
        if (gameObject.is_object())
            game.UpdateFromJson(gameObject, document);
        ReadPopups(document, popups);
        envs.UpdateFromJson(document);
        ReadTracking(document, tracking);
        ReadPushService(document, pushService);
        ReadAnalytics(document, analytics);
        ReadOverrides(document, overrides);
        ReadNotifications(document, notifications);
        ReadAds(document, ads);
        ReadRemote(document, remote);
        return true;
    } catch (const engine::Json::exception& e) {
        if (error != nullptr)
            *error = e.what();
        return false;
    }
}

std::optional<QuarloConfig> QuarloConfig::FromJsonText(std::string_view text,
                                                       std::string_view sourceName,
                                                       std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<QuarloConfig> {
        if (error != nullptr)
            *error = "Configuration file " + std::string(sourceName) + " " + why;
        return std::nullopt;
    };
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return fail("is empty");
    engine::Json document;
    try {
        document = engine::Json::parse(text);
    } catch (const engine::Json::parse_error& e) {
        return fail("is not valid JSON at byte " + std::to_string(e.byte) + ": " + e.what());
    }
    if (!document.is_object())
        return fail("does not hold a JSON object");
    for (const char* section : SECTION_NAMES) {
        const auto it = document.find(section);
        if (it == document.end() || !it->is_object())
            return fail(std::string("lacks the section \"") + section + "\"");
    }
    QuarloConfig config;
    const char* current = "";
    try {
        current = "ads";
        document.at(current).get_to(config.ads);
        current = "analytics";
        document.at(current).get_to(config.analytics);
        current = "envs";
        document.at(current).get_to(config.envs);
        current = "game";
        document.at(current).get_to(config.game);
        current = "ims";
        document.at(current).get_to(config.ims);
        current = "notifications";
        document.at(current).get_to(config.notifications);
        current = "pushService";
        document.at(current).get_to(config.pushService);
        current = "overrides";
        document.at(current).get_to(config.overrides);
        current = "physics";
        document.at(current).get_to(config.physics);
        current = "popups";
        document.at(current).get_to(config.popups);
        current = "remote";
        document.at(current).get_to(config.remote);
        current = "tagsAndLayers";
        document.at(current).get_to(config.tagsAndLayers);
        current = "tracking";
        document.at(current).get_to(config.tracking);
        current = "lobby";
        document.at(current).get_to(config.lobby);
    } catch (const engine::Json::exception& e) {
        // The message names the kinds, never the value, so no secret leaks.
        return fail(std::string("has a value of the wrong kind in section \"") + current +
                    "\": " + e.what());
    }
    return config;
}
