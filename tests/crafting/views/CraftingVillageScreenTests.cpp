/*
 * Tests the build buttons, the village screen and the whole flow from a tap to the tier check, on
 * objects put together in code. Three fixtures build on each other: the first registers the
 * templates, the second adds the screen and a village with a camera, and the third uses the
 * evergreen controller with the fake server. The screen tests place the village with the
 * controller before making the screen, then step a frame and call ToggleElements, which lays out
 * the buttons. Time moves only when a test steps it, so delays can be checked on either side of
 * their limits.
 */
#include <gtest/gtest.h>

#include "crafting/views/BaseCraftingVillageCamera.h"
#include "crafting/views/CraftingComet.h"
#include "crafting/views/CraftingStructureButtonStarView.h"
#include "crafting/views/CraftingStructureButtonView.h"
#include "crafting/views/CraftingVillageCamera.h"
#include "crafting/views/CraftingVillageUI.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Clock.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"

#include "VillageViewsFixture.h"
#include "crafting/controllers/ControllerType.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/fake_server/FakeCraftingServer.h"

namespace {

// These names tie the registrations in SetUp to the templates that the tests instantiate or hand
// to the screen, so both sides must use the same constant.
constexpr const char* BUTTON = "Test/StructureButton";
constexpr const char* REMINDER = "Test/Reminder";
constexpr const char* COMET = "Test/Comet";

// The build buttons and the village screen over a village of structure
// views, on the controller's test variant.
class CraftingVillageScreenTest : public VillageViewsFixture {
protected:
    void SetUp() override {
        VillageViewsFixture::SetUp();
        // The last press time belongs to the class and not to one button, so without the reset a
        // press from the previous test could block the first press here.
        CraftingStructureButtonView::ResetLastButtonPressTime();
        engine::Templates::Register(BUTTON, [] { return MakeButton(); });
        engine::Templates::Register(COMET, [] {
            auto root = engine::GameObject::CreateDetached("Comet", true);
            root->AddComponent<CraftingComet>();
            return root;
        });
        engine::Templates::Register(REMINDER,
                                    [] { return engine::GameObject::CreateDetached("Reminder"); });
    }

    // A button with a pressable child, a cost label, four stars and the
    // four icons; the sprite keys of "T" given, the index-fields set.
    static std::unique_ptr<engine::GameObject> MakeButton() {
        auto root = engine::GameObject::CreateDetached("StructureButton", true);
        auto& view = root->AddComponent<CraftingStructureButtonView>();
        // The pressable part is a child of its own. Hiding it takes the cost, stars and icons
        // away, while the view on the root stays active and can bring it back later.
        engine::GameObject* press = engine::GameObject::Create("Press", &root->Transform());
        view.button = &press->AddComponent<engine::Button>();
        view.costText =
            &engine::GameObject::Create("Cost", &press->Transform())->AddComponent<engine::Text>();
        // Four stars are the most a button here can show. A structure with fewer levels hides the
        // rest, so a maximum of 3 leaves the last star inactive.
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* star =
                engine::GameObject::Create("Star" + std::to_string(i), &press->Transform());
            auto& starView = star->AddComponent<CraftingStructureButtonStarView>();
            // The fill is separate from its star, so a level not yet built can show as an empty
            // star: the star active, the fill not.
            engine::GameObject* fill = engine::GameObject::Create("Fill", &star->Transform());
            auto& clips = fill->AddComponent<engine::ClipPlayer>();
            // The clips carry no animation, only a name and a length. The names matter, because
            // Stars tells a damaged star from a built one by which clip is playing.
            clips.AddClip(engine::ClipInfo{"StructureButtonStarFill", 0.2f});
            clips.AddClip(engine::ClipInfo{"StructureButtonDamagedStarFill", 0.2f});
            starView.enabledView = &clips;
            view.starsIcons.emplace_back(&starView);
        }
        view.sufficientIcon = engine::GameObject::Create("Sufficient", &press->Transform());
        view.insufficientIcon = engine::GameObject::Create("Insufficient", &press->Transform());
        view.repairSufficientIcon =
            engine::GameObject::Create("RepairSufficient", &press->Transform());
        view.repairInsufficientIcon =
            engine::GameObject::Create("RepairInsufficient", &press->Transform());
        // Fallback icons for a balance type without an entry in the dictionary below: 1 is written
        // when the balance covers the cost, 2 when it doesn't.
        view.textSufficientTokenBalanceIconIndexInSpritesheet = 1;
        view.textInsufficientTokenBalanceIconIndexInSpritesheet = 2;
        // The first key names the icon for a balance that covers the cost, the second the one for
        // a balance that falls short.
        view.GoodTypeToSpritesheetKeyDict.emplace("T", SpriteSheetKeys("token", "token_grey"));
        view.GoodTypeToSpritesheetKeyDict.emplace("CT", SpriteSheetKeys("token", "token_grey"));
        view.buttonClickAndroidHapticPreset = {0.5f, 0.1f, 0.2f};
        return root;
    }

