// The table banner strip and its banners' tooltips, on the real controller's
// model and the engine's tweens.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include "ImsPopupFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "messaging/banners/IMSTableInjector.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "messaging/banners/TableBannerView.h"
#include "support/UiTestHelpers.h"

namespace {

using json = engine::Json;

// Builds a banner strip by hand under the fixture's canvas, with a holder for two slots, a catcher
// and the quest and mission panels, and links them into the view's fields. A test stores a
// document of zones, calls Init so that the view picks its slots from the model, and then drives
// the strip by its own methods or by injectors placed on the slots. Store therefore has to come
// before Init. The sorting-order test needs its fields set before start-up and makes a second
// strip for that.
class TableBannerViewTest : public ImsPopupFixture {
protected:
    void SetUp() override {
        ImsPopupFixture::SetUp();
        root = engine::GameObject::Create("TableBanners", &canvas->Transform(), true);
        // Parts without a parent of their own land on root, so root has to be created before the
        // first call.
        auto child = [this](const char* name, engine::GameObject* parent = nullptr) {
            return engine::GameObject::Create(name, &(parent ? parent : root)->Transform(), true);
        };
        engine::GameObject* holder = child("Holder");
        holder->RectTransformOrNull()->SetSizeDelta({720, 160});
        holder->AddComponent<engine::Image>().SetColor(engine::Color(0.08f, 0.13f, 0.24f, 1));
        banner1 = child("Banner1", holder);
        banner2 = child("Banner2", holder);
        // The slots are 320 wide and stand 180 to either side of the middle, which leaves a gap of
        // 40 between them and keeps both within the holder's 720. The plain colours make them
        // visible in the snapshot.
        for (auto [banner, x, colour] :
             {std::tuple{banner1, -180.0f, engine::Color(0.98f, 0.64f, 0.07f, 1)},
              std::tuple{banner2, 180.0f, engine::Color(0.86f, 0.15f, 0.47f, 1)}}) {
            banner->RectTransformOrNull()->SetSizeDelta({320, 120});
            banner->Transform().SetLocalPosition({x, 0, 0});
            banner->AddComponent<engine::Image>().SetColor(colour);
        }
        catcher = child("Catcher");
        quest = child("QuestPanel");
        mission = child("MissionPanel");
        // The view is added to an object that is already active, so its start-up does not see the
        // fields assigned below. Init is what brings them into use in most of these tests.
        view = &root->AddComponent<TableBannerView>();
        view->m_bannersHolder = engine::Ref<engine::Transform>(&holder->Transform());
        view->m_banner1 = engine::Ref<engine::GameObject>(banner1);
        view->m_banner2 = engine::Ref<engine::GameObject>(banner2);
        view->m_closeBanner = engine::Ref<engine::GameObject>(catcher);
        view->m_questParent = engine::Ref<engine::GameObject>(quest);
        view->m_missionParent = engine::Ref<engine::GameObject>(mission);
    }
    void Store(const json& banners) {
        // The zones are keyed by their id, so a test can store one or two banners by naming them,
        // with an empty event list beside them.
        ims->UpdateModel(json{{"evs", json::object()}, {"iZMp", banners}}, true);
    }
    static json Banner(const std::string& location) {
        // Both slots use the same template and art, and the location alone decides which slot a
        // zone fills: T1 the first, T2 the second.
        return json{{"tId", "TNO"}, {"mTe", "B"}, {"lon", location}, {"src", "b.png"}};
    }
    // An injector serving a banner view on slot; with animated, the view's
    // content has an animator whose states "In" and "Out" its two tooltip
    // triggers enter.
    std::unique_ptr<IMSTableInjector> Injector(engine::GameObject* slot,
                                               engine::Animator** animated = nullptr) {
        // The banner's object belongs to the scene under its slot, while the injector belongs to
        // the caller, who has to keep it as long as its tooltip is in use.
        auto* banner = &engine::GameObject::Create("Banner", &slot->Transform(), true)
                            ->AddComponent<QuarloIMSBannerView>();
        if (animated != nullptr) {
            // Idle has no clip, so the content rests until a trigger comes. Both transitions start
            // from any state and take no time, which lets a tooltip leave even while its entrance
            // still plays. No transition leads onward, so In and Out remain the current state
            // after their clip of 0.2 seconds and can be checked later.
            auto* content = engine::GameObject::Create("Content", &banner->Transform(), true);
            *animated = &content->AddComponent<engine::Animator>();
            (*animated)->SetController(engine::AnimatorControllerParser::Parse(R"({
              "format": "gondel-animator/1",
              "parameters": [ { "name": "Anim_In", "type": "trigger" },
                              { "name": "Anim_Out", "type": "trigger" } ],
              "clips": [ { "name": "Clip", "length": 0.2, "loop": false } ],
              "layers": [ { "name": "Base Layer", "default": "Idle",
                "states": [ { "name": "Idle", "clip": null }, { "name": "In", "clip": "Clip" },
                            { "name": "Out", "clip": "Clip" } ],
                "transitions": [
                  { "from": "Any", "to": "In", "duration": 0,
                    "conditions": [ { "param": "Anim_In", "op": "trigger" } ] },
                  { "from": "Any", "to": "Out", "duration": 0,
                    "conditions": [ { "param": "Anim_Out", "op": "trigger" } ] } ] } ] })",
                                                                               "tooltip"));
        }
        auto injector = std::make_unique<IMSTableInjector>();
        // The tooltip logic runs on the banner view alone here, so the other two parameters stay
        // null.
        injector->SetParameters(banner, nullptr, nullptr);
        return injector;
    }
    // Frames of a thirtieth of a second for seconds.
    void Frames(double seconds) {
        // The sum of thirtieths may fall a hair short of the total and then one more frame runs.
        // The time is thus covered in full: 0.5 gives at least 15 frames.
        for (double t = 0; t < seconds; t += 1.0 / 30)
            Step(engine::Seconds(1.0 / 30));
    }
    // This is the height relative to the strip, in which the moved-aside position is given. The
    // resting position is compared in world space instead.
    float HolderY() const { return view->m_bannersHolder->LocalPosition().y; }

    engine::GameObject* root = nullptr;
    engine::GameObject* banner1 = nullptr;
    engine::GameObject* banner2 = nullptr;
    engine::GameObject* catcher = nullptr;
    engine::GameObject* quest = nullptr;
    engine::GameObject* mission = nullptr;
    TableBannerView* view = nullptr;
};

