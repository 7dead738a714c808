/*
 * Builds the game section of the configuration and answers lookups on it. Values arrive in one of
 * two ways: UpdateFromJson reads the import form with its capitalised keys after a call to Init,
 * while from_json reads the stored form, keyed by member names, over the object as it stands.
 * ReferenceDimensions and GetTextSpriteIndex then serve from the loaded fields, the first through
 * a small cache, the second through a table that from_json rebuilds.
 */
#include "platform/config/ConfigGame.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/config/ConfigJson.h"

// Derives the bundle ID from the name by dropping dots and lower-casing the rest: "My.Game" gives
// BUNDLE_ID_PREFIX followed by "mygame". Other characters, blanks included, are kept.
ConfigGame::ConfigGame(const std::string& subGame) {
    productName = subGame;
    subGameName = subGame;
    startScene = DEFAULT_SCENE_NAME;
    std::string id;
    for (char c : subGame)
        if (c != '.')
            id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bundleID = BUNDLE_ID_PREFIX + id;
}

// Returns the pair as width, then height: with a main dimension of 1920 and a secondary one of
// 1080, Vertical gives (1080, 1920) and Horizontal (1920, 1080). Although const, it writes
// m_cache, so concurrent calls on one object need a lock.
std::pair<int32_t, int32_t> ConfigGame::ReferenceDimensions() const {
    auto& cachedDimensions = m_cache.dimensions;
    // Both tests are needed: lastState may equal the orientation before any pair has been
    // computed.
    if (m_cache.lastState == screenOrientation && cachedDimensions)
        return *cachedDimensions;
    // Dropping the old pair first keeps it from being served for Unset, which stores nothing and
    // therefore reaches DEFAULT_DIMENSIONS on every call.
    cachedDimensions.reset();
    m_cache.lastState = screenOrientation;
    switch (screenOrientation) {
        case QuarloScreenOrientation::Vertical:
            cachedDimensions = std::pair{referenceSecondaryDimension, referenceMainDimension};
            return *cachedDimensions;
        case QuarloScreenOrientation::Horizontal:
            cachedDimensions = std::pair{referenceMainDimension, referenceSecondaryDimension};
            return *cachedDimensions;
        case QuarloScreenOrientation::Unset:
            break;
    }
    return DEFAULT_DIMENSIONS;
}

// Uses find, which adds no entry for an unknown code; nullopt keeps "no sprite" distinct from the
// valid index 0.
std::optional<int32_t> ConfigGame::GetTextSpriteIndex(const std::string& goodTypeCode) const {
    const auto it = _goodCodeToTextSpriteIndex.find(goodTypeCode);
    if (it == _goodCodeToTextSpriteIndex.end())
        return std::nullopt;
    return it->second;
}

namespace {

// "vertical", "Vertical" or "2"; nullopt for anything else.
std::optional<QuarloScreenOrientation> ParseOrientation(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "unset" || text == "0")
        return QuarloScreenOrientation::Unset;
    if (text == "horizontal" || text == "1")
        return QuarloScreenOrientation::Horizontal;
    if (text == "vertical" || text == "2")
        return QuarloScreenOrientation::Vertical;
    return std::nullopt;
}

}  // namespace

// Takes two nodes because the packages sit at the top level of document, while everything else
// comes from game. Fields that are not read here, such as introImagePath and the session
// time-outs, stay as Init leaves them.
void ConfigGame::UpdateFromJson(const engine::Json& game, const engine::Json& document) {
    using J = ConfigJson;
    // Must come first, so that the values read below are laid over what Init sets.
    Init();
    productName = J::Text(game, "ProductName");
    subGameName = J::Text(game, "SubGameName");
    startScene = J::Text(game, "StartScene");
    bundleID = J::Text(game, "BundleID");
    defaultLanguage = J::Text(game, "DefaultLanguage");
    storeID = J::Number<int32_t>(game, "StoreID");
    autoCloseStartupScreen = J::Bool(game, "AutoCloseStartupScreen");
    gameIconPath = J::Text(game, "GameIconPath");
    // An unrecognised orientation leaves the value from Init in place instead of forcing one.
    if (const auto orientation = ParseOrientation(J::TokenText(game, "ScreenOrientation")))
        screenOrientation = *orientation;
    referenceMainDimension = J::Number<int32_t>(game, "ScreenReferenceMainDimension");
    referenceSecondaryDimension = J::Number<int32_t>(game, "ScreenReferenceSecondaryDimension");
    generated = J::Bool(game, "Generated");
    displayFPSCounterInQAMode = J::Bool(game, "FPSCounterInQAMode");
    showErrorBox = J::Bool(game, "ShowErrorBox");
    localizeStorePrices = J::Bool(game, "LocalizeStorePrices");
    autoLoginInBootstrapper = J::Bool(game, "AutoLoginInBootstrapper");
    cloudProjectID = J::Text(game, "CloudProjectID");
    googleServicesJsonPath = J::Text(game, "GoogleServicesJsonPath");
    enableHapticsByDefaultIOS = J::Bool(game, "EnableHapticsByDefaultIOS");
    enableHapticsByDefaultAndroid = J::Bool(game, "EnableHapticsByDefaultAndroid");
    // Here and in the sections below the type is checked first, so a node of another type leaves
    // the current values alone.
    const auto& textures = J::Member(game, "CompressionExcludeTextures");
    if (textures.is_array())
        compressionExcludeTextures = J::TextArray(textures);
    const auto& pellix = J::Member(game, "Pellix");
    if (pellix.is_object())
        pellixServerAccessToken = J::Text(pellix, "ServerAccessToken");
    const auto& keyed = J::Member(game, "KeyedAssets");
    if (keyed.is_object()) {
        keyedAssets.startupScreen = J::Text(keyed, "StartupScreenKeyedAsset");
        keyedAssets.progressBarContainer = J::Text(keyed, "ProgressBarContainerKeyedAsset");
        keyedAssets.loadingProgressOverlay = J::Text(keyed, "LoadingProgressOverlay");
        keyedAssets.loadingSimpleOverlay = J::Text(keyed, "LoadingSimpleOverlay");
        keyedAssets.loadingSocialOverlay = J::Text(keyed, "LoadingSocialOverlay");
        keyedAssets.localization = J::Text(keyed, "Localization");
    }
    const auto& androidObject = J::Member(game, "Android");
    if (androidObject.is_object()) {
        android.keyStorePass = J::Text(androidObject, "KeyStorePass");
        android.keyAliasPass = J::Text(androidObject, "KeyAliasPass");
        android.adaptiveIconFrontPath = J::Text(androidObject, "AdaptiveIconFrontPath");
        android.adaptiveIconBackPath = J::Text(androidObject, "AdaptiveIconBackPath");
    }
    const auto& gamePackages = J::Member(document, "GamePackages");
    if (gamePackages.is_array()) {
        // Collected aside and then moved in, so the array replaces the former packages: an element
        // with Name "Core" and Version "1.2" becomes one Package("Core", "1.2").
        std::vector<Package> list;
        for (const auto& element : gamePackages)
            list.emplace_back(J::Text(element, "Name"), J::Text(element, "Version"));
        packages.packagesList = std::move(list);
    }
}

