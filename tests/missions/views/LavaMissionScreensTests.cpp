// The lava template's screens, tiles and avatars as the triggers of their
// animators, on a test template whose animator holds every trigger of the
// round (and a "WinPanel" layer), five tiles and four opponents, on the
// manual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/core/Destroy.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/data/Json.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "missions/views/lava/LavaMissionAnimationsHandler.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

namespace {

using Handler = LavaMissionAnimationsHandler;

// One state of a test animator. The name serves as the state's name and as the trigger that enters
// it, so a test can fire and check the same constant.
struct LavaStateSpec {
    std::string name;
    float length;  // 0: a state without a clip
};

// An animator controller whose states are each entered from any state by the
// trigger of the same name; layers as (name, states).
std::shared_ptr<const engine::AnimatorController> TriggeredStates(
    const std::vector<std::pair<std::string, std::vector<LavaStateSpec>>>& layers) {
    // Parameters and clips are collected over all layers, since they belong to the controller;
    // states and transitions are kept per layer.
    engine::Json parameters = engine::Json::array();
    engine::Json clips = engine::Json::array();
    engine::Json layerList = engine::Json::array();
    for (const auto& [layerName, states] : layers) {
        // Each layer rests in "Idle", which has no clip, until a first trigger arrives. Tests use
        // it to show that an animator was left alone.
        engine::Json stateList = engine::Json::array({{{"name", "Idle"}, {"clip", nullptr}}});
        engine::Json transitions = engine::Json::array();
        for (const LavaStateSpec& state : states) {
            parameters.push_back({{"name", state.name}, {"type", "trigger"}});
            engine::Json clip = nullptr;
            // The layer's name is put in front, as in "Base Layer/ShowInfo", which keeps clips of
            // different layers apart. A length of 0 leaves the clip null.
            if (state.length > 0) {
                clip = layerName + "/" + state.name;
                clips.push_back({{"name", clip}, {"length", state.length}, {"loop", false}});
            }
            stateList.push_back({{"name", state.name}, {"clip", clip}});
            // Entered from any state and without a blend, so tests may fire triggers in any order
            // and find the new state right after the frame that reads them.
            transitions.push_back({{"from", "Any"},
                                   {"to", state.name},
                                   {"duration", 0},
                                   {"conditions", engine::Json::array({{{"param", state.name},
                                                                        {"op", "trigger"}}})}});
        }
        layerList.push_back({{"name", layerName},
                             {"default", "Idle"},
                             {"states", stateList},
                             {"transitions", transitions}});
    }
    const engine::Json controller{{"format", "gondel-animator/1"},
                                  {"parameters", parameters},
                                  {"clips", clips},
                                  {"layers", layerList}};
    return engine::AnimatorControllerParser::Parse(controller.dump(), "lava test");
}

engine::AnimationCurve StraightCurve() {
    engine::AnimationCurve curve;
    curve.AddKey(0, 0);
    curve.AddKey(1, 1);
    return curve;
}

// Answers false for a missing animator, so a lost reference fails the check instead of crashing
// the test. Layer 0 is the base layer and the win panel is layer 1.
bool IsInState(const engine::Ref<engine::Animator>& animator, const char* state, int layer = 0) {
    return animator && animator->GetCurrentStateInfo(layer).IsName(state);
}

class LavaMissionScreensTest : public EngineFixture {
protected:
    // The expected times rest on these counts: leaving out the first of five tiles makes four
    // share the main screen's 2 s, which gives 0.5 s each. Changing a count means working the
    // times out again.
    static constexpr int TILES = 5;
    static constexpr int OPPONENTS = 4;

