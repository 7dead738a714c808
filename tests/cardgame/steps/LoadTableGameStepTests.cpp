/*
 * Checks the step that downloads a match's table background and builds the table, against a real
 * HTTP host on loopback. InitStep begins the download of the image chosen from the tier list,
 * StartStep triggers an in-app-message event and builds the table, and Reconnect builds it from
 * the reconnect record instead. Downloads need real time, so the tests pump frames with pauses
 * until the image or the task is there. The tier hook and the message host are process-wide and
 * are put back after each test. The last test draws the finished table offscreen and reads a pixel
 * back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/steps/LoadTableGameStep.h"
#include "cardgame/supporttexts/MatchTableFixture.h"
#include "cardgame/table/GameDataProvider.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/render/SdlRenderer.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/contract/IIMSGameAdapter.h"
#include "platform/remote/QuarloRemoteAssetManager.h"
#include "support/ImsGameAdapterStub.h"
#include "support/TestHttpPeer.h"
#include "support/UiTestHelpers.h"

namespace {

// The in-app-message host as the match reaches it: it records the events
// triggered.
class RecordingIMSHost : public ImsGameAdapterStub {
public:
    void TriggerIMSEvent(const std::string& eventId, bool deleteAfterTriggering) override {
        // The flag is recorded as a suffix, so an expected plain "13" also states that the event
        // was not to be deleted.
        triggered.push_back(eventId + (deleteAfterTriggering ? " deleted" : ""));
    }
    std::vector<std::string> triggered;
};

// Builds a square image of one colour with four bytes per pixel, so a width of 8 gives 64 pixels
// and 256 bytes before encoding. The tests tell images apart by their width.
std::string Png(int32_t width, std::vector<uint8_t> colour = {200, 30, 30, 255}) {
    std::vector<uint8_t> pixels;
    for (int32_t i = 0; i < width * width; ++i)
        pixels.insert(pixels.end(), colour.begin(), colour.end());
    const engine::Texture texture(width, width, engine::TextureFormat::RGBA32, std::move(pixels));
    const auto bytes = engine::ImageCodec::Encode(texture, engine::ImageFormat::Png);
    return std::string(bytes->begin(), bytes->end());
}

// A match's table step against a content host on loopback that serves the
// crafting tiers' images "tiers/a.png" (8 pixels wide), "tiers/b.png" (12)
// and "tiers/c.png" (16) as the environment's CDN host.
class LoadTableGameStepTest : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        // A port of 0 means that the host could not listen, and nothing after this would work.
        ASSERT_NE(peer.Listen(), 0);
        for (const auto& [name, width] :
             std::vector<std::pair<std::string, int32_t>>{{"a", 8}, {"b", 12}, {"c", 16}}) {
            const std::string body = Png(width);
            // The handler keeps its own copy of the body, because it answers requests long after
            // this pass of the loop has ended.
            peer.On("GET", "/cdn/tiers/" + name + ".png", [body](const TestHttpPeer::Request&) {
                TestHttpPeer::Reply reply;
                reply.body = body;
                reply.contentType = "image/png";
                return reply;
            });
        }
        QuarloConfig config;
        // The CDN address ends in "/cdn", so the tier path "tiers/a.png" is requested as
        // "/cdn/tiers/a.png", the path registered above.
        ServerEnvironment local("Local", {ServerDetails("CDN", peer.BaseUrl() + "/cdn")}, false,
                                true, "l");
        local.socketServer.ApplyTuningDefaults(local.name);
        config.envs.envsList = {local};
        // Stored before the services are built, so that they find the loopback host from the
        // start.
        QuarloConfigManager::Store(config);
        BuildServices();
    }
    // Called from SetUp and not from a constructor, so a derived fixture's override takes effect.
    virtual void BuildServices() { BuildMatchTable(); }
    void TearDown() override {
        // The hook is static and may hold a pointer to this fixture, so it has to be cleared
        // before the fixture goes.
        LoadTableGameStep::SetTierImagesHook({});
        // Clears the host only if it is still the one this fixture set, before the unique_ptr
        // frees it.
        if (ims != nullptr && IIMSGameAdapter::Host() == ims.get())
            IIMSGameAdapter::SetHost(nullptr);
        MatchTableFixture::TearDown();
        peer.Stop();
    }

    // The host's in-app-message adapter, as the app's adapter sets it.
    void MakeAdapter() {
        ims = std::make_unique<RecordingIMSHost>();
        IIMSGameAdapter::SetHost(ims.get());
    }

    // A new match: its view director, record and table step.
    struct Match {
        ViewDirector* director;
        // Owned here, while the step goes on using the pointer it got from InitStep, so the Match
        // must outlive the calls on its step.
        std::unique_ptr<GameDataProvider> provider;
        LoadTableGameStep* step;
    };
    // Without a game id the provider holds no game data, which is the state before a game has
    // started.
    Match NewMatch(std::optional<int32_t> gameId = std::nullopt) {
        Match match{&MakeDirector(), nullptr, nullptr};
        match.provider =
            std::make_unique<GameDataProvider>(nullptr, match.director, nullptr, nullptr);
        if (gameId)
            match.provider->SetGameData(
                std::make_shared<StartGameCommandDTO>(*gameId, UsersData{}, 0, 3, 10));
        match.step = &engine::GameObject::Create("Steps")->AddComponent<LoadTableGameStep>();
        return match;
    }
    // Uses these tier images, counting the reads.
    void UseTier(std::vector<std::string> paths) {
        // Copies the paths into the hook, so the caller's list may go. The counter shows how often
        // the step asked for the tiers.
        LoadTableGameStep::SetTierImagesHook([this, paths] {
            ++tierReads;
            return paths;
        });
    }
    // Steps (with real pauses for the host) until the step holds an image.
    bool Downloaded(LoadTableGameStep& step) {
        // Returns false if no image has arrived after 10 seconds.
        return PumpUntil([&] { return step.BackgroundSprite() != nullptr; },
                         std::chrono::seconds(10));
    }
    std::size_t Gets() const { return peer.Requests().size(); }
    template <typename T>
    void AwaitReal(const engine::Task<T>& task) {
        ASSERT_TRUE(PumpUntil([&] { return task.Completed(); }, std::chrono::seconds(10)));
        // Rethrows an error held by the task, so a failed step fails the test instead of passing
        // as completed.
        task.Result();
    }
    static std::shared_ptr<ReconnectCommandDTO> ReconnectRecord(int32_t gameId) {
        return std::make_shared<ReconnectCommandDTO>(0, gameId, UsersData{}, 10, 2, 3, 0, 0, 0, 0);
    }
    static std::string TableId(const Match& match) {
        return match.director->Table()->View->_tableIdText->GetText();
    }
    // Gives the bare pointer, so the tests compare identity: the table must show the very sprite
    // that the step holds.
    static const engine::Sprite* Background(const Match& match) {
        return match.director->Table()->View->_backgroundImage->Sprite().get();
    }

    TestHttpPeer peer;
    std::unique_ptr<RecordingIMSHost> ims;
    int tierReads = 0;
};

}  // namespace

TEST_F(LoadTableGameStepTest, TheBackgroundIsTheTiersOnlyImageElseItsSecond) {
    struct Case {
        const char* name;
        // An unset hook and a hook that returns an empty list are separate cases; both must end
        // without an image or a request.
        std::optional<std::vector<std::string>> paths;  // none: the hook unset
        int32_t width;                                  // 0: no image
        const char* requested;
    };
    const Case cases[] = {
        {"one path", std::vector<std::string>{"tiers/a.png"}, 8, "/cdn/tiers/a.png"},
        {"two paths", std::vector<std::string>{"tiers/a.png", "tiers/b.png"}, 12,
         "/cdn/tiers/b.png"},
        {"three paths", std::vector<std::string>{"tiers/c.png", "tiers/b.png", "tiers/a.png"}, 12,
         "/cdn/tiers/b.png"},
        {"an empty list", std::vector<std::string>{}, 0, nullptr},
        {"no crafting model", std::nullopt, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.paths)
            UseTier(*c.paths);
        else
            LoadTableGameStep::SetTierImagesHook({});
        // Requests add up over the cases of this loop, so the check for no download compares with
        // the count taken here.
        const std::size_t before = Gets();
        Match match = NewMatch(777);
        match.step->InitStep(match.provider.get());
        if (c.width > 0) {
            ASSERT_TRUE(Downloaded(*match.step));
            // The width names the image: 12 is "b", the second entry in both longer lists, though
            // the third case has "c" first and "a" last.
            EXPECT_EQ(match.step->BackgroundSprite()->Rect().width, static_cast<float>(c.width));
            EXPECT_GE(peer.Requests(c.requested).size(), 1u);
        } else {
            // A few frames give a wrongly started download the chance to show up in the request
            // count.
            StepFrames(5);
            EXPECT_EQ(match.step->BackgroundSprite(), nullptr);
            EXPECT_EQ(Gets(), before);
        }
        // The table shows it (or keeps its own).
        AwaitReal(match.step->StartStep(match.provider.get()));
        ASSERT_NE(match.director->Table(), nullptr);
        // Without an image both sides are null, so the check holds for the empty cases as well.
        EXPECT_EQ(Background(match), match.step->BackgroundSprite().get());
    }
}

TEST_F(LoadTableGameStepTest, AStartTriggersEvent13AndBuildsTheTableWithTheGamesId) {
    MakeAdapter();
    UseTier({"tiers/a.png"});
    Match match = NewMatch(777);
    match.step->InitStep(match.provider.get());
    ASSERT_TRUE(Downloaded(*match.step));
    // The start is given no provider, so the game id and the director must come from the one
    // passed to InitStep.
    AwaitReal(match.step->StartStep(nullptr));
    EXPECT_EQ(ims->triggered, std::vector<std::string>{"13"});
    ASSERT_NE(match.director->Table(), nullptr);
    EXPECT_EQ(TableId(match), "777");
    EXPECT_EQ(Background(match), match.step->BackgroundSprite().get());

    // Once per start; the table stands as it was.
    AwaitReal(match.step->StartStep(nullptr));
    // A second start triggers the event again but does not need a new table.
    EXPECT_EQ(ims->triggered, (std::vector<std::string>{"13", "13"}));
    EXPECT_EQ(TableId(match), "777");
}

TEST_F(LoadTableGameStepTest, WithoutAnAdapterTheStartOnlyWarnsAboutTheEvent) {
    Match match = NewMatch(31);
    match.step->InitStep(match.provider.get());
    AwaitReal(match.step->StartStep(nullptr));
    // The missing host costs a single warning; the table is still built, as the lines below check.
    EXPECT_EQ(LinesWith("No in-app-message host: event 13 not triggered"), 1u);
    ASSERT_NE(match.director->Table(), nullptr);
    EXPECT_EQ(TableId(match), "31");
}

TEST_F(LoadTableGameStepTest, WhileReconnectingTheStartBuildsNothingAndTheReconnectBuildsTheTable) {
    MakeAdapter();
    Match match = NewMatch(777);
    match.step->InitStep(match.provider.get());
    // Marked before the start, as a start made during a reconnect must leave both the event and
    // the table alone.
    match.step->SetReconnecting(true);
    AwaitReal(match.step->StartStep(nullptr));
    EXPECT_EQ(match.director->Table(), nullptr);
    EXPECT_TRUE(ims->triggered.empty());

    match.step->SetReconnecting(false);
    AwaitReal(match.step->Reconnect(ReconnectRecord(4242)));
    ASSERT_NE(match.director->Table(), nullptr);
    // The id comes from the reconnect record and not from the provider, which still holds 777.
    EXPECT_EQ(TableId(match), "4242");
    EXPECT_TRUE(ims->triggered.empty());

    // Before "G1" stored the game's record a start builds nothing either.
    Match early = NewMatch();
    early.step->InitStep(early.provider.get());
    AwaitReal(early.step->StartStep(nullptr));
    EXPECT_EQ(early.director->Table(), nullptr);
    EXPECT_TRUE(ims->triggered.empty());
}

TEST_F(LoadTableGameStepTest, AReconnectDownloadsTheBackgroundFirstOnlyWhenThereIsNone) {
    // No image at init: the reconnect downloads it, then builds with it.
    Match bare = NewMatch();
    bare.step->InitStep(bare.provider.get());
    StepFrames(3);
    ASSERT_EQ(bare.step->BackgroundSprite(), nullptr);
    // Set only after InitStep has run, so the step comes to its reconnect without an image.
    UseTier({"tiers/a.png", "tiers/c.png"});
    AwaitReal(bare.step->Reconnect(ReconnectRecord(8)));
    EXPECT_EQ(tierReads, 1);
    ASSERT_NE(bare.step->BackgroundSprite(), nullptr);
    // 16 is the width of "c", so the reconnect picks the second of two paths just as the init
    // does.
    EXPECT_EQ(bare.step->BackgroundSprite()->Rect().width, 16.0f);
    ASSERT_NE(bare.director->Table(), nullptr);
    EXPECT_EQ(Background(bare), bare.step->BackgroundSprite().get());

    // With the image loaded at init the reconnect downloads nothing.
    Match loaded = NewMatch();
    loaded.step->InitStep(loaded.provider.get());
    ASSERT_TRUE(Downloaded(*loaded.step));
    const std::size_t gets = Gets();
    AwaitReal(loaded.step->Reconnect(ReconnectRecord(9)));
    // The first read was the reconnect above and the second this match's init; a third would mean
    // that the reconnect had asked again.
    EXPECT_EQ(tierReads, 2);
    EXPECT_EQ(Gets(), gets);
    EXPECT_EQ(TableId(loaded), "9");
}

TEST_F(LoadTableGameStepTest, DestroyingTheStepRemovesOnlyATableThatStands) {
    Match match = NewMatch(5);
    match.step->InitStep(match.provider.get());
    match.step->DestroyImmediate({});
    Step();
    // With no table standing, destroying the step must not ask for the removal of table objects.
    EXPECT_TRUE(PlacementCalls().empty());

    AwaitReal(match.step->StartStep(nullptr));
    ASSERT_NE(match.director->TableObject(), nullptr);
    match.step->DestroyImmediate({});
    // One entry in all, which also confirms that the earlier call added none.
    EXPECT_EQ(PlacementCalls(), std::vector<std::string>{"DestroyTableObjects"});
    // The table object is looked for after a frame has passed, not straight after the request.
    Step();
    EXPECT_EQ(match.director->TableObject(), nullptr);

    // A step never initialised has no director to ask.
    engine::GameObject::Create("Lone step")->AddComponent<LoadTableGameStep>().DestroyImmediate({});
}

namespace {

// The table on a 540 x 960 screen drawn offscreen.
class TableSnapshotTest : public LoadTableGameStepTest {
protected:
    void BuildServices() override {
        // The renderer is set up before the table is built and with the same size. It stays null
        // where offscreen drawing is not available, and the test then skips.
        renderer = UseOffscreenRenderer(540, 960);
        BuildMatchTable(540, 960);
    }
    engine::SdlRenderer* renderer = nullptr;
};

}  // namespace

// The test table drawn offscreen into build/table.png with the background
// downloaded from the content host, the table id and the notice.
TEST_F(TableSnapshotTest, TheTableIsDrawnWithTheDownloadedBackground) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    // Registered ahead of the popup that is loaded further down.
    AddHintTemplates();
    // One flat colour, so scaling the 32 pixel image up to the screen does not change what a
    // sampled pixel should show.
    const std::string felt = Png(32, {20, 110, 60, 255});
    peer.On("GET", "/cdn/tiers/felt.png", [felt](const TestHttpPeer::Request&) {
        TestHttpPeer::Reply reply;
        reply.body = felt;
        reply.contentType = "image/png";
        return reply;
    });
    UseTier({"tiers/felt.png"});
    Match match = NewMatch(777);
    match.step->InitStep(match.provider.get());
    ASSERT_TRUE(Downloaded(*match.step));
    AwaitReal(match.step->StartStep(nullptr));
    ASSERT_NE(match.director->Table(), nullptr);
    Finish(supportTexts->LoadSupportPopup(SupportTextsType::SupportError, "Opponent's turn"));
    // Lets the table and the notice settle before the picture is taken.
    StepFrames(2);
    EXPECT_EQ(TableId(match), "777");

    // The file is written for looking at; the colour checks below use a separate capture in
    // memory.
    const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "table.png";
    EXPECT_TRUE(renderer->Snapshot(path));
    auto image = renderer->Capture();
    ASSERT_TRUE(image.has_value());
    // A corner far from the texts shows the background's colour.
    const auto pixel = image->At(20, 20);
    // Each channel may be off by 3, so red passes from 17 to 23, which leaves room for rounding
    // while drawing.
    EXPECT_NEAR(pixel.r, 20, 3);
    EXPECT_NEAR(pixel.g, 110, 3);
    EXPECT_NEAR(pixel.b, 60, 3);
}