    // Makes a button from the template without a screen around it. It isn't refreshed here, so a
    // test that looks at its stars, cost or icons calls UpdateView itself.
    CraftingStructureButtonView& Button(int index) {
        engine::GameObject* made = engine::Templates::Instantiate(BUTTON, nullptr);
        auto& view = *made->GetComponent<CraftingStructureButtonView>();
        view.SetStructureIndex(index);
        return view;
    }

    // Writes one character for each star: '-' for a hidden star, 'o' for an empty one, 'd' while
    // the damaged clip plays and 'F' for any other fill. A structure at level 2 of 3 gives "FFo-"
    // on the four stars. A damaged star reads as 'd' only while its clip plays, so the stars must
    // be read soon after the refresh.
    static std::string Stars(const CraftingStructureButtonView& view) {
        std::string stars;
        for (const auto& star : view.starsIcons) {
            if (!star->GameObject().ActiveSelf()) {
                stars += '-';
                continue;
            }
            const engine::ClipPlayer& fill = *star->enabledView;
            if (!fill.GameObject().ActiveSelf())
                stars += 'o';
            else
                stars += fill.IsPlaying("StructureButtonDamagedStarFill") ? 'd' : 'F';
        }
        return stars;
    }
};

TEST_F(CraftingVillageScreenTest, PressesOfAnyTwoButtonsCloserThanTheGapDropTheSecond) {
    MakeController();
    SetStructures({{0, 3, 100}, {0, 3, 100}});
    // A short balance: the press counts, the controller reports the shortage.
    Model().CraftingBalance().SetAmount(10);
    CraftingStructureButtonView& first = Button(0);
    CraftingStructureButtonView& second = Button(1);
    Step();
    struct Case {
        int64_t gapMs;
        std::size_t presses;
    };
    // The two gaps lie on either side of the limit: 50 ms is too close and drops the second press,
    // 150 ms lets it through. Each accepted press makes one haptic call, so the number of calls is
    // the number of presses that counted.
    for (const Case& c : {Case{50, 1}, Case{150, 2}}) {
        SCOPED_TRACE(c.gapMs);
        haptics->calls.clear();
        // Long enough for the buttons blocked in the previous round to open again and for the last
        // press to be well past the gap.
        StepFor(engine::Seconds(2));
        first.OnButtonClick();
        StepFor(engine::Milliseconds(c.gapMs));
        second.OnButtonClick();
        EXPECT_EQ(haptics->calls.size(), c.presses);
        EXPECT_EQ(Logs().Contains("Blocking press on crafting button at index 1 as it was done too "
                                  "close in time to another button press."),
                  c.presses == 1);
        // Without this the blocked press of the 50 ms round would still be in the log and fail the
        // 150 ms round.
        Logs().Clear();
    }
}

TEST_F(CraftingVillageScreenTest, AShortBalanceUnblocksThePressedButtonAfterItsBlockTime) {
    MakeController();
    SetStructures({{0, 3, 100}});
    // One short of the cost of 100, so the press is accepted but no build can follow.
    Model().CraftingBalance().SetAmount(99);
    CraftingStructureButtonView& view = Button(0);
    Step();
    view.UpdateView(std::nullopt, false, 0, false);
    ASSERT_TRUE(view.ProtectedButton()->ButtonEnabled());
    view.OnButtonClick();
    Step();
    EXPECT_FALSE(view.ProtectedButton()->ButtonEnabled());
    // The block is checked at about 0.9 s and again at 1.1 s, which brackets its length of about a
    // second without depending on the exact frame. The button is only blocked meanwhile, not
    // hidden.
    StepFor(engine::Milliseconds(900));
    EXPECT_FALSE(view.ProtectedButton()->ButtonEnabled());
    StepFor(engine::Milliseconds(200));
    EXPECT_TRUE(view.ProtectedButton()->ButtonEnabled());
    EXPECT_TRUE(view.button->GameObject().ActiveSelf());
}