    void SetUp() override {
        EngineFixture::SetUp();
        root = engine::GameObject::Create("LavaTemplate");
        handler = &root->AddComponent<Handler>();
        auto& animator = root->AddComponent<engine::Animator>();
        // The lengths are what the tests measure: 2 s for the main screen, 0.6 s for closing the
        // win panel. The order of the layers matters too, because the win panel is later looked up
        // by its index 1.
        animator.SetController(
            TriggeredStates({{"Base Layer",
                              {{Handler::OPT_IN_START_SCREEN_TRIGGER, 0.5f},
                               {Handler::START_BUTTON_CLICKED_TRIGGER, 0.5f},
                               {Handler::MAIN_SCREEN_TRIGGER, 2.0f},
                               {Handler::TRANSITION_FROM_COMPLETED_TO_OPT_IN, 0.5f},
                               {Handler::TRANSITION_TO_LOSE, 0.8f},
                               {Handler::FIRST_TILE_SHOW_TRIGGER, 0},
                               {Handler::FIRST_TILE_HIDE_TRIGGER, 0},
                               {Handler::FIRST_TILE_EXIT_TRIGGER, 0.3f},
                               {Handler::LAVA_MAIN_PLAYERS_PANEL_ANIMATOR_STATE, 0.3f},
                               {"ShowInfo", 0.4f},
                               {"CloseInfo", 0.4f}}},
                             {Handler::WIN_SCREEN_ANIMATOR_LAYER, {{"WinClose", 0.6f}}}}));
        handler->_templateAnimator = engine::Ref<engine::Animator>(&animator);
        // These three names must match states of the controller above, or the handler would fire
        // triggers that lead nowhere.
        handler->_showInfoScreen = "ShowInfo";
        handler->_closeInfoTrigger = "CloseInfo";
        handler->_winCloseTrigger = "WinClose";
        // With these delays a step shows the players' panel at 0.5 + 0.2 = 0.7 s and leaves the
        // old tile at 0.5 + 2.5 * 0.2 = 1.0 s.
        handler->_delayBetweenAvatarJumpToOpponentsJump = 0.5f;
        handler->_delayBetweenJumpingOpponents = 0.2f;
        handler->_delayBetweenDrowningPlayers = 0.1f;
        // One controller serves every tile; the state lives in each tile's own animator, so the
        // tiles can still be told apart.
        const auto tileController = TriggeredStates({{"Base Layer",
                                                      {{Handler::TILE_IDLE_TRIGGER, 0},
                                                       {Handler::TILE_ENTRY_TRIGGER, 0.4f},
                                                       {Handler::TILE_EXIT_TRIGGER, 0.4f},
                                                       {Handler::TILE_HIDE_TRIGGER, 0}}}});
        for (int i = 0; i < TILES; ++i) {
            engine::GameObject* tile = engine::GameObject::Create("Tile" + std::to_string(i + 1),
                                                                  &root->Transform(), true);
            auto& tileAnimator = tile->AddComponent<engine::Animator>();
            tileAnimator.SetController(tileController);
            LavaMissionTileViewData data;
            data.Animator = engine::Ref<engine::Animator>(&tileAnimator);
            // Tiles stand 2 apart. For i = 1 the player lands at x 4, the opponents at 4, 4.3, 4.6
            // and 4.9, and the drop places are at 2, 2.3 and 2.6, five below the landings.
            data.PlayerJumpPos = Place(tile, {2.0f * (i + 1), 1, 0});
            for (int o = 0; o < OPPONENTS; ++o)
                data.OppJumpPosList.push_back(Place(tile, {2.0f * (i + 1) + 0.3f * o, 1, 0}));
            for (int d = 0; d < 3; ++d)
                data.PlayersDrownPosList.push_back(Place(tile, {2.0f * i + 0.3f * d, -4, 0}));
            tiles.push_back(data);
        }
        const auto avatarController = TriggeredStates({{"Base Layer",
                                                        {{Handler::AVATAR_IDLE_TRIGGER, 0},
                                                         {Handler::AVATAR_SPAWN_TRIGGER, 0.3f},
                                                         {Handler::AVATAR_WIN_TRIGGER, 0.7f},
                                                         {"jump", 0.3f},
                                                         {"land", 0.2f},
                                                         {"drown", 0.4f}}}});
        // Builds an avatar whose jump and view hold the same animator, so a trigger set through
        // either one shows up in the state the tests read from the view.
        const auto avatar = [&](const std::string& name) {
            engine::GameObject* object = engine::GameObject::Create(name, &root->Transform(), true);
            auto& avatarAnimator = object->AddComponent<engine::Animator>();
            avatarAnimator.SetController(avatarController);
            auto& jump = object->AddComponent<LavaJumpTween>();
            jump._tweenSpeed = 0.3f;
            jump._landingTriggerTime = 0.3f;
            jump._tweenCurveX = StraightCurve();
            jump._targetOverTweenCurveY = StraightCurve();
            jump._targetBelowTweenCurveY = StraightCurve();
            jump._animator = engine::Ref<engine::Animator>(&avatarAnimator);
            auto& view = object->AddComponent<LavaMissionAvatarView>();
            view.JumpTween = engine::Ref<LavaJumpTween>(&jump);
            view.Animator = engine::Ref<engine::Animator>(&avatarAnimator);
            return engine::Ref<LavaMissionAvatarView>(&view);
        };
        player = avatar("Player");
        // The handler gets the very animators that the views hold. The opponents' list keeps the
        // order of the views, which lets ShowAvatar's index be checked against opponents[index].
        handler->_playerAvatarAnimator = player->Animator;
        for (int o = 0; o < OPPONENTS; ++o) {
            opponents.push_back(avatar("Opponent" + std::to_string(o)));
            handler->_oppAvatarsAnimators.push_back(opponents.back()->Animator);
        }
        // One frame passes before the test begins, so this first update of the animators is not
        // part of any time measured later.
        Step();
    }
    void TearDown() override {
        // Tiles, places and avatars all hang below the root, so this one call clears them.
        if (root)
            engine::Destroy(root);
        EngineFixture::TearDown();
    }