TEST_F(TableBannerViewTest, OnlyTheSlotsWithBannersAreShown) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 540);
    Store(json{{"t1", Banner("T1")}});
    view->Init();
    // Where no offscreen renderer is available the picture is left out, and the checks on the
    // slots below still run.
    if (renderer != nullptr) {
        StepFrames(30);
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "ims-table-banners.png"));
    }
    EXPECT_TRUE(banner1->ActiveSelf());
    EXPECT_FALSE(banner2->ActiveSelf());
    EXPECT_FALSE(catcher->ActiveSelf());
    // One filled slot is enough for the strip to count as shown.
    EXPECT_TRUE(view->ShownBanners());
}

TEST_F(TableBannerViewTest, OneTooltipAtATimeAndTheCatcherClosesIt) {
    Store(json{{"t1", Banner("T1")}, {"t2", Banner("T2")}});
    view->Init();
    auto first = Injector(banner1);
    auto second = Injector(banner2);

    first->Button_HandleTooltip();
    EXPECT_FALSE(first->IsClosed());
    EXPECT_TRUE(catcher->ActiveSelf());
    // No one closes the first tooltip by hand: opening the second does it through the strip. The
    // catcher stays on because one tooltip is still open.
    second->Button_HandleTooltip();
    EXPECT_TRUE(first->IsClosed());
    EXPECT_FALSE(second->IsClosed());
    EXPECT_TRUE(catcher->ActiveSelf());

    // The strip closes whichever tooltip is open at the time, here the second, and with none left
    // open the catcher goes off.
    view->Button_CloseTooltip();
    EXPECT_TRUE(second->IsClosed());
    EXPECT_FALSE(catcher->ActiveSelf());

    // The button twice: opens, then closes.
    second->Button_HandleTooltip();
    second->Button_HandleTooltip();
    EXPECT_TRUE(second->IsClosed());
    EXPECT_FALSE(catcher->ActiveSelf());
}

TEST_F(TableBannerViewTest, OpeningASecondTooltipPlaysTheFirstOnesExit) {
    Store(json{{"t1", Banner("T1")}, {"t2", Banner("T2")}});
    view->Init();
    engine::Animator* firstAnim = nullptr;
    engine::Animator* secondAnim = nullptr;
    auto first = Injector(banner1, &firstAnim);
    auto second = Injector(banner2, &secondAnim);
    const auto state = [](const engine::Animator* anim, const char* name) {
        return anim->GetCurrentStateInfo(0).IsName(name);
    };

    first->Button_HandleTooltip();
    // The trigger is taken up as the animator updates, so the state is read only after stepping.
    StepFrames(2);
    EXPECT_TRUE(state(firstAnim, "In"));
    // Opening one tooltip must leave the other banner's animator alone.
    EXPECT_TRUE(state(secondAnim, "Idle"));
    second->Button_HandleTooltip();
    StepFrames(2);
    EXPECT_TRUE(state(firstAnim, "Out")) << "the first tooltip leaves";
    EXPECT_TRUE(state(secondAnim, "In"));
    // Closing through the strip has to play the exit as well, and not just mark the tooltip
    // closed.
    view->Button_CloseTooltip();
    StepFrames(2);
    EXPECT_TRUE(state(secondAnim, "Out"));
}