TEST_F(CraftingVillageScreenTest, TheCostTakesTheBalanceTypesKeyAndAnEqualBalanceAffords) {
    MakeController();
    SetStructures({{1, 3, 1500}});
    ExpectErrors({"Balance Icons Sprite Sheet does not contain a definition for X"});
    CraftingStructureButtonView& view = Button(0);
    auto sufficient = std::make_shared<engine::Material>();
    auto insufficient = std::make_shared<engine::Material>();
    view.textSufficientMaterial = sufficient;
    view.textInsufficientMaterial = insufficient;
    // The repair materials are objects of their own, so a plain structure that took one of them
    // would fail the pointer comparison below.
    view.textRepairSufficientMaterial = std::make_shared<engine::Material>();
    view.textRepairInsufficientMaterial = std::make_shared<engine::Material>();
    Step();
    struct Case {
        std::string type;
        int64_t balance;
        std::string text;
        bool error;
    };
    // The cost is 1,500 in every case. A balance of 1500 is enough and 1499 isn't, which fixes the
    // comparison as "at least". C and X have no sprite key: C can pay and gets index 1, X can't
    // and gets index 2. The error flag stands only for the message of the insufficient sheet, so
    // it is set for X alone.
    for (const Case& c :
         {Case{"T", 1500, "<sprite=token>1,500", false},
          Case{"T", 1499, "<sprite=token_grey>1,500", false},
          Case{"C", 1500, "<sprite=1>1,500", false}, Case{"X", 0, "<sprite=2>1,500", true}}) {
        SCOPED_TRACE(c.type + " " + std::to_string(c.balance));
        Logs().Clear();
        Model().CraftingBalance().SetType(c.type);
        Model().CraftingBalance().SetAmount(c.balance);
        view.UpdateView(std::nullopt, false, 0, false);
        EXPECT_EQ(view.costText->GetText(), c.text);
        EXPECT_EQ(view.CanAfford(), c.balance >= 1500);
        EXPECT_EQ(view.costText->SharedMaterial(),
                  c.balance >= 1500 ? view.textSufficientMaterial : view.textInsufficientMaterial);
        EXPECT_EQ(view.sufficientIcon->ActiveSelf(), c.balance >= 1500);
        EXPECT_EQ(view.insufficientIcon->ActiveSelf(), c.balance < 1500);
        EXPECT_EQ(
            Logs().Contains("Crafting Button Insufficient Balance Icons Sprite Sheet does not "
                            "contain a definition for X good type, returning fallback "
                            "index- 2"),
            c.error);
    }
}

// Serves every attacker picture from memory, counting the fetches.
class PictureController : public TestCraftingController {
public:
    using TestCraftingController::TestCraftingController;
    // The path is taken by value, so the coroutine still owns it after the wait when it makes the
    // sprite. The wait makes the picture arrive a frame after it was asked for, as a real fetch
    // would come later than the refresh.
    engine::Task<std::shared_ptr<engine::Sprite>> GetRemoteSprite(std::string path) override {
        fetched.push_back(path);
        co_await engine::NextFrame();
        co_return std::make_shared<engine::Sprite>(path, engine::Vector2{0.5f, 0.5f},
                                                   std::array<float, 4>{0, 0, 0, 0}, 100.0f);
    }
    std::vector<std::string> fetched;
};

TEST_F(CraftingVillageScreenTest, ADamagedStructureShowsItsLostLevelsAsDamagedStars) {
    auto made = std::make_unique<PictureController>(&general, &comms, nullptr, sounds.get(),
                                                    &popups, nullptr, &containers, haptics.get(),
                                                    "http://crafting.test");
    // Taken before the pointer is moved into the controller's instance. The move hands over
    // ownership but leaves the object where it is, so the reference stays good for reading the
    // fetches.
    PictureController& controller = *made;
    QuarloCraftingController::SetInstance(std::move(made));
    auto opponent =
        std::make_shared<CraftingOtherUserModel>(7, "Rival", std::string("avatars/rival.png"), 0);
    std::vector<CraftingStructureModel> structures;
    // Level 1 of 4, with 3 levels before the damage. That makes one built star, 3 - 1 = 2 damaged
    // ones and 4 - 3 = 1 empty one, so "Fddo". The structure below is at 2 of 3 and has lost
    // nothing: two built, one empty and the fourth star hidden.
    structures.emplace_back(CraftingStructureState::Damaged, 1, 4, 3, 50, QuarloGoodsList{},
                            opponent);
    structures.emplace_back(CraftingStructureState::InProgress, 2, 3, 2, 50, QuarloGoodsList{},
                            nullptr);
    Model().Tier =
        std::make_shared<CraftingTierModel>(3, CraftingTierState::InProgress, std::move(structures),
                                            std::nullopt, std::nullopt, std::nullopt);
    Model().CraftingBalance().SetAmount(100);
    CraftingStructureButtonView& damaged = Button(0);
    CraftingStructureButtonView& plain = Button(1);
    damaged.textRepairSufficientMaterial = std::make_shared<engine::Material>();
    damaged.opponentImage = &engine::GameObject::Create("Opponent", &damaged.Transform())
                                 ->AddComponent<engine::Image>();
    Step();
    damaged.UpdateView(std::nullopt, false, 0, false);
    plain.UpdateView(std::nullopt, false, 0, false);
    EXPECT_EQ(Stars(damaged), "Fddo");
    EXPECT_EQ(Stars(plain), "FFo-");
    EXPECT_TRUE(damaged.repairSufficientIcon->ActiveSelf());
    EXPECT_EQ(damaged.costText->SharedMaterial(), damaged.textRepairSufficientMaterial);
    EXPECT_FALSE(damaged.sufficientIcon->ActiveSelf());
    EXPECT_TRUE(plain.sufficientIcon->ActiveSelf());
    EXPECT_FALSE(plain.repairSufficientIcon->ActiveSelf());
    // The picture comes in a frame later; a second refresh fetches nothing.
    StepFrames(2);
    ASSERT_NE(damaged.opponentImage->Sprite(), nullptr);
    // The picture is already in place, so this refresh must not ask for it again. The frames after
    // it give a second fetch time to show up in the list.
    damaged.UpdateView(std::nullopt, false, 0, false);
    StepFrames(2);
    EXPECT_EQ(controller.fetched, (std::vector<std::string>{"avatars/rival.png"}));
}