    engine::Ref<engine::Transform> Place(engine::GameObject* tile, engine::Vector3 at) {
        engine::GameObject* place = engine::GameObject::Create("Place", &tile->Transform());
        place->Transform().SetPosition(at);
        return engine::Ref<engine::Transform>(&place->Transform());
    }
    // Starts a flow inside a frame, before its animators run, as the app does
    // (a click, a task): a trigger set between two frames is read only after
    // the next frame's tasks.
    engine::Task<void> StartInFrame(const std::function<engine::Task<void>()>& start) {
        // The task is created inside the step, when the posted action runs, so it needs a holder
        // that can start out empty. The step must come before the return, which reads that holder.
        // This frame is not counted by a later StepUntil, one reason why times are compared with a
        // tolerance of a few frames.
        std::optional<engine::Task<void>> task;
        engine::MainThread::Post([&] { task = start(); });
        Step();
        return *task;
    }
    // Steps frames until done() or seconds passed; the game time it took.
    double StepUntil(const std::function<bool()>& done, double seconds) {
        // The condition is asked before the first step, so something already done answers 0. On a
        // timeout the answer is about the limit itself, so callers that check the time pass a
        // limit well above the time they expect.
        const double frame = engine::ToSeconds(kFrame);
        double now = 0;
        while (!done() && now < seconds) {
            Step();
            now += frame;
        }
        return now;
    }

    engine::GameObject* root = nullptr;
    Handler* handler = nullptr;
    std::vector<LavaMissionTileViewData> tiles;
    engine::Ref<LavaMissionAvatarView> player;
    Handler::AvatarViews opponents;
};

}  // namespace

