#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

#include "platform/config/ConfigAds.h"
#include "platform/config/ConfigAnalytics.h"
#include "platform/config/ConfigControllerOverride.h"
#include "platform/config/ConfigEnvs.h"
#include "platform/config/ConfigGame.h"
#include "platform/config/ConfigIMS.h"
#include "platform/config/ConfigLobby.h"
#include "platform/config/ConfigNotifications.h"
#include "platform/config/ConfigPhysics.h"
#include "platform/config/ConfigPopups.h"
#include "platform/config/ConfigPushService.h"
#include "platform/config/ConfigRemote.h"
#include "platform/config/ConfigTagsAndLayers.h"
#include "platform/config/ConfigTracking.h"

// The game's configuration: fourteen sections (identity and switches, server
// environments, popups, in-app messaging, physics, layers, tracking, push,
// analytics, controller overrides, local notifications, ads, remote
// settings, lobby popups).
//
// It ships as the text asset "config" (assets/config/config.json) in the
// stored form that FromJsonText reads: one object with a member per section,
// named like the fields below, each holding the section's fields by name.
// QuarloConfigManager loads it once and keeps a deep copy, which every
// platform service reads (QO::Config()) and nobody changes.
//
// A value type: a copy shares nothing with the original.
class QuarloConfig {
public:
    static constexpr const char* CONFIG_ASSET_KEY = "config";
    static constexpr const char* CONFIG_SUBGAME_PATH_PREFS_KEY = "ConfigSubgamePath";
    // The names of the sections in the stored form, in field order.
    static constexpr const char* SECTION_NAMES[] = {
        "ads",           "analytics",     "envs",      "game",    "ims",
        "notifications", "pushService",   "overrides", "physics", "popups",
        "remote",        "tagsAndLayers", "tracking",  "lobby"};

    ConfigAds ads;
    ConfigAnalytics analytics;
    ConfigEnvs envs;
    ConfigGame game;
    ConfigIMS ims;
    ConfigNotifications notifications;
    ConfigPushService pushService;
    ConfigControllerOverride overrides;
    ConfigPhysics physics;
    ConfigPopups popups;
    ConfigRemote remote;
    ConfigTagsAndLayers tagsAndLayers;
    ConfigTracking tracking;
    ConfigLobby lobby;

    // The sections themselves (not copies).
    const ConfigGame& Game() const { return game; }
    const ConfigPopups& Popups() const { return popups; }
    const ConfigEnvs& Envs() const { return envs; }
    const ConfigIMS& IMS() const { return ims; }
    const ConfigPhysics& Physics() const { return physics; }
    const ConfigTagsAndLayers& TagsAndLayers() const { return tagsAndLayers; }
    const ConfigTracking& Tracking() const { return tracking; }
    const ConfigPushService& PushService() const { return pushService; }
    const ConfigAnalytics& Analytics() const { return analytics; }
    const ConfigControllerOverride& Overrides() const { return overrides; }
    const ConfigNotifications& Notifications() const { return notifications; }
    const ConfigAds& Ads() const { return ads; }
    const ConfigRemote& Remote() const { return remote; }
    const ConfigLobby& Lobby() const { return lobby; }

    // A new configuration equal to this one that shares nothing with it.
    QuarloConfig DeepCopy() const { return *this; }

    // Every section is a value that always exists, so there is nothing to
    // create; kept so that callers of the import read alike.
    void Init() {}
    // Replaces the game section by one for a new sub-game and empties the
    // push section.
    void InitSubGame(const std::string& subGameName);

    // Fills the configuration from the import form (keys "Game", "Popups",
    // "Envs", "Tracking Manager", "PushService", "Analytics",
    // "ControllerOverride", "Notifications", "QuarloAds", "RemoteConfig" ...).
    // Returns false, with the reason in *error when given, at the first value
    // that cannot be converted; sections read before it keep their new
    // values. No start-up path uses it. Logs nothing.
    bool UpdateFromJson(const engine::Json& document, std::string* error = nullptr);

    // The stored form parsed from text. On failure returns nullopt and puts
    // into *error one line that names sourceName and says why: for text that
    // is not JSON, the byte position of the parse error; for a section that
    // is missing or a value of the wrong kind, the section or the reason.
    // Never throws. Logs nothing (the caller decides how loud to be).
    static std::optional<QuarloConfig> FromJsonText(std::string_view text,
                                                    std::string_view sourceName,
                                                    std::string* error);
};