TEST_F(CraftingVillageScreenTest, AFinishedStructuresButtonWritesNoCostAndHides) {
    MakeController();
    SetStructures({{3, 3, 100}});
    CraftingStructureButtonView& view = Button(0);
    Step();
    // A marker text that no refresh would write, so the check can tell a cost left alone from one
    // that was cleared or written again.
    view.costText->SetText("untouched");
    view.UpdateView(true, false, 0, true);
    StepFor(engine::Seconds(1));
    EXPECT_EQ(view.costText->GetText(), "untouched");
    EXPECT_FALSE(view.ProtectedButton()->ButtonEnabled());
    EXPECT_FALSE(view.button->GameObject().ActiveSelf());
    EXPECT_TRUE(view.StructureMaxed());
}

// The screen over a village of three structure views, with the village
// camera looking at it.
class CraftingVillageUiTest : public CraftingVillageScreenTest {
protected:
    // Builds the screen detached and attaches it last, so its templates, view and headers are set
    // before it becomes part of the scene. After the attach the scene owns it, and the returned
    // reference is valid as long as the object lives.
    CraftingVillageUI& Screen(bool withComet = false) {
        (void)withComet;
        auto root = engine::GameObject::CreateDetached("CraftingVillageScreen", true);
        auto& screen = root->AddComponent<CraftingVillageUI>();
        engine::GameObject* view =
            engine::GameObject::Create("VillageView", &root->Transform(), true);
        // The cast relies on the last argument of Create, which asks for a RectTransform. An
        // object made without it would make this cast undefined behaviour.
        auto& rect = static_cast<engine::RectTransform&>(view->Transform());
        rect.SetSizeDelta({400, 300});
        screen.villageView = &rect;
        screen.structureButtonTemplate = std::make_shared<engine::Template>(BUTTON);
        screen.actionReminderView = std::make_shared<engine::Template>(REMINDER);
        // Kept short so that a test can step past the end of the tracking.
        screen.durationToTrackStructurePositionInSeconds = 1;
        // The conditional below yields the header field itself and not a copy, so one assignment
        // fills the field that belongs to the name.
        for (const char* name : {"NoPlanHeader", "NoMoreContentHeader"}) {
            auto& header = static_cast<engine::RectTransform&>(
                engine::GameObject::Create(name, &root->Transform(), true)->Transform());
            (std::string(name) == "NoPlanHeader" ? screen.noPlanHeaderView
                                                 : screen.noMoreContentHeaderView) = &header;
        }
        return *engine::GameObject::Attach(std::move(root), nullptr)
                    ->GetComponent<CraftingVillageUI>();
    }

    // Places three structure views and a camera under one root. The controller gets the village
    // last, when the camera is already in it, and the camera's name is the one a test later uses
    // to find and move it.
    engine::GameObject* PlaceVillage(TestCraftingController& controller) {
        engine::GameObject* village = Village({2, 2, 2});
        engine::GameObject* cameraObject =
            engine::GameObject::Create("VillageCamera", &village->Transform());
        auto& camera = cameraObject->AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5);
        cameraObject->AddComponent<CraftingVillageCamera>();
        controller.SetVillageInstance(village);
        return village;
    }

    std::vector<std::string> LogsContaining(std::string_view text) {
        std::vector<std::string> found;
        for (const auto& line : Logs().Lines())
            if (line.message.find(text) != std::string::npos)
                found.push_back(line.message);
        return found;
    }
};