TEST_F(LavaMissionScreensTest, TheTilesEnterAfterTheMainScreenSharingWhatRemainsOfIt) {
    const std::vector<LavaMissionTileViewData> entering(tiles.begin() + 1, tiles.end());
    auto transition =
        StartInFrame([&] { return handler->ShowOptInToMainScreenTransition(entering); });
    const double frame = engine::ToSeconds(kFrame);
    // The tiles wait for the "MainScreen" state's 2 s.
    const double firstEntry =
        StepUntil([&] { return IsInState(entering[0].Animator, "Enter"); }, 4);
    // The limit of 4 s is twice the expected time, so a tile that never enters fails here as well.
    EXPECT_NEAR(firstEntry, 2.0, 2.5 * frame);
    EXPECT_TRUE(IsInState(handler->_templateAnimator, Handler::MAIN_SCREEN_TRIGGER));
    // Set again, it is not left: the four tiles share its 2 s, one every 0.5 s.
    for (size_t i = 1; i < entering.size(); ++i) {
        SCOPED_TRACE(i);
        // Without this check a tile that had entered too early would only show up as a wait of 0.
        EXPECT_FALSE(IsInState(entering[i].Animator, "Enter"));
        // Each wait counts from the entry of the tile before, giving entries near 2.0, 2.5, 3.0
        // and 3.5 s, and small errors of one frame do not add up.
        const double waited =
            StepUntil([&] { return IsInState(entering[i].Animator, "Enter"); }, 1);
        EXPECT_NEAR(waited, 0.5, 2.5 * frame);
    }
    EXPECT_TRUE(IsInState(tiles[0].Animator, "Idle")) << "the first tile is not among them";
    // The last tile's share of 0.5 s may still be running when it enters, so the transition gets
    // up to another second to end.
    StepUntil([&] { return transition.Completed(); }, 1);
    EXPECT_TRUE(transition.Completed());
}

TEST_F(LavaMissionScreensTest,
       ShowingTheTilesFromAnIndexLeavesTheOnesBeforeAndTheFirstIsTheTemplates) {
    // From index 1 on the tiles play their entry. The first tile has no part in that: the last
    // argument decides whether the template's animator shows or hides it.
    handler->ShowTiles(false, tiles, 1, true);
    Step();
    EXPECT_TRUE(IsInState(tiles[0].Animator, "Idle"));
    for (int i = 1; i < TILES; ++i)
        EXPECT_TRUE(IsInState(tiles[i].Animator, Handler::TILE_ENTRY_TRIGGER)) << i;
    EXPECT_TRUE(IsInState(handler->_templateAnimator, Handler::FIRST_TILE_SHOW_TRIGGER));

    // With true as first argument the tiles go to idle instead of entering. Tile 2 lies below
    // index 3 and must keep the entry state from the first call.
    handler->ShowTiles(true, tiles, 3, false);
    Step();
    EXPECT_TRUE(IsInState(tiles[2].Animator, Handler::TILE_ENTRY_TRIGGER)) << "left as it was";
    EXPECT_TRUE(IsInState(tiles[3].Animator, Handler::TILE_IDLE_TRIGGER));
    EXPECT_TRUE(IsInState(tiles[4].Animator, Handler::TILE_IDLE_TRIGGER));
    EXPECT_TRUE(IsInState(handler->_templateAnimator, Handler::FIRST_TILE_HIDE_TRIGGER));

    // Hiding takes no index and reaches tile 0 too, which both calls above had left out.
    handler->HideTiles(tiles);
    Step();
    for (int i = 0; i < TILES; ++i)
        EXPECT_TRUE(IsInState(tiles[i].Animator, Handler::TILE_HIDE_TRIGGER)) << i;
}

TEST_F(LavaMissionScreensTest, AStepLeavesThePreviousTileAtOneSecondAndUpdatesTheCountBefore) {
    std::optional<double> panelAt;
    std::optional<double> exitAt;
    std::optional<double> firstExitAt;
    const double frame = engine::ToSeconds(kFrame);
    auto step = handler->ShowChallengeAdvance(tiles[1], player, opponents, {}, tiles[0], true, {});
    // The time starts at one frame because it is read after the step in the same pass.
    for (double now = frame; now < 1.6; now += frame) {
        Step();
        // The panel has to be caught while the loop runs: the first tile's exit uses the same
        // layer of the same animator and replaces this state at about 1.0 s.
        if (!panelAt &&
            IsInState(handler->_templateAnimator, Handler::LAVA_MAIN_PLAYERS_PANEL_ANIMATOR_STATE))
            panelAt = now;
        if (!exitAt && IsInState(tiles[0].Animator, Handler::TILE_EXIT_TRIGGER))
            exitAt = now;
        if (!firstExitAt && IsInState(handler->_templateAnimator, Handler::FIRST_TILE_EXIT_TRIGGER))
            firstExitAt = now;
    }
    EXPECT_TRUE(step.Completed());
    // The players' panel: the opponents' delay after the player's jump.
    ASSERT_TRUE(panelAt);
    EXPECT_NEAR(*panelAt, 0.7, 2.5 * frame);
    // The tile left: the player's delay and two and a half opponents' delays.
    ASSERT_TRUE(exitAt);
    // The tile must go at this time even though no dropping players were passed, so its exit
    // cannot hang on a drop.
    EXPECT_NEAR(*exitAt, 1.0, 2.5 * frame);
    ASSERT_TRUE(firstExitAt) << "the previous stage was the first";
    EXPECT_NEAR(*firstExitAt, 1.0, 2.5 * frame);
    EXPECT_TRUE(IsInState(tiles[1].Animator, "Idle")) << "the tile reached is not told";
}