TEST_F(TableBannerViewTest, TheQuestAndMissionCanvasesMoveToASortingOrderKeepingTheirSpacing) {
    // The quest panel's first canvas gives the strip its starting layer.
    const auto canvasOn = [](engine::GameObject* parent, const char* name, int order) {
        auto* object = engine::GameObject::Create(name, &parent->Transform(), true);
        // This local canvas hides the fixture's member of the same name inside the lambda.
        auto& canvas = object->AddComponent<engine::Canvas>();
        canvas.SetSortingOrder(order);
        return &canvas;
    };
    engine::GameObject* strip = engine::GameObject::Create("Strip", &canvas->Transform(), true);
    strip->SetActive(false);  // its fields first, as a template sets them
    engine::GameObject* questPanel = engine::GameObject::Create("Quest", &strip->Transform(), true);
    engine::GameObject* missionPanel =
        engine::GameObject::Create("Mission", &strip->Transform(), true);
    engine::Canvas* questBase = canvasOn(questPanel, "Base", 12);
    engine::Canvas* questTop = canvasOn(questPanel, "Top", 15);
    engine::Canvas* missionBase = canvasOn(missionPanel, "Base", 40);
    engine::Canvas* missionTop = canvasOn(missionPanel, "Top", 41);
    auto& stripView = strip->AddComponent<TableBannerView>();
    stripView.m_questParent = engine::Ref<engine::GameObject>(questPanel);
    stripView.m_missionParent = engine::Ref<engine::GameObject>(missionPanel);
    // Activation comes after both panels are linked and have their canvases, because this is when
    // the strip takes its starting layer, the 12 of the quest panel's first canvas.
    strip->SetActive(true);

    // Each panel is shifted by the distance from its own first canvas to the new order. Quest
    // moves by 88, so 12 and 15 become 100 and 103; mission moves by 60, so 40 and 41 become 100
    // and 101.
    stripView.OverrideSortingOrderForQuestAndMission(100);
    EXPECT_EQ(questBase->SortingOrder(), 100);
    EXPECT_EQ(questTop->SortingOrder(), 103);
    EXPECT_EQ(missionBase->SortingOrder(), 100);
    EXPECT_EQ(missionTop->SortingOrder(), 101);
    // Back to the starting layer the quest panel had when the strip was made.
    stripView.OverrideSortingOrderForQuestAndMission();
    EXPECT_EQ(questBase->SortingOrder(), 12);
    EXPECT_EQ(questTop->SortingOrder(), 15);
    // The mission panel does not return to its own 40 and 41. The starting layer is shared, so it
    // lands on 12 and keeps its spacing of 1.
    EXPECT_EQ(missionBase->SortingOrder(), 12);
    EXPECT_EQ(missionTop->SortingOrder(), 13);
}

TEST_F(TableBannerViewTest, TheQuestPanelMovesTheStripAsideAndRefusesTooltips) {
    // The refusal is logged as an error, which the test has to announce beforehand.
    ExpectErrors({IMSTableInjector::TOOLTIP_REFUSED_ERROR});
    Store(json{{"t1", Banner("T1")}});
    view->Init();
    auto tooltip = Injector(banner1);
    // This second lets movement begun by Init end before the quest panel starts a new one.
    Frames(1);

    view->HandleQuestPanel(true);
    Frames(0.5);
    EXPECT_FLOAT_EQ(HolderY(), TableBannerView::ICONS_POS_Y);
    // While the quest panel is open the banners do not count as shown, and that is the state on
    // which the tooltip below is refused.
    EXPECT_FALSE(view->ShownBanners());
    tooltip->Button_HandleTooltip();
    EXPECT_TRUE(tooltip->IsClosed());
    EXPECT_EQ(LinesWith(IMSTableInjector::TOOLTIP_REFUSED_ERROR).size(), 1u);

    view->HandleQuestPanel(false);
    // The way back is given more time than the way aside, since the exact resting height is
    // compared next.
    Frames(1.2);
    EXPECT_FLOAT_EQ(view->m_bannersHolder->Position().y, TableBannerView::RESTING_POS_Y);
    EXPECT_TRUE(view->ShownBanners());
    // The same injector opens now, so a refused press leaves nothing behind that would block a
    // later one.
    tooltip->Button_HandleTooltip();
    EXPECT_FALSE(tooltip->IsClosed());
}

}  // namespace