TEST_F(CraftingVillageUiTest, TheRevealStaggerCountsUnfinishedStructuresOnly) {
    TestCraftingController& controller = MakeController();
    SetStructures({{0, 3, 100}, {3, 3, 100}, {1, 3, 100}});
    PlaceVillage(controller);
    CraftingVillageUI& screen = Screen();
    Step();
    // Lines from the screen's first frame must not count among the two reveals expected below.
    Logs().Clear();
    screen.ToggleElements(true, false);
    const auto& buttons = screen.CachedStructureButtonViews();
    ASSERT_EQ(buttons.size(), 3u);
    // Reveal slots 0 and 1: the third button shows 0.1 s after the first.
    StepFor(engine::Milliseconds(50));
    // At 50 ms the third button's turn at 0.1 s hasn't come, yet its object is already active. The
    // stagger therefore delays the animation and not the activation, and only the finished
    // structure's button stays hidden.
    EXPECT_TRUE(buttons[0]->button->GameObject().ActiveSelf());
    EXPECT_FALSE(buttons[1]->button->GameObject().ActiveSelf());
    EXPECT_TRUE(buttons[2]->button->GameObject().ActiveSelf());
    EXPECT_EQ(LogsContaining("Showing crafting button at index ").size(), 2u);
}

TEST_F(CraftingVillageUiTest, TheReminderGoesToTheEarlierOfTheCheapestWhenTheBalanceCoversIt) {
    TestCraftingController& controller = MakeController();
    Model().CraftingLevel = 1;
    SetStructures({{0, 3, 300}, {0, 3, 100}, {0, 3, 100}});
    PlaceVillage(controller);
    CraftingVillageUI& screen = Screen();
    Step();
    struct Case {
        int64_t balance;
        bool shown;
    };
    // Buttons 1 and 2 both cost 100 and button 0 costs 300, so the tie has to go to button 1. A
    // balance of 100 just covers it, while 99 covers nothing and brings no reminder.
    for (const Case& c : {Case{100, true}, Case{99, false}}) {
        SCOPED_TRACE(c.balance);
        Model().CraftingBalance().SetAmount(c.balance);
        screen.ToggleElements(true, true);
        StepFor(engine::Milliseconds(1900));
        // The reminder waits about two seconds, so none may exist at 1.9 s. In the second round
        // this also shows that the first round's reminder is gone.
        EXPECT_EQ(screen.ActionReminder(), nullptr);
        StepFor(engine::Milliseconds(200));
        ASSERT_EQ(screen.ActionReminder() != nullptr, c.shown);
        if (c.shown)
            EXPECT_EQ(screen.ActionReminder()->Transform().Parent(),
                      &screen.CachedStructureButtonViews()[1]->Transform());
    }
    // With every structure at its last level there is nothing left to build, so no button can be
    // the cheapest.
    SetStructures({{3, 3, 100}, {3, 3, 100}, {3, 3, 100}});
    EXPECT_EQ(screen.GetCheapestStructureButton().second, nullptr);
}