// Does not call Init, so the result depends on what game held before. The keys are the member
// names, not the capitalised ones of UpdateFromJson.
void from_json(const engine::Json& in, ConfigGame& game) {
    using J = ConfigJson;
    J::Read(in, "productName", game.productName);
    J::Read(in, "subGameName", game.subGameName);
    J::Read(in, "startScene", game.startScene);
    J::Read(in, "bundleID", game.bundleID);
    J::Read(in, "defaultLanguage", game.defaultLanguage);
    J::Read(in, "storeID", game.storeID);
    J::Read(in, "autoCloseStartupScreen", game.autoCloseStartupScreen);
    J::Read(in, "gameIconPath", game.gameIconPath);
    J::Read(in, "introImagePath", game.introImagePath);
    J::Read(in, "screenOrientation", game.screenOrientation);
    J::Read(in, "referenceMainDimension", game.referenceMainDimension);
    J::Read(in, "referenceSecondaryDimension", game.referenceSecondaryDimension);
    J::Read(in, "generated", game.generated);
    J::Read(in, "displayFPSCounterInQAMode", game.displayFPSCounterInQAMode);
    J::Read(in, "autoLoginInBootstrapper", game.autoLoginInBootstrapper);
    J::Read(in, "showErrorBox", game.showErrorBox);
    J::Read(in, "errorBoxExcludedErrors", game.errorBoxExcludedErrors);
    J::Read(in, "localizeStorePrices", game.localizeStorePrices);
    J::Read(in, "compressionExcludeTextures", game.compressionExcludeTextures);
    J::Read(in, "autoTextureCompressionEnabled", game.autoTextureCompressionEnabled);
    J::Read(in, "cloudProjectID", game.cloudProjectID);
    J::Read(in, "googleServicesJsonPath", game.googleServicesJsonPath);
    J::Read(in, "pellixServerAccessToken", game.pellixServerAccessToken);
    J::Read(in, "debugPanelApiKey", game.debugPanelApiKey);
    J::Read(in, "enableHapticsByDefaultIOS", game.enableHapticsByDefaultIOS);
    J::Read(in, "enableHapticsByDefaultAndroid", game.enableHapticsByDefaultAndroid);
    J::Read(in, "startupScreenSprite", game.startupScreenSprite);
    J::Read(in, "validateLocalizationTermsInEditor", game.validateLocalizationTermsInEditor);
    J::Read(in, "sessionTimeoutQA", game.sessionTimeoutQA);
    J::Read(in, "sessionTimeoutProduction", game.sessionTimeoutProduction);
    J::Read(in, "avatarSystem", game.avatarSystem);
    J::Read(in, "keyedAssets", game.keyedAssets);
    J::Read(in, "android", game.android);
    J::Read(in, "ios", game.ios);
    // Read through a std::map, which gives unique codes in sorted order, so the two parallel lists
    // come out the same for the same content.
    std::map<std::string, int32_t> sprites;
    J::Read(in, "_goodCodeToTextSpriteIndex", sprites);
    // Old pairs must go first, because Rebuild keeps the first value of a repeated key: with A = 1
    // left in the lists, a new A = 4 would be skipped.
    game._goodCodeToTextSpriteIndex.keyData.clear();
    game._goodCodeToTextSpriteIndex.valueData.clear();
    for (const auto& [code, index] : sprites) {
        game._goodCodeToTextSpriteIndex.keyData.push_back(code);
        game._goodCodeToTextSpriteIndex.valueData.push_back(index);
    }
    // GetTextSpriteIndex searches the hash table, not the lists, so it would miss the new pairs
    // without this call.
    game._goodCodeToTextSpriteIndex.Rebuild();
    J::Read(in, "packages", game.packages);
    J::Read(in, "customCompilerDirectives", game.customCompilerDirectives);
    J::Read(in, "_craftingControllerType", game._craftingControllerType);
}