TEST_F(LavaMissionScreensTest, AnAvatarSpawnsByItsIndexAndAnIndexBeyondTheAvatarsDoesNothing) {
    // The indexes are one below the range, the first one past its end (4 for four opponents) and
    // one far beyond.
    for (int index : {-1, OPPONENTS, OPPONENTS + 3})
        handler->ShowAvatar(index);
    Step();
    for (const auto& opponent : opponents)
        EXPECT_TRUE(IsInState(opponent->Animator, "Idle"));
    handler->ShowAvatar(2);
    Step();
    EXPECT_TRUE(IsInState(opponents[2]->Animator, Handler::AVATAR_SPAWN_TRIGGER));
    EXPECT_TRUE(IsInState(opponents[1]->Animator, "Idle"));

    // After these two calls opponent 2, which had just spawned, must be back in idle with the
    // others, while the player spawns; the two calls do not undo each other.
    handler->ShowPlayers(nullptr);
    handler->ShowPlayerAvatar(false);
    Step();
    for (const auto& opponent : opponents)
        EXPECT_TRUE(IsInState(opponent->Animator, Handler::AVATAR_IDLE_TRIGGER));
    EXPECT_TRUE(IsInState(player->Animator, Handler::AVATAR_SPAWN_TRIGGER));
}

TEST_F(LavaMissionScreensTest, TheWinAndLoseScreensLastTheirStates) {
    const double frame = engine::ToSeconds(kFrame);
    auto win = StartInFrame([&] { return handler->ShowAvatarWinAnimation(); });
    // The 0.7 s are the length of the avatar's win state in SetUp, so the task must follow the
    // animator and not a fixed time.
    EXPECT_NEAR(StepUntil([&] { return win.Completed(); }, 2), 0.7, 2.5 * frame);
    EXPECT_TRUE(IsInState(player->Animator, Handler::AVATAR_WIN_TRIGGER));

    // The win screen closes on its own layer.
    auto close = StartInFrame([&] { return handler->WinScreenToMainScreenTransition(); });
    // The 0.6 s come from "WinClose" on the second layer. Waiting on the base layer instead would
    // read the wrong state's length.
    EXPECT_NEAR(StepUntil([&] { return close.Completed(); }, 2), 0.6, 2.5 * frame);
    EXPECT_TRUE(IsInState(handler->_templateAnimator, "WinClose", 1));

    // Both lists are empty, so the flow has to finish without an avatar to move. Its length is not
    // checked, just that it ends within 3 s and leaves the right states.
    auto lose =
        StartInFrame([&] { return handler->ShowLoseAnimation(tiles[1], {}, {}, tiles[2]); });
    StepUntil([&] { return lose.Completed(); }, 3);
    EXPECT_TRUE(lose.Completed());
    EXPECT_TRUE(IsInState(handler->_templateAnimator, Handler::TRANSITION_TO_LOSE));
    EXPECT_TRUE(IsInState(tiles[1].Animator, Handler::TILE_EXIT_TRIGGER))
        << "the tile the player stood on goes with the last drop";
}