TEST_F(CraftingVillageUiTest, TheHeadersFollowThePlanState) {
    TestCraftingController& controller = MakeController();
    SetStructures({{0, 3, 100}});
    PlaceVillage(controller);
    CraftingVillageUI& screen = Screen();
    Step();
    struct Case {
        CraftingPlanState state;
        bool noPlan, noMoreContent;
    };
    // An unknown state shows the same header as no plan, and a plan in progress shows neither.
    for (const Case& c : {Case{CraftingPlanState::NoPlan, true, false},
                          Case{CraftingPlanState::NoMoreContent, false, true},
                          Case{CraftingPlanState::Unknown, true, false},
                          Case{CraftingPlanState::InProgress, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Model().PlanState = c.state;
        // Each state is shown and then hidden, so both headers are off before the next state is
        // tried.
        for (bool visible : {true, false}) {
            screen.ToggleElements(visible, true);
            EXPECT_EQ(screen.noPlanHeaderView->GameObject().ActiveSelf(), visible && c.noPlan);
            EXPECT_EQ(screen.noMoreContentHeaderView->GameObject().ActiveSelf(),
                      visible && c.noMoreContent);
        }
    }
}

TEST_F(CraftingVillageUiTest, APointOutsideTheCamerasViewMapsToTheNearestEdge) {
    TestCraftingController& controller = MakeController();
    PlaceVillage(controller);
    CraftingVillageUI& screen = Screen();
    Step();
    const engine::Vector2 size{screen.villageView->Rect().width, screen.villageView->Rect().height};
    const engine::Vector3 centre = screen.villageView->Position();
    // A million units lies far outside what the camera sees, so the mapping has to clamp it. With
    // a view of 400 by 300, that puts x 200 to the right of the centre and the next point's y 150
    // below it.
    const engine::Vector3 right = screen.GetUIPositionOfVillagePosition({1e6f, 0, 0});
    const engine::Vector3 below = screen.GetUIPositionOfVillagePosition({0, -1e6f, 0});
    EXPECT_FLOAT_EQ(right.x, centre.x + size.x / 2);
    EXPECT_FLOAT_EQ(below.y, centre.y - size.y / 2);
}

TEST_F(CraftingVillageUiTest, EveryEndOfABuildReachesTheTierCheck) {
    TestCraftingController& controller = MakeController();
    SetStructures({{0, 3, 100}, {0, 3, 100}, {0, 3, 100}});
    PlaceVillage(controller);
    CraftingVillageUI& screen = Screen();
    Step();
    std::vector<int32_t> finished;
    auto subscription =
        BaseCraftingVillageUI::OnCometFinished.AddScoped([&](int32_t i) { finished.push_back(i); });
    // A failed build, a reply without a comet template, a reply for an
    // index the village has no view for, then a comet that lands (it has
    // no target here, so at once).
    controller.OnStructureBuiltInvoke(nullptr);
    controller.OnStructureBuiltInvoke(Reply(1, 1));
    // Set only now, so the reply before it ran without a comet and the two after it run with one.
    screen.successfulBuildComet = std::make_shared<engine::Template>(COMET);
    controller.OnStructureBuiltInvoke(Reply(7, 1));
    Step();
    // A failed build has no index and is reported as -1; the others report their own index, in the
    // order they came. Each report goes with one tier check, so a build can't leave the flow
    // waiting for a comet that never flies.
    EXPECT_EQ(finished, (std::vector<int32_t>{-1, 1, 7}));
    EXPECT_EQ(controller.jackpotChecks, (std::vector<bool>{true, true, true}));
    controller.OnStructureBuiltInvoke(Reply(2, 1));
    StepFrames(2);
    EXPECT_EQ(finished, (std::vector<int32_t>{-1, 1, 7, 2}));
    EXPECT_EQ(controller.jackpotChecks.size(), 4u);
    EXPECT_TRUE(Logs().Contains("Not sending post-build comet because response model is null"));
    EXPECT_TRUE(
        Logs().Contains("Not sending post-build comet because we failed finding a structure "
                        "view matching structure index 7"));
}

TEST_F(CraftingVillageUiTest, ShowsAndHidesBeginStaggeredByTheirRevealSlots) {
    TestCraftingController& controller = MakeController();
    SetStructures({{0, 3, 100}, {0, 3, 100}, {0, 3, 100}});
    PlaceVillage(controller);
    CraftingVillageUI& screen = Screen();
    Step();
    const auto buttonStates = engine::AnimatorControllerParser::Parse(R"({
      "format": "gondel-animator/1",
      "clips": [ { "name": "In", "length": 0.25, "loop": false } ],
      "layers": [ { "name": "Base Layer", "default": "BeforeShow",
        "states": [ { "name": "BeforeShow", "clip": null }, { "name": "Show", "clip": "In" },
                    { "name": "Hide", "clip": "In" }, { "name": "Complete", "clip": null } ],
        "transitions": [] } ] })",
                                                                      "button");
    ASSERT_NE(buttonStates, nullptr);
    // Hidden at once, so every button has its animator and starts from the hidden state before the
    // reveal is timed.
    screen.ToggleElements(false, true);
    for (const auto& button : screen.CachedStructureButtonViews()) {
        auto& animator = button->GameObject().AddComponent<engine::Animator>();
        animator.SetController(buttonStates);
        button->animator = &animator;
    }
    // When each button's animator first reports state, after the layout.
    auto begins = [&](const char* state) {
        // -1 means not seen yet, and only the first sighting is kept. Sixty frames of 5 ms watch
        // for 0.3 s, enough for the last reveal at 2 x 0.1 = 0.2 s and the last hide at 2 x 0.03 =
        // 0.06 s.
        std::vector<double> at(3, -1);
        const engine::Duration start = engine::Clock::Monotonic();
        for (int frame = 0; frame < 60; ++frame) {
            for (std::size_t i = 0; i < 3; ++i) {
                const auto info =
                    screen.CachedStructureButtonViews()[i]->animator->GetCurrentStateInfo(0);
                if (at[i] < 0 && info.ShortNameHash() == engine::Animator::StringToHash(state))
                    at[i] = engine::ToSeconds(engine::Clock::Monotonic() - start);
            }
            Step(engine::Milliseconds(5));
        }
        return at;
    };
    screen.ToggleElements(true, false);
    const std::vector<double> shows = begins("Show");
    // The last button starts at 0.2 s and its clip lasts 0.25 s, so after a second no show is
    // still running when the hide begins.
    StepFor(engine::Seconds(1));
    screen.ToggleElements(false, false);
    const std::vector<double> hides = begins("Hide");
    // Starts are read on a grid of 5 ms, so each difference may be off by one frame; the tolerance
    // is that frame and a little for rounding.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Within the frame that applies the state.
        EXPECT_NEAR(shows[i] - shows[0], 0.1 * static_cast<double>(i), 0.0051);
        EXPECT_NEAR(hides[i] - hides[0], 0.03 * static_cast<double>(i), 0.0051);
    }
    // The first button has no delay of its own, so it must start within two frames of the call.
    EXPECT_LE(shows[0], 0.011);
    EXPECT_LE(hides[0], 0.011);
}

