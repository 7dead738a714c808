#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"

#include "platform/common/SerializedDictionary.h"
#include "platform/config/AvatarSystem.h"
#include "platform/config/ConfigGameAndroid.h"
#include "platform/config/ConfigGameIOS.h"
#include "platform/config/ConfigGameKeyedAssets.h"
#include "platform/config/ConfigGamePackages.h"
#include "platform/config/CraftingControllerType.h"
#include "platform/config/QuarloScreenOrientation.h"

// The game's identity and switches: start scene, store ids, language,
// reference resolution, start-up switches, keyed assets and build settings.
// A value; copies are independent (the reference-dimension cache is not
// copied).
//
// The access token and API key below are secrets: they come from the
// configuration file and are never logged.
struct ConfigGame {
    static constexpr const char* DEFAULT_SCENE_NAME = "Lobby";
    static constexpr const char* DEFAULT_LANGUAGE_CODE = "en";
    static constexpr std::pair<int32_t, int32_t> DEFAULT_DIMENSIONS{1920, 1080};

    std::string productName;
    std::string subGameName;
    std::string startScene;
    std::string bundleID;
    std::string defaultLanguage = DEFAULT_LANGUAGE_CODE;
    int32_t storeID = 0;
    bool autoCloseStartupScreen = true;
    std::string gameIconPath;
    std::string introImagePath;
    QuarloScreenOrientation screenOrientation = QuarloScreenOrientation::Unset;
    int32_t referenceMainDimension = 1920;
    int32_t referenceSecondaryDimension = 1080;
    bool generated = true;
    bool displayFPSCounterInQAMode = true;
    bool autoLoginInBootstrapper = false;
    bool showErrorBox = false;
    std::vector<std::string> errorBoxExcludedErrors;
    bool localizeStorePrices = false;
    std::vector<std::string> compressionExcludeTextures;
    bool autoTextureCompressionEnabled = true;
    std::string cloudProjectID;
    std::string googleServicesJsonPath;
    std::string pellixServerAccessToken;
    std::string debugPanelApiKey;
    bool enableHapticsByDefaultIOS = false;
    bool enableHapticsByDefaultAndroid = false;
    std::string startupScreenSprite;  // an image key
    bool validateLocalizationTermsInEditor = true;
    int32_t sessionTimeoutQA = 120;          // seconds
    int32_t sessionTimeoutProduction = 300;  // seconds
    ::AvatarSystem avatarSystem = ::AvatarSystem::None;
    ConfigGameKeyedAssets keyedAssets;
    ConfigGameAndroid android;
    ConfigGameIOS ios;
    // Inline text sprite index by good type code; stored as a JSON object.
    SerializedDictionary<std::string, int32_t> _goodCodeToTextSpriteIndex;
    ConfigGamePackages packages;
    std::vector<std::string> customCompilerDirectives;
    ::CraftingControllerType _craftingControllerType = ::CraftingControllerType::Evergreen;

    ConfigGame() = default;
    // A configuration for a new sub-game: product and sub-game name, start
    // scene "Lobby", and a bundle id of the studio prefix and the name in
    // lower case without dots.
    explicit ConfigGame(const std::string& subGame);

    static constexpr const char* BUNDLE_ID_PREFIX = "com.quarlo.";

    const std::string& ProductName() const { return productName; }
    const std::string& StartScene() const { return startScene; }
    const std::string& BundleID() const { return bundleID; }
    const std::string& DefaultLanguage() const { return defaultLanguage; }
    int32_t StoreID() const { return storeID; }
    bool AutoCloseStartupScreen() const { return autoCloseStartupScreen; }
    QuarloScreenOrientation ScreenOrientation() const { return screenOrientation; }
    bool AutoLoginInBootstrapper() const { return autoLoginInBootstrapper; }
    bool ShowErrorBox() const { return showErrorBox; }
    bool LocalizeStorePrices() const { return localizeStorePrices; }
    const std::string& CloudProjectID() const { return cloudProjectID; }
    ::AvatarSystem AvatarSystem() const { return avatarSystem; }
    const ConfigGameKeyedAssets& KeyedAssets() const { return keyedAssets; }
    bool EnableHapticsByDefaultAndroid() const { return enableHapticsByDefaultAndroid; }
    bool ValidateLocalizationTermsInEditor() const { return validateLocalizationTermsInEditor; }
    int32_t SessionTimeoutProduction() const { return sessionTimeoutProduction; }
    ::CraftingControllerType CraftingControllerType() const { return _craftingControllerType; }
    // A copy of the list: changing it leaves the configuration unchanged.
    std::vector<std::string> ErrorBoxExcludedErrors() const { return errorBoxExcludedErrors; }

    // (x, y) of the reference resolution: (main, secondary) for Horizontal,
    // (secondary, main) for Vertical, DEFAULT_DIMENSIONS for Unset. Cached
    // per orientation.
    std::pair<int32_t, int32_t> ReferenceDimensions() const;

    // The text sprite index of a good type code (exact case), or nullopt.
    std::optional<int32_t> GetTextSpriteIndex(const std::string& goodTypeCode) const;

    // Nothing to create: the nested records are values.
    void Init() {}

    // The import form's "Game" object (and the top-level "GamePackages").
    // Throws engine::Json::exception on a value of the wrong kind.
    void UpdateFromJson(const engine::Json& game, const engine::Json& document);

private:
    // The cache of ReferenceDimensions, keyed by the orientation only. It
    // belongs to the object that filled it: a copy starts without one.
    struct DimensionCache {
        std::optional<std::pair<int32_t, int32_t>> dimensions;
        QuarloScreenOrientation lastState = QuarloScreenOrientation::Unset;
        DimensionCache() = default;
        DimensionCache(const DimensionCache&) {}
        DimensionCache& operator=(const DimensionCache&) {
            dimensions.reset();
            lastState = QuarloScreenOrientation::Unset;
            return *this;
        }
    };
    mutable DimensionCache m_cache;
};

// The configuration file's form: the field names as keys, enums by name,
// the text sprite map as an object.
void from_json(const engine::Json& in, ConfigGame& game);