// How a step looks: the player hops up to the next tile, an opponent follows
// and a player on the tile left behind drops into the lava. Offscreen
// snapshots at 0, 0.3 and 0.6 s: build/lava-jump-0.png, -1.png, -2.png.
TEST_F(LavaMissionScreensTest, AStepDrawnAtThreeMoments) {
    // Where no offscreen renderer can be made, the test is skipped, not failed, and none of its
    // checks run.
    engine::SdlRenderer* renderer = UseOffscreenRenderer(640, 360);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    // The stage is drawn with avatars and places of its own on a canvas. From SetUp only the
    // handler is used, and its delays are shortened below.
    const UiRoot ui = MakeUi();
    engine::Transform& stage = ui.canvasObject->Transform();
    MakeImage(stage, "Lava", {0, 0, 640, 70}).SetColor(engine::Color(0.95f, 0.35f, 0.05f, 1));
    const auto tile = [&](const char* name, engine::Rect area) {
        MakeImage(stage, name, area).SetColor(engine::Color(0.35f, 0.3f, 0.28f, 1));
    };
    tile("Tile1", {60, 110, 220, 30});
    tile("Tile2", {360, 150, 220, 30});
    // Landing places are bare rects of one unit without an image, so they guide the jumps but do
    // not show in the pictures.
    const auto place = [&](const char* name, float x, float y) {
        engine::RectTransform& rect = MakeRect(stage, name, {x, y, 1, 1});
        return engine::Ref<engine::Transform>(&rect);
    };
    const auto avatar = [&](const char* name, engine::Rect area, engine::Color color) {
        engine::Image& image = MakeImage(stage, name, area);
        image.SetColor(color);
        auto& jump = image.GameObject().AddComponent<LavaJumpTween>();
        jump._tweenSpeed = 0.3f;
        jump._landingTriggerTime = 0.3f;
        jump._tweenCurveX = StraightCurve();
        jump._targetOverTweenCurveY = StraightCurve();
        jump._targetBelowTweenCurveY = StraightCurve();
        // A threshold of 100 lies between the short hop to a landing at y 180 and the long fall to
        // y 20, so the two kinds of jump fall on different sides of it.
        jump._yThreshold = 100;
        jump._jumpPowerUnderThreshold = 3;
        jump._jumpPowerOverThreshold = 0.6f;
        auto& view = image.GameObject().AddComponent<LavaMissionAvatarView>();
        view.JumpTween = engine::Ref<LavaJumpTween>(&jump);
        return engine::Ref<LavaMissionAvatarView>(&view);
    };
    const auto me = avatar("Me", {200, 140, 40, 40}, engine::Color(0.2f, 0.6f, 1, 1));
    const auto rival = avatar("Rival", {140, 140, 40, 40}, engine::Color(0.3f, 0.85f, 0.3f, 1));
    const auto sinking =
        avatar("Sinking", {80, 140, 40, 40}, engine::Color(0.85f, 0.85f, 0.85f, 1));
    LavaMissionTileViewData next;
    next.PlayerJumpPos = place("MyLanding", 500, 180);
    next.OppJumpPosList = {place("RivalLanding", 420, 180)};
    LavaMissionTileViewData left;
    left.PlayersDrownPosList = {place("Drop", 90, 20)};
    // The short delays fit the step into the pictures: the rival starts at 0.2 s and the sinking
    // player at 0.2 + 0.04 = 0.24 s. Both are on their way at 0.3 s, and everyone has arrived by
    // 0.6 s.
    handler->_delayBetweenAvatarJumpToOpponentsJump = 0.2f;
    handler->_delayBetweenJumpingOpponents = 0.04f;
    auto step = handler->ShowChallengeAdvance(next, me, {rival}, {sinking}, left, false, {});
    const auto snapshot = [&](int index) {
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       ("lava-jump-" + std::to_string(index) + ".png")));
    };
    // One frame runs first so that the jump has been started and the scene is up to date; the
    // later pictures are therefore one frame past 0.3 and 0.6 s.
    Step();
    snapshot(0);
    StepFor(engine::Seconds(0.3));
    snapshot(1);
    EXPECT_GT(rival->Transform().Position().y, 160) << "the rival is in the air";
    StepFor(engine::Seconds(0.3));
    snapshot(2);
    EXPECT_NEAR(me->Transform().Position().x, 500, 1);
    EXPECT_NEAR(rival->Transform().Position().x, 420, 1);
    EXPECT_NEAR(sinking->Transform().Position().y, 20, 1);
}