TEST_F(CraftingVillageUiTest, ButtonsFollowTheCameraForTheTrackingTimeThenStayPut) {
    TestCraftingController& controller = MakeController();
    SetStructures({{0, 3, 100}, {0, 3, 100}, {0, 3, 100}});
    engine::GameObject* village = PlaceVillage(controller);
    CraftingVillageUI& screen = Screen();
    Step();
    screen.ToggleElements(true, true);
    CraftingStructureButtonView& button = *screen.CachedStructureButtonViews()[0];
    engine::Transform& camera = *village->Transform().FindChild("VillageCamera");
    // Each camera move shifts the icon's screen point; the button follows
    // while tracking runs (1 s) and then keeps its last place.
    auto moveCamera = [&] {
        const engine::Vector3 at = camera.LocalPosition();
        camera.SetLocalPosition({at.x + 1, at.y, at.z});
        Step();
    };
    // Works out the place from the icon's position and the camera as it stands now, so it moves
    // with every camera move even when the button no longer does.
    auto expected = [&] {
        return screen.GetUIPositionOfVillagePosition(
            View(village, 0).BuildIconTransform()->Position());
    };
    moveCamera();
    EXPECT_FLOAT_EQ(button.Transform().Position().x, expected().x);
    StepFor(engine::Milliseconds(1100));
    const engine::Vector3 kept = button.Transform().Position();
    moveCamera();
    EXPECT_FLOAT_EQ(button.Transform().Position().x, kept.x);
    // Makes sure the last move did shift the icon's point; otherwise a button that stayed put
    // would prove nothing.
    EXPECT_NE(expected().x, kept.x);
}

TEST_F(CraftingVillageUiTest, WithoutATierALayoutMakesButtonsAndLeavesThemUntouched) {
    TestCraftingController& controller = MakeController();
    PlaceVillage(controller);
    CraftingVillageUI& screen = Screen();
    Step();
    screen.ToggleElements(true, false);
    StepFor(engine::Seconds(1));
    // The number of buttons comes from the village's views and not from the model, so three exist
    // even without a tier. They keep the state the template gave them: an empty cost, the press
    // child active and no reveal running.
    ASSERT_EQ(screen.CachedStructureButtonViews().size(), 3u);
    for (const auto& button : screen.CachedStructureButtonViews()) {
        EXPECT_EQ(button->costText->GetText(), "");
        EXPECT_TRUE(button->button->GameObject().ActiveSelf());
        EXPECT_FALSE(button->AnimatingShow());
    }
    EXPECT_EQ(screen.GetCheapestStructureButton().second, nullptr);
}

TEST_F(CraftingVillageScreenTest, TheGapBetweenPressesIgnoresTheDevicesClock) {
    MakeController();
    SetStructures({{0, 3, 100}, {0, 3, 100}});
    CraftingStructureButtonView& first = Button(0);
    CraftingStructureButtonView& second = Button(1);
    Step();
    first.OnButtonClick();
    // The device's clock set back an hour between two presses 150 ms apart.
    Clock().SetUtc(Clock().NowUtc() - std::chrono::hours(1));
    StepFor(engine::Milliseconds(150));
    // Measured on the device's clock, this press would lie almost an hour before the first one. It
    // counts because the gap is measured on time that only runs forward, where 150 ms have passed.
    second.OnButtonClick();
    EXPECT_EQ(haptics->calls.size(), 2u);
}

