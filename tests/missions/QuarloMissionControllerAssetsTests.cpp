/*
 * Checks where the mission controller finds challenge texts and token sprites. The controller gets
 * a content container through an adapter and keeps it, while a mission may name an asset bundle
 * whose token map goes before the container's default tokens. The tests write such bundles into
 * the content directory, feed a single mission through GetData, then read the model, the log and
 * the recorded requests. Types must be registered before a data document is parsed, so SetUp does
 * that first. A second fixture parses a small hand-written container to check its lookups without
 * a controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/Texture.h"
#include "engine/data/DataFile.h"
#include "engine/data/Types.h"
#include "engine/storage/Paths.h"
#include "missions/RegisterMissionsTypes.h"
#include "missions/content/PayTableData.h"
#include "missions/model/QuarloChallengeModel.h"
#include "support/BundleBuilder.h"

#include "MissionControllerFixture.h"

namespace {

using json = engine::Json;
using namespace std::chrono_literals;
using MissionJson::Challenge;
using MissionJson::Mission;

// Encodes an 8 by 8 image from 8 * 8 * 4 = 256 bytes, all 200. The string is built from an
// iterator range because PNG data contains zero bytes, which would cut a C string short.
std::string Png() {
    std::vector<uint8_t> pixels(8 * 8 * 4, 200);
    auto bytes = engine::ImageCodec::Encode(
        engine::Texture(8, 8, engine::TextureFormat::RGBA32, std::move(pixels)),
        engine::ImageFormat::Png);
    return std::string(bytes->begin(), bytes->end());
}

// Keys and values are parallel arrays, so entry n of one belongs to entry n of the other. Both
// kinds point at the same sprite, and a kind outside these two, such as SpendXCoins, is the way to
// test a missing token.
std::string TokenMapDocument(const std::string& sprite) {
    return json{{"format", "gondel-data/1"},
                {"type", "MissionTokenSpritesByChallenge"},
                {"fields",
                 {{"TokenAssets",
                   {{"keys", {"PlayXGames", "WinXGames"}},
                    {"values", json::array({{{"asset", sprite}}, {{"asset", sprite}}})}}}}}}
        .dump();
}

class QuarloMissionControllerAssetsTest : public MissionControllerFixture {
protected:
    // The base fixture is set up first. The asset root then points into the source tree, so that
    // the default content under test is the shipped one.
    void SetUp() override {
        MissionControllerFixture::SetUp();
        RegisterMissionsTypes(engine::Types::Global());
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
    }

    // A failed ASSERT_TRUE leaves only this helper, not the calling test, which then runs on
    // without its bundle.
    void PutBundle(const std::string& path, const BundleBuilder& builder) {
        ASSERT_TRUE(builder.WriteTarGz(ContentDir() / path).has_filename());
    }
    // A bundle holding one token map of two kinds.
    BundleBuilder TokenBundle() {
        // The name "token" is used twice on purpose: it names the sprite in the bundle, and the
        // map refers to the sprite by it.
        return BundleBuilder("tokens")
            .Asset("token", "Sprite", "token.png", Png())
            .Asset("Tokens", "DataAsset", "tokens.json", TokenMapDocument("token"));
    }
    // One daily mission whose asset bundle is at path.
    void FillWithAssets(QuarloMissionController& controller, const std::string& path) {
        // The mission has id 9 and type 1, which the expected log lines and the model lookups
        // below repeat. Callers read the model straight after this returns, so GetData may
        // complete only once the bundle has been loaded or given up.
        json mission = Mission("9", 1, json::array({Challenge(1), Challenge(2, 2)}));
        mission["mAs"] = path;
        Await(controller.GetData(json::array({mission})));
    }
    // Asks for mission type 1, the type FillWithAssets uses. Without such a mission in the model
    // the controller takes the path tested in TokensOfAMissingMissionOrKind.
    std::shared_ptr<const engine::Sprite> Token(QuarloMissionController& controller,
                                                ChallengeTypes kind) {
        return Await(controller.GetTokenSprite(1, kind));
    }
};

TEST_F(QuarloMissionControllerAssetsTest, TheShippedContainerIsFetchedOnceAndKept) {
    auto& controller = Make();
    EXPECT_TRUE(Await(controller.GetContentContainers()));
    // The second call is not awaited: a kept container must give a completed task without a frame
    // passing, and the request count stays at 1.
    auto again = controller.GetContentContainers();
    ASSERT_TRUE(again.Completed()) << "answered at once";
    EXPECT_TRUE(again.Result());
    EXPECT_EQ(catalogue.requests, 1);

    const auto& container = *controller.MissionsContentContainer;
    // The size check rules out extra entries and the loop below rules out missing ones, so a new
    // challenge type needs its content added to the shipped container too.
    EXPECT_EQ(container.ChallengesContent().size(), ALL_CHALLENGE_TYPES.size());
    for (ChallengeTypes kind : ALL_CHALLENGE_TYPES) {
        SCOPED_TRACE(ChallengeTypesText(kind));
        const auto& content = container.ChallengesContent().at(kind);
        EXPECT_FALSE(content.ChallengeText.SingularText.empty());
        EXPECT_FALSE(content.ChallengeText.PluralText.empty());
        EXPECT_NE(content.ChallengeIcons.BasicChallengeIcon, nullptr);
        EXPECT_NE(content.ChallengeIcons.DailyChallengeIcons.AwardedIcon, nullptr);
        EXPECT_NE(container.GetChallengeDefaultAsset(kind), nullptr);
    }
    // The loop takes the address of what each getter returns, which works only while the getters
    // return references. The list then holds pointers to the clip handles, and *clip is the handle
    // compared with null.
    EXPECT_FALSE(container.MissionStringListOfPossibleAvatars().empty());
    for (const auto* clip :
         {&container.WeeklyMissionChestOpenAudioClip(),
          &container.WeeklyMissionChallengeCompleteAudioClip(),
          &container.WeeklyMissionCometAudioClip(), &container.WeeklyMissionFTUEEntryAudioClip(),
          &container.WeeklyMissionEntryAudioClip(), &container.WeeklyMissionExitAudioClip(),
          &container.ProgressBarAudioClip()})
        EXPECT_NE(*clip, nullptr);
    EXPECT_NE(container.DailyChallengesLockedIcon(), nullptr);

    // The clip has to reach the sound adapter as the same object, not merely as one that sounds
    // alike.
    controller.PlayAudioClip(container.WeeklyMissionEntryAudioClip(), false);
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].clip, container.WeeklyMissionEntryAudioClip());
}

// The adapter here stores its callbacks in pending and answers only when the test calls one, so
// the test decides whether an answer comes in time, late or not at all.
TEST_F(QuarloMissionControllerAssetsTest, AContainerLaterThan15sIsAFailureAndIsAskedForAgain) {
    SilentContentContainerAdapter silent;
    auto& controller = Make(&silent);
    ExpectErrors(
        {"Unable to get MissionsContentContainer. Make sure your "
         "IContentContainerGameAdapter implementation can provide it."});
    auto first = controller.GetContentContainers();
    // After 14 s the wait is still open. The next step adds 1 s and one frame, which takes it just
    // past the 15 s limit: the task then completes with false instead of hanging.
    StepFor(14s);
    EXPECT_FALSE(first.Completed());
    StepFor(1s + kFrame);
    ASSERT_TRUE(first.Completed());
    EXPECT_FALSE(first.Result());
    ASSERT_EQ(silent.pending.size(), 1u);
    // Answering the request that was given up must leave the controller's field null. Otherwise a
    // call already reported as failed would change the state afterwards.
    silent.pending[0](std::make_shared<MissionsContentContainer>());  // too late
    EXPECT_EQ(controller.MissionsContentContainer, nullptr);

    // A failure is not remembered: the second call makes a new request, so pending grows from 1 to
    // 2. Its answer sits at index 1 and needs one frame to reach the waiting task.
    auto second = controller.GetContentContainers();
    EXPECT_EQ(silent.pending.size(), 2u) << "the next call asks again";
    silent.pending[1](std::make_shared<MissionsContentContainer>());
    StepFrames(1);
    ASSERT_TRUE(second.Completed());
    EXPECT_TRUE(second.Result());
}

// Goes through the three sources of a token in turn: the setting off, a custom token from the
// bundle, and the default for a kind the bundle does not cover.
TEST_F(QuarloMissionControllerAssetsTest, CustomTokensComeFromTheMissionsBundleWhenSwitchedOn) {
    PutBundle("m/tokens.tar.gz", TokenBundle());
    auto& controller = Make();
    FillWithAssets(controller, "m/tokens.tar.gz");
    EXPECT_FALSE(Model().GetMissionByType(1)->HasChallengeAssets()) << "the setting is off";
    // With the setting off the bundle is not even downloaded, so the switch saves the request and
    // does not just hide its result.
    EXPECT_TRUE(peer.Requests("/cdn/m/tokens.tar.gz").empty());

    // The switch is flipped on a controller that already exists, so it has to be read at each fill
    // and not once at construction. The mission is looked up again after the refill.
    config.customTokens = true;
    FillWithAssets(controller, "m/tokens.tar.gz");
    const auto mission = Model().GetMissionByType(1);
    ASSERT_TRUE(mission->HasChallengeAssets());
    const auto custom = mission->GetChallengeAsset(ChallengeTypes::PlayXGames);
    ASSERT_NE(custom, nullptr);
    // The very sprite object held by the mission is expected, which shows that the custom map is
    // asked before the default one.
    EXPECT_EQ(Token(controller, ChallengeTypes::PlayXGames), custom);

    // A kind the custom map lacks falls back to the default token.
    Await(controller.GetContentContainers());
    const auto fallback = Token(controller, ChallengeTypes::SpendXCoins);
    ASSERT_NE(fallback, nullptr);
    EXPECT_NE(fallback, custom);
    // The comparison is by file because the default lookup need not hand out the same sprite
    // object twice.
    EXPECT_EQ(fallback->File(), controller.MissionsContentContainer
                                    ->GetChallengeDefaultAsset(ChallengeTypes::SpendXCoins)
                                    ->File());
}

TEST_F(QuarloMissionControllerAssetsTest, BundlesWithoutOneTokenMapKeepTheDefaults) {
    // Two token maps in one bundle leave no rule for choosing between them, so neither is used.
    // The sprite is not what makes it too many: TokenBundle also has one beside its single map and
    // is accepted.
    PutBundle("m/two.tar.gz", BundleBuilder("two")
                                  .Asset("token", "Sprite", "token.png", Png())
                                  .Asset("A", "DataAsset", "a.json", TokenMapDocument("token"))
                                  .Asset("B", "DataAsset", "b.json", TokenMapDocument("token")));
    // This bundle has the right number of data assets, but its document is of another type, so it
    // gets past the count and fails on the type.
    PutBundle("m/other.tar.gz",
              BundleBuilder("other").Asset(
                  "Pay", "DataAsset", "p.json",
                  R"({"format": "gondel-data/1", "type": "PayTableData", "fields": {}})"));
    auto& controller = Make();
    config.customTokens = true;
    const struct {
        const char* path;
        const char* line;
    } cases[] = {
        {"m/two.tar.gz",
         "Asset Bundle for mission: id: 9 type: 1 has no assets or has more than 1 "
         "assets."},
        {"m/other.tar.gz",
         "Bundle for mission: id: 9 type: 1 has no MissionTokenSpritesByChallenge"},
    };
    // Both cases go through the same controller, so a rejected bundle must not stop the next fill
    // from working.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        FillWithAssets(controller, c.path);
        EXPECT_TRUE(Logged(c.line));
        EXPECT_FALSE(Model().GetMissionByType(1)->HasChallengeAssets());
    }
}

// The path climbs out of the content root. The refusal costs the mission only its custom tokens:
// the mission itself still arrives in the model.
TEST_F(QuarloMissionControllerAssetsTest, AMissionAssetPathTheHostRefusesKeepsTheDefaults) {
    auto& controller = Make();
    config.customTokens = true;
    ExpectErrors(
        {"Failed to load custom asset for mission ID 9 from remote. Error message: ", "../secret"});
    FillWithAssets(controller, "../secret/tokens.tar.gz");
    EXPECT_TRUE(Logged("Failed to load custom asset for mission ID 9 from remote."));
    EXPECT_FALSE(Model().GetMissionByType(1)->HasChallengeAssets());
    // Lets work still under way finish first; without it an empty request list could just mean
    // that the request had not gone out yet.
    Settle();
    EXPECT_TRUE(peer.Requests().empty()) << "nothing was asked of the content host";
    EXPECT_NE(Token(controller, ChallengeTypes::PlayXGames), nullptr) << "the default token";
}

// No mission was filled in, so type 12 is unknown. The lookup logs that and still answers with the
// default token, fetching the container on the way, which is the first request.
TEST_F(QuarloMissionControllerAssetsTest, TokensOfAMissingMissionOrKind) {
    auto& controller = Make();
    EXPECT_NE(Await(controller.GetTokenSprite(12, ChallengeTypes::PlayXGames)), nullptr);
    EXPECT_TRUE(Logged("Can't get mission model for mission type 12"));
    EXPECT_EQ(catalogue.requests, 1);
    // Unlike GetContentContainers, this call does not reuse the container already fetched, so the
    // count goes from 1 to 2.
    Await(controller.GetDefaultChallengeAsset(ChallengeTypes::PlayXGames));
    EXPECT_EQ(catalogue.requests, 2) << "a new request each time";
}

// A container authored in the test: one kind with sub-content by the second
// target, and a token map of two kinds.
class MissionsContentContainerTest : public QuarloMissionControllerAssetsTest {
protected:
    // The three kinds are spread so that each lookup has a gap: PlayXGames has content,
    // sub-content and a token, SpendXCoins has content but no token, and WinXGames has a token but
    // no content. The token map is registered before the parse because the document refers to it
    // by name.
    std::shared_ptr<MissionsContentContainer> Authored() {
        engine::Assets::Register(
            "Test/Tokens",
            std::make_shared<engine::DataAsset>(json::parse(TokenMapDocument("Missions/Token"))));
        const json text = {{"singularText", "Kind"}};
        const json sub = {{"singularText", "Sub 7"}};
        const json document = {
            {"format", "gondel-data/1"},
            {"type", "MissionsContentContainer"},
            {"fields",
             {{"challengesContent",
               {{"keys", {"PlayXGames", "SpendXCoins"}},
                {"values", json::array({{{"challengeText", text}}, {{"challengeText", text}}})}}},
              {"challengesSubContent",
               {{"keys", {"PlayXGames"}},
                {"values", json::array({{{"keys", {7}},
                                         {"values", json::array({{{"challengeText", sub}}})}}})}}},
              {"_missionTokenMapping", {{"asset", "Test/Tokens"}}}}}};
        return engine::DataFile::ParseAs<MissionsContentContainer>(document.dump(), "test");
    }
    // Turns a null result into "none", so that one table can list found and missing content alike.
    static std::string TextOf(const ChallengeContent* content) {
        return content ? content->ChallengeText.SingularText : "none";
    }
    static QuarloChallengeModel ChallengeOf(ChallengeTypes kind, std::vector<int32_t> targets) {
        return QuarloChallengeModel(ChallengeStatus::Active, std::move(targets), 1, 0,
                                    MissionBetOperator::Max, kind, 0, nullptr, false);
    }
};

// The second target picks the sub-content. For PlayXGames with {3, 7} the key is 7 and gives "Sub
// 7"; with {3, 8} there is no such key and the kind's own text is used. A kind without content
// gives null.
TEST_F(MissionsContentContainerTest, AChallengesContentBySubContentThenKind) {
    const auto container = Authored();
    ASSERT_NE(container, nullptr);
    const struct {
        ChallengeTypes kind;
        std::vector<int32_t> targets;
        const char* shown;
    } cases[] = {
        {ChallengeTypes::PlayXGames, {7}, "Kind"},  // one target never uses sub-content
        {ChallengeTypes::PlayXGames, {3, 7}, "Sub 7"},
        {ChallengeTypes::PlayXGames, {3, 8}, "Kind"},   // no entry for 8: the kind's
        {ChallengeTypes::SpendXCoins, {3, 7}, "Kind"},  // no sub-content for the kind
        {ChallengeTypes::WinXGames, {3}, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ChallengeTypesText(c.kind) + " " + std::to_string(c.targets.back()));
        EXPECT_EQ(TextOf(container->GetChallengeContent(ChallengeOf(c.kind, c.targets))), c.shown);
    }
    // A container with nothing filled in answers null even for targets that would ask for
    // sub-content.
    MissionsContentContainer unset;
    EXPECT_EQ(unset.GetChallengeContent(ChallengeOf(ChallengeTypes::PlayXGames, {3, 7})), nullptr);
}

TEST_F(MissionsContentContainerTest, DefaultTokensAndTheirLogLines) {
    const auto container = Authored();
    ASSERT_NE(container, nullptr);
    EXPECT_NE(container->GetChallengeDefaultAsset(ChallengeTypes::PlayXGames), nullptr);

    // Drops what parsing and the first lookup may have logged, so that the count of two below
    // belongs to the SpendXCoins lookup alone.
    Logs().Clear();
    EXPECT_EQ(container->GetChallengeDefaultAsset(ChallengeTypes::SpendXCoins), nullptr);
    std::vector<std::string> lines;
    for (const auto& line : Logs().Lines())
        lines.push_back(line.message);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Failed to find matching asset for challenge type: SpendXCoins"),
              std::string::npos);
    EXPECT_NE(
        lines[1].find(
            "MissionsContentContainer:MissionTokenSpritesByChallenge do not have key SpendXCoins"),
        std::string::npos);
    // The two lines differ in severity: the general message is a plain log entry, and only the one
    // naming the missing key is a warning.
    EXPECT_EQ(Logs().Lines()[0].type, engine::LogType::Log);
    EXPECT_EQ(Logs().Lines()[1].type, engine::LogType::Warning);

    // With no map at all the lookup answers null in silence, even for PlayXGames, which had a
    // token before. Only a map that lacks the key is worth a log line.
    container->ClearMissionTokenMapping();
    Logs().Clear();
    for (ChallengeTypes kind : {ChallengeTypes::PlayXGames, ChallengeTypes::SpendXCoins})
        EXPECT_EQ(container->GetChallengeDefaultAsset(kind), nullptr);
    EXPECT_TRUE(Logs().Lines().empty());
}

TEST(PayTableDataTest, AnEventsEntryOrNone) {
    // Indexing PayTable with 3 creates the entry. Event id 4 was not added, and the lookup reports
    // that as null.
    PayTableData table;
    table.PayTable[3].EventDescription = "Three of a kind";
    ASSERT_NE(table.GetEventTitleByEventId(3), nullptr);
    EXPECT_EQ(table.GetEventTitleByEventId(3)->EventDescription, "Three of a kind");
    EXPECT_EQ(table.GetEventTitleByEventId(4), nullptr);
}

}  // namespace
