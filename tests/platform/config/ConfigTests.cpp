/*
 * Checks the configuration classes without the manager: defaults, accessors, copying and the two
 * JSON forms they read. The import form has capitalised names and is applied onto an existing
 * config by UpdateFromJson, which keeps what was read before an error. The stored form goes
 * through FromJsonText, which returns a whole config or nothing, with an error text that helps
 * find the place. Socket tuning runs under EngineFixture because its warnings are counted in the
 * log. The last test applies the stored form to the shipped asset.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Json.h"

#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigUtilities.h"
#include "support/EngineFixture.h"

namespace {

// The stored form with every section present and the given environments.
engine::Json StoredForm(engine::Json envsList = engine::Json::array()) {
    // The sections are empty objects and not left out, since FromJsonText refuses a file in which
    // one is absent. Empty ones keep a test down to the values it sets.
    engine::Json doc = engine::Json::object();
    for (const char* section : QuarloConfig::SECTION_NAMES)
        doc[section] = engine::Json::object();
    doc["envs"]["envsList"] = std::move(envsList);
    return doc;
}

}  // namespace

TEST(ConfigTests, ConstructorDefaults) {
    QuarloConfig config;
    EXPECT_EQ(config.Game().DefaultLanguage(), "en");
    EXPECT_TRUE(config.Game().AutoCloseStartupScreen());
    EXPECT_EQ(config.Game().SessionTimeoutProduction(), 300);
    // The strength is a fraction of full opacity, 100 of 255 steps, or about 0.39.
    EXPECT_FLOAT_EQ(config.Popups().DarkenStrength(), 100.0f / 255.0f);
    EXPECT_FLOAT_EQ(config.Remote().RemoteConfigTimeoutInSeconds(), 6.0f);
    EXPECT_FLOAT_EQ(config.Analytics().AnalyticsTimeoutInSeconds(), 3.0f);
    EXPECT_FLOAT_EQ(config.IMS().ExecuteDecisionTimeout(), 2.0f);
    // A config built without any file already has two environments, one of them the default for
    // production.
    ASSERT_EQ(config.Envs().Envs().size(), 2u);
    EXPECT_EQ(config.Envs().GetDefaultProd()->Name(), "Prod");
    EXPECT_TRUE(config.Envs().FetchUserProfileStatsFromJava());
}

TEST(ConfigTests, ReferenceDimensionsFollowTheOrientation) {
    ConfigGame game;
    game.referenceMainDimension = 100;
    game.referenceSecondaryDimension = 50;
    // With the orientation untouched the configured 100 and 50 are ignored and 1920 x 1080 is
    // returned.
    EXPECT_EQ(game.ReferenceDimensions(), (std::pair<int32_t, int32_t>{1920, 1080}));
    game.screenOrientation = QuarloScreenOrientation::Vertical;
    // The pair is width, then height. Vertical puts the main dimension second, horizontal puts it
    // first.
    EXPECT_EQ(game.ReferenceDimensions(), (std::pair<int32_t, int32_t>{50, 100}));
    game.screenOrientation = QuarloScreenOrientation::Horizontal;
    EXPECT_EQ(game.ReferenceDimensions(), (std::pair<int32_t, int32_t>{100, 50}));
}

TEST(ConfigTests, AccessorsHandOutCopiesOfLists) {
    QuarloConfig config;
    config.game.errorBoxExcludedErrors = {"a"};
    config.analytics.providersList = {AnalyticsProviderDTO("P", {"Game"})};
    auto errors = config.Game().ErrorBoxExcludedErrors();
    errors.push_back("b");
    auto providers = config.Analytics().Providers();
    // Changes a list inside a list element, so the provider's own channels have to be separate as
    // well.
    providers[0].channels.clear();
    EXPECT_EQ(config.Game().ErrorBoxExcludedErrors().size(), 1u);
    EXPECT_EQ(config.Analytics().Providers()[0].channels.size(), 1u);
}

TEST(ConfigTests, DeepCopySharesNothingAndKeepsEveryField) {
    QuarloConfig config;
    config.analytics.analyticsTimeoutInSeconds = 5.0f;
    config.envs._dp = {1, 2, 3};
    config.envs.envsList[0].servers = {ServerDetails("CDN", "https://cdn", {"Content"})};
    QuarloConfig copy = config.DeepCopy();
    EXPECT_FLOAT_EQ(copy.Analytics().AnalyticsTimeoutInSeconds(), 5.0f);
    // Changes the copy at two depths, a byte list and the aliases of a server within an
    // environment, because a shared inner list would show only there.
    copy.envs._dp[0] = 9;
    copy.envs.envsList[0].servers[0].aliases[0] = "Changed";
    EXPECT_EQ(config.Envs().Dp()[0], 1);
    EXPECT_EQ(config.Envs().Envs()[0].Servers()[0].Aliases()[0], "Content");
}

TEST(ConfigTests, UtilitiesCopyNullTextsAsEmpty) {
    // A null text becomes an empty one and is not dropped, so the other entries keep their index.
    const std::optional<std::vector<std::optional<std::string>>> texts =
        std::vector<std::optional<std::string>>{"a", std::nullopt};
    EXPECT_EQ(QuarloConfigUtilities::DeepCopy(texts), (std::vector<std::string>{"a", ""}));
    // An absent list stays absent and doesn't become an empty one.
    EXPECT_FALSE(
        QuarloConfigUtilities::DeepCopy(std::optional<std::vector<std::optional<std::string>>>()));
}

TEST(ConfigTests, TextSpriteIndexByExactCode) {
    // The error pointer may be null when the caller has no use for the message.
    const auto config = QuarloConfig::FromJsonText(
        [] {
            auto doc = StoredForm();
            doc["game"]["_goodCodeToTextSpriteIndex"] = {{"C", 3}};
            return doc.dump();
        }(),
        "fixture.json", nullptr);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->Game().GetTextSpriteIndex("C"), 3);
    // The lookup respects case, and an unknown code gives an empty optional, not index 0.
    EXPECT_FALSE(config->Game().GetTextSpriteIndex("c"));
}

// --- the import form ---------------------------------------------------------

TEST(ConfigTests, ImportReadsSectionsAndEnvironments) {
    // The single "Logging" and "Socket" sections are spread over the environments by their flags:
    // Default_QA takes LogLevelQa, ServerURLQA and ServerPortQA, while Default_Production takes
    // LogLevelProd, ServerURL and ServerPort.
    const auto doc = engine::Json::parse(R"({
        "Game": {"ProductName": "Gondel", "StoreID": 7, "ScreenOrientation": "vertical",
                 "KeyedAssets": {"StartupScreenKeyedAsset": "Startup"}},
        "GamePackages": [{"Name": "core", "Version": "1.2"}],
        "Popups": {"PopupsDarkenStrength": 0.5},
        "Logging": {"LogLevelProd": "WARN", "LogLevelQa": "verbose"},
        "Socket": {"ServerURL": "prod.host", "ServerPort": 9000, "ServerURLQA": "qa.host",
                   "ServerPortQA": 9001, "DisconnectThreshold": 12},
        "Envs": [
            {"Name": "QA", "Default_QA": true, "Servers": [{"Name": "CDN", "Host": "q", "Aliases": []}]},
            {"Name": "Prod", "Default_Production": true, "Servers": []},
            {"Name": "Other", "Servers": []}],
        "Analytics": {"DefaultProviderConfig": [{"Provider": "P", "Channels": ["Game"]}]},
        "QuarloAds": {"Provider": "PELLIX"},
        "RemoteConfig": {"CacheExpirationSpan": 60},
        "SharedAssetsRemoteConfigProviderConfig": "cloud"})");
    QuarloConfig config;
    std::string error;
    ASSERT_TRUE(config.UpdateFromJson(doc, &error)) << error;
    EXPECT_EQ(config.Game().ProductName(), "Gondel");
    EXPECT_EQ(config.Game().StoreID(), 7);
    EXPECT_EQ(config.Game().ScreenOrientation(), QuarloScreenOrientation::Vertical);
    EXPECT_EQ(config.Game().KeyedAssets().StartupScreen(), "Startup");
    ASSERT_EQ(config.game.packages.packagesList.size(), 1u);
    // "ShowCloseAllButton" absent from a present "Popups" turns the button off.
    EXPECT_FALSE(config.Popups().ShowCloseAllButton());
    const auto& envs = config.Envs().Envs();
    ASSERT_EQ(envs.size(), 3u);
    // The level is read without regard to case, so "WARN" is Warn, while "verbose" comes out as
    // Info. An environment with neither flag gets Debug.
    EXPECT_EQ(envs[0].LoggingLevel(), LoggingLevel::Info);   // "verbose"
    EXPECT_EQ(envs[1].LoggingLevel(), LoggingLevel::Warn);   // "WARN"
    EXPECT_EQ(envs[2].LoggingLevel(), LoggingLevel::Debug);  // neither
    EXPECT_EQ(envs[0].SocketServer().Host(), "qa.host");
    EXPECT_EQ(envs[1].SocketServer().Port(), 9000);
    EXPECT_EQ(envs[1].SocketServer().DisconnectThreshold(), 12);
    // No flag, so no address from "Socket" applies.
    EXPECT_EQ(envs[2].SocketServer().Host(), "");
    EXPECT_EQ(config.Remote().CacheExpirationSpan(), 60);
    EXPECT_EQ(config.Remote().SharedAssetsRemoteConfigProviderConfig(), "cloud");
    EXPECT_EQ(config.Ads().AdsProvider(), "PELLIX");
}

TEST(ConfigTests, ImportStopsAtTheFirstBadValueKeepingEarlierSections) {
    QuarloConfig config;
    std::string error;
    // The server has no "Aliases", which the import requires; an empty list would do, as in the
    // test above. "Game" is read before "Envs", so its new name is kept.
    const auto doc = engine::Json::parse(R"({"Game": {"ProductName": "New"},
        "Envs": [{"Name": "X", "Servers": [{"Name": "A", "Host": "h"}]}]})");
    EXPECT_FALSE(config.UpdateFromJson(doc, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(config.Game().ProductName(), "New");
    // These are the two default environments: the one entry "X" never takes their place.
    EXPECT_EQ(config.Envs().Envs().size(), 2u);  // the list was not replaced
}

// An absent section leaves its values alone, unlike a present "Popups" without the button's key,
// which switches the button off.
TEST(ConfigTests, ImportWithoutPopupsKeepsThem) {
    QuarloConfig config;
    ASSERT_TRUE(config.UpdateFromJson(engine::Json::object()));
    EXPECT_TRUE(config.Popups().ShowCloseAllButton());
}

TEST(ConfigTests, OtherLinkByExactName) {
    ConfigURLs urls;
    // The second link has a blank name. It can't be found even by asking for the same blanks.
    urls.additionalLinks = {ExternalLink("TermsOfService", "https://t"), ExternalLink("  ", "x")};
    EXPECT_EQ(urls.GetOtherLink("TermsOfService"), "https://t");
    EXPECT_FALSE(urls.GetOtherLink("termsofservice"));
    EXPECT_FALSE(urls.GetOtherLink("  "));
}

// --- the stored form ---------------------------------------------------------

TEST(ConfigTests, MalformedFileNamesTheFileAndTheBytePosition) {
    std::string error;
    // The comma after the inner brace is byte 14, counted from 1 with the line break included.
    const auto config =
        QuarloConfig::FromJsonText("{\n  \"game\": {,}\n}", "config/config.json", &error);
    EXPECT_FALSE(config);
    EXPECT_NE(error.find("config/config.json"), std::string::npos) << error;
    EXPECT_NE(error.find("at byte 14"), std::string::npos) << error;
}

TEST(ConfigTests, FileWithoutASectionOrWithAWrongKindIsRefused) {
    auto doc = StoredForm();
    // One absent section is enough for refusal, and the message quotes its name.
    doc.erase("lobby");
    std::string error;
    EXPECT_FALSE(QuarloConfig::FromJsonText(doc.dump(), "f.json", &error));
    EXPECT_NE(error.find("\"lobby\""), std::string::npos) << error;

    // Starts from a complete form again, so that the text in a number field is the one thing
    // wrong.
    doc = StoredForm();
    doc["game"]["storeID"] = "seven";
    EXPECT_FALSE(QuarloConfig::FromJsonText(doc.dump(), "f.json", &error));
    EXPECT_NE(error.find("\"game\""), std::string::npos) << error;
}

// The fixture supplies the captured log in which the warnings are counted.
class SocketTuningTests : public EngineFixture {};

TEST_F(SocketTuningTests, MissingOrNotPositiveTuningGetsDefaultsWithAWarning) {
    SocketServerDetails socket;
    socket.disconnectThreshold = 30;
    socket.gameQueueLockTime = -1.0f;
    // The result is the number of fields replaced. Of the five tuning values only the threshold of
    // 30 is positive; the three unset ones and the -1 lock time get defaults, with one warning
    // each.
    EXPECT_EQ(socket.ApplyTuningDefaults("Local"), 4);
    EXPECT_FLOAT_EQ(socket.ConnectionKeepAliveInterval(), 1.0f);
    EXPECT_EQ(socket.DisconnectThreshold(), 30);
    EXPECT_FLOAT_EQ(socket.GameQueueLockTime(), 5.0f);
    EXPECT_EQ(socket.ReconnectInterval(), 500);
    EXPECT_EQ(socket.ReconnectionAttemptsThreshold(), 3);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 4u);
    EXPECT_TRUE(Logs().Contains("gameQueueLockTime of environment Local"));
    Logs().Clear();
    // A second run finds every value positive, so it changes nothing and logs nothing.
    EXPECT_EQ(socket.ApplyTuningDefaults("Local"), 0);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
}

// The shipped configuration asset itself.
TEST(ConfigTests, ShippedConfigurationParsesAndHasTheLocalEnvironment) {
    const auto path = engine::Paths::ReadOnlyAssets() / "config" / "config.json";
    const auto text = engine::Files::ReadText(path);
    ASSERT_TRUE(text) << path;
    std::string error;
    const auto config = QuarloConfig::FromJsonText(*text, "config/config.json", &error);
    ASSERT_TRUE(config) << error;
    const ServerEnvironment* local = nullptr;
    for (const auto& env : config->Envs().Envs())
        if (env.Name() == "Local")
            local = &env;
    // ASSERT, not EXPECT, because the pointer is used right below.
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->SocketServer().Host(), "127.0.0.1");
    EXPECT_GT(local->SocketServer().Port(), 0);
    for (const char* name :
         {"User", "REST_PHP", "REST_JAVA", "CDN", "Localization", "Bonuses", "Missions", "Goods",
          "Game", "Collectibles", "Avatar", "Race", "IMS", "Energy", "Crafting"}) {
        // Looks up each required name on its own, so a missing server is reported by name.
        bool found = false;
        for (const auto& server : local->Servers())
            found = found || server.Name() == name;
        EXPECT_TRUE(found) << name;
        for (const auto& server : local->Servers()) {
            if (server.Name() == name) {
                // rfind with start 0 can match only at the beginning, which makes this a prefix
                // test; the port is left open.
                EXPECT_EQ(server.Host().rfind("http://127.0.0.1:", 0), 0u) << name;
            }
        }
    }
    ASSERT_NE(config->Envs().GetDefaultProd(), nullptr);
    EXPECT_EQ(config->Envs().GetDefaultProd()->Name(), "Prod");
    // No signing key is shipped in the file: it comes from the override.
    EXPECT_TRUE(config->Envs().Dp().empty());
}