// The whole build flow on the screen: the evergreen controller against
// the fake server's crafting commands over loopback.
class CraftingVillageBuildFlowTest : public CraftingVillageUiTest {
protected:
    // Replaces the test controller with the evergreen one, pointed at the fake server, and waits
    // for its first data, so the tier and balance are in the model before the village and the
    // screen are made.
    QuarloCraftingController& Evergreen() {
        QuarloCraftingController::Initialize(ControllerType::Evergreen, &general, &comms, &goods,
                                             sounds.get(), &popups, nullptr, &containers,
                                             haptics.get(), peer.BaseUrl());
        QuarloCraftingController& controller = *QuarloCraftingController::Instance();
        EXPECT_TRUE(Await(controller.UpdateCraftingData(true)));
        return controller;
    }
    // Takes the base controller type, which the fixture's other version can't, and hides that
    // version for this class. The village has structures of 5, 5 and 3.
    engine::GameObject* PlaceVillage(QuarloCraftingController& controller) {
        engine::GameObject* village = Village({5, 5, 3});
        engine::GameObject* cameraObject =
            engine::GameObject::Create("VillageCamera", &village->Transform());
        auto& camera = cameraObject->AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5);
        cameraObject->AddComponent<CraftingVillageCamera>();
        controller.SetVillageInstance(village);
        return village;
    }
    // Reads the cached list without checking the index, so the screen must be set and its buttons
    // made before this or Press is called.
    bool Shown(int index) const {
        return screen->CachedStructureButtonViews()[static_cast<std::size_t>(index)]
            ->button->GameObject()
            .ActiveSelf();
    }
    engine::Button& Press(int index) const {
        return *screen->CachedStructureButtonViews()[static_cast<std::size_t>(index)]->button;
    }

    RecordingGoodsAdapter goods;
    FakeCraftingServer crafting{server};
    CraftingVillageUI* screen = nullptr;
    std::vector<int32_t> finished;
    // Declared last and so destroyed first: the handler is removed before the list it writes to
    // goes away.
    engine::ScopedSubscription heard;
};

TEST_F(CraftingVillageBuildFlowTest, ATapBuildsAndTheCometLeadsToTheTierCheck) {
    QuarloCraftingController& controller = Evergreen();
    engine::GameObject* village = PlaceVillage(controller);
    screen = &Screen();
    screen->successfulBuildComet = std::make_shared<engine::Template>(COMET);
    heard = BaseCraftingVillageUI::OnCometFinished.AddScoped(
        [this](int32_t index) { finished.push_back(index); });
    Step();
    screen->ToggleElements(true, true);
    ASSERT_EQ(screen->CachedStructureButtonViews().size(), 3u);
    auto& tapped = *screen->CachedStructureButtonViews()[0];
    // Long enough to see the button still hidden when the comet lands, and short enough for the
    // 0.7 s step below to pass it.
    tapped.delayAfterBuildSuccessReturnInSeconds = 0.5f;
    ASSERT_TRUE(Shown(0));
    EXPECT_EQ(tapped.costText->GetText(), "<sprite=token>100");

    ASSERT_TRUE(Press(0).Click());
    // The click haptic, then the structure's build animation starts.
    ASSERT_FALSE(haptics->calls.empty());
    EXPECT_EQ(haptics->calls[0].kind, "two presets");
    // The answer comes over a real connection, so the number of frames isn't known. The test steps
    // until the landing is reported and gives up after ten seconds.
    ASSERT_TRUE(StepUntil([&] { return !finished.empty(); }, engine::Seconds(10)));
    EXPECT_EQ(finished, (std::vector<int32_t>{0}));
    EXPECT_EQ(crafting.BodiesOf(FakeCraftingServer::BUILD).size(), 1u);
    EXPECT_EQ(Model().Tier->Structures()->at(0).Level, 2);
    EXPECT_TRUE(View(village, 0).BuildPending());
    // Hidden by its press, it comes back after its return delay.
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    StepFor(engine::Milliseconds(700));
    EXPECT_TRUE(Shown(0));
    // Refreshed from the reply: two levels, the balance after the build.
    EXPECT_EQ(Stars(tapped), "FFoo");
    EXPECT_EQ(Model().CraftingBalance().Amount(), 150);

    // A failed build brings the button back at once and raises -1.
    crafting.Refuse(FakeCraftingServer::BUILD, 5);
    // Leaves the first tap far behind, so neither the gap between presses nor a block can swallow
    // the next one.
    StepFor(engine::Seconds(2));
    ASSERT_TRUE(Press(1).Click());
    // The first build's entry is still in the list, so the failed one is the second.
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 2; }, engine::Seconds(10)));
    EXPECT_EQ(finished.back(), -1);
    // No delay is stepped here, unlike after the successful build: the failure itself must bring
    // the button back.
    EXPECT_TRUE(Shown(1));
    ExpectErrors({"Error sending request crafting/buildObject"});
}

}  // namespace
