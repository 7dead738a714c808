/*
 * Tests where a tooltip opens relative to its target, and how it shows, times out and hides.
 * Alignment comes first: InitializeAlignment or Initialize takes the target and settings, and one
 * frame later the bubble is placed and visible. PlayShowAnimation then starts the show and the
 * self-closing timer, and the timer or a tap leads to the hide. The fixture writes the four show
 * and hide events to a journal, so tests can check their order and that none is repeated. Expected
 * positions assume a 1920 x 1080 screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "platform/contract/ISoundsGameAdapter.h"
#include "platform/widgets/QuarloTextTooltipView.h"
#include "platform/widgets/QuarloTooltipBaseView.h"

namespace {

using engine::Seconds;

// Remembers which clips it was asked to play.
class RecordingSounds : public ISoundsGameAdapter {
public:
    // Looping is made part of the recorded name, so an expected plain name also proves that the
    // clip was played once.
    void PlayAudioClip(std::shared_ptr<engine::AudioClip> clip, bool loop) override {
        played.push_back(clip->Name() + (loop ? " looped" : ""));
    }
    void PlayAudioClip(const std::string& name, bool) override { played.push_back(name); }
    void StopAudioClip(std::shared_ptr<engine::AudioClip>) override {}
    void StopAudioClip(const std::string&) override {}
    std::vector<std::string> played;
};

class TooltipsTest : public WidgetFixture {
protected:
    // A 300 x 100 bubble with its two tips, centred on the screen canvas.
    template <typename View = QuarloTooltipBaseView>
    View& MakeTooltip(engine::Transform& parent) {
        // Each call points bottomTip, topTip and group at the newest tooltip, while journal is
        // shared and goes on growing. Tests with several tooltips have to check one before making
        // the next.
        engine::RectTransform& rect = MakeRect(parent, "Tooltip", {0, 0, 300, 100});
        Centre(rect);
        bottomTip = &MakeRect(rect, "BottomTip", {0, 0, 20, 20});
        topTip = &MakeRect(rect, "TopTip", {0, 0, 20, 20});
        for (engine::RectTransform* tip : {bottomTip, topTip})
            Centre(*tip);
        group = &rect.GameObject().AddComponent<engine::CanvasGroup>();
        View& view = rect.GameObject().AddComponent<View>();
        view._bottomTip = bottomTip;
        view._topTip = topTip;
        view.OnShowAnimStart.Add([this] { journal.push_back("show start"); });
        view.OnShowAnimEnded.Add([this] { journal.push_back("show end"); });
        view.OnHideAnimStart.Add([this] { journal.push_back("hide start"); });
        view.OnHideAnimEnded.Add([this] { journal.push_back("hide end"); });
        return view;
    }

    // Anchors and pivot in the middle of the parent, so that anchored
    // positions are points of the parent's space.
    static void Centre(engine::RectTransform& rect) {
        // Only the position is kept. Writing the same numbers back after the anchors have moved
        // changes their meaning: (0, 0) was the parent's corner and is now its centre.
        const engine::Rect before = {rect.AnchoredPosition().x, rect.AnchoredPosition().y, 0, 0};
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition({before.x, before.y});
    }

    // A 100 x 50 target centred at the screen point (x, y), pivot centred.
    engine::RectTransform& Target(float x, float y) {
        engine::RectTransform& rect = MakeRect(*ui.rect, "Target", {x - 50, y - 25, 100, 50});
        rect.SetPivot({0.5f, 0.5f});
        // The rectangle was made from its lower left corner, (x - 50, y - 25). With the pivot now
        // in the middle, (x, y) describes the same place.
        rect.SetAnchoredPosition({x, y});
        return rect;
    }

    // Uses the default settings. The step is needed because the placement is finished in the frame
    // after the call.
    void Align(QuarloTooltipBaseView& view, engine::Transform& target) {
        view.InitializeAlignment(target, QuarloTooltipConfigBase{});
        Step();
    }

    // The clip lengths that the animated test relies on come from this asset, so changing them
    // there also shifts the waiting times that test needs.
    std::shared_ptr<const engine::AnimatorController> Controller() {
        std::ifstream file(FixtureAssetsDir() / "anim" / "WidgetStates.anim.json");
        std::stringstream text;
        text << file.rdbuf();
        return engine::AnimatorControllerParser::Parse(text.str(), "WidgetStates");
    }

    engine::RectTransform* bottomTip = nullptr;
    engine::RectTransform* topTip = nullptr;
    engine::CanvasGroup* group = nullptr;
    std::vector<std::string> journal;
};

TEST_F(TooltipsTest, OpensBelowTargetsInTheTopQuarterAndAboveTheOthers) {
    struct Case {
        float targetY;
        bool above;
    };
    // The top quarter begins at 0.75 x 1080 = 810. The target at 864 lies in it and gets its
    // bubble below; the one at 540 gets it above.
    for (const Case& c : {Case{0.8f * 1080, false}, Case{0.5f * 1080, true}}) {
        SCOPED_TRACE(c.targetY);
        auto& view = MakeTooltip(*ui.rect);
        engine::RectTransform& target = Target(960, c.targetY);
        view.InitializeAlignment(target, QuarloTooltipConfigBase{});
        EXPECT_FLOAT_EQ(group->Alpha(), 0) << "transparent until the layout settles";
        Step();
        EXPECT_FLOAT_EQ(group->Alpha(), 1);

        auto& rect = dynamic_cast<engine::RectTransform&>(view.Transform());
        EXPECT_EQ(bottomTip->GameObject().ActiveSelf(), c.above);
        EXPECT_EQ(topTip->GameObject().ActiveSelf(), !c.above);
        EXPECT_EQ(view.ActiveTip(), c.above ? bottomTip : topTip);
        // The pivot lies on the edge facing the target, so the bubble grows away from it. That
        // edge is 150 from the target's centre: 540 + 150 = 690 above, 864 - 150 = 714 below.
        EXPECT_EQ(rect.Pivot(), (engine::Vector2{0.5f, c.above ? 0.0f : 1.0f}));
        EXPECT_NEAR(view.Transform().Position().y, c.targetY + (c.above ? 150 : -150), 0.01);
        // Both objects go before the next case, and the step lets the destruction take effect.
        engine::Destroy(&view.GameObject());
        engine::Destroy(&target.GameObject());
        Step();
    }
}

TEST_F(TooltipsTest, StaysInsideTheMarginsWithTheTipUnderTheTarget) {
    // Margin 0.025 x 960 = 24; the bubble is 300 wide.
    struct Case {
        float targetX;
        float centreX;
        float tipX;
    };
    // The centre cannot go below 24 + 150 = 174 or above 1920 - 174 = 1746. The tip makes up the
    // difference, 50 - 174 = -124, but stops at half the bubble's width: a target at 5 would need
    // -169 and gets -150.
    for (const Case& c :
         {Case{960, 960, 0}, Case{50, 174, -124}, Case{5, 174, -150}, Case{1900, 1746, 150}}) {
        SCOPED_TRACE(c.targetX);
        auto& view = MakeTooltip(*ui.rect);
        engine::RectTransform& target = Target(c.targetX, 540);
        Align(view, target);
        EXPECT_NEAR(view.Transform().Position().x, c.centreX, 0.01);
        EXPECT_NEAR(bottomTip->AnchoredPosition().x, c.tipX, 0.01);
        // The target was created after the tooltip and would be drawn over it, so the view has to
        // move itself to the end of the list.
        EXPECT_EQ(view.Transform().SiblingIndex(), ui.rect->ChildCount() - 1) << "drawn on top";
        engine::Destroy(&view.GameObject());
        engine::Destroy(&target.GameObject());
        Step();
    }
}

TEST_F(TooltipsTest, ShowsAtTheCanvasScaleUnlessAnAncestorIsFlat) {
    struct Case {
        engine::Vector3 holderScale;
        engine::Vector3 expected;
    };
    // The view takes the inverse of its parent's scale, so 2 x 0.5 and 0.5 x 2 both come out as 1.
    // A scale of 0 has no inverse, and the view then keeps its own scale of 1.
    for (const Case& c : {Case{{2, 0.5f, 1}, {0.5f, 2, 1}}, Case{{0, 1, 1}, {1, 1, 1}}}) {
        engine::RectTransform& holder = MakeRect(*ui.rect, "Holder", {0, 0, 1920, 1080});
        holder.SetLocalScale(c.holderScale);
        auto& view = MakeTooltip(holder);
        engine::RectTransform& target = Target(960, 540);
        Align(view, target);
        EXPECT_EQ(view.Transform().Parent(), &holder) << "already inside the target's canvas";
        EXPECT_EQ(view.Transform().LocalScale(), c.expected);
        // The tooltip is a child of the holder and is destroyed with it.
        engine::Destroy(&holder.GameObject());
        engine::Destroy(&target.GameObject());
        Step();
    }
}

TEST_F(TooltipsTest, HidesItselfAfterItsTimerOrOnTheNextTap) {
    auto& view = MakeTooltip(*ui.rect);
    Align(view, Target(960, 540));
    view.PlayShowAnimation();
    // No animation states are configured, so the show starts and ends within the call, before any
    // frame is stepped.
    EXPECT_EQ(journal, (std::vector<std::string>{"show start", "show end"}));
    EXPECT_EQ(view.ViewState(), TooltipViewState::Showing);
    // The default timer is 3 s: the tooltip is still there at 2.9 s and gone at 3.1 s.
    StepFor(Seconds(2.9));
    EXPECT_TRUE(view.GameObject().ActiveSelf());
    StepFor(Seconds(0.2));
    EXPECT_FALSE(view.GameObject().ActiveSelf());
    EXPECT_EQ(view.ViewState(), TooltipViewState::Hiding);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"show start", "show end", "hide start", "hide end"}));

    journal.clear();
    view.PlayShowAnimation();
    Step();
    finger.Click(engine::Vector2{100, 100});
    EXPECT_FALSE(view.GameObject().ActiveSelf());
    EXPECT_EQ(journal,
              (std::vector<std::string>{"show start", "show end", "hide start", "hide end"}));
    // Longer than the 3 s timer. Had it survived the tap, it would have added a second pair of
    // hide events.
    StepFor(Seconds(4));
    EXPECT_EQ(journal.size(), 4u) << "the tap stopped the timer";
}

TEST_F(TooltipsTest, AnimatedHideIgnoresTapsAndANewShowRestartsIt) {
    auto& view = MakeTooltip(*ui.rect);
    auto& animator = view.GameObject().AddComponent<engine::Animator>();
    animator.SetController(Controller());
    QuarloTooltipConfigBase config;
    config.ShowAnimationState = "Show";   // 0.5 s
    config.HideAnimationState = "Outro";  // 0.25 s
    view.InitializeAlignment(Target(960, 540), config);
    Step();

    view.PlayShowAnimation();
    EXPECT_EQ(view.ViewState(), TooltipViewState::AnimatingOpening);
    // Just past the 0.5 s opening clip, so the state has moved on to Showing.
    StepFor(Seconds(0.6));
    EXPECT_EQ(view.ViewState(), TooltipViewState::Showing);
    finger.Click(engine::Vector2{100, 100});
    EXPECT_EQ(view.ViewState(), TooltipViewState::AnimatingClosing);
    // The second tap arrives while the closing clip is running and must not begin it again.
    finger.Click(engine::Vector2{100, 100});
    EXPECT_EQ(view.ViewState(), TooltipViewState::AnimatingClosing);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hide start"), 1) << "not restarted";

    // A show during the hide: the hide never ends, a fresh timer runs.
    StepFor(Seconds(1));
    journal.clear();
    view.PlayShowAnimation();
    // Taps during the opening, before that clip has ended. The 0.1 s that follows is shorter than
    // the 0.25 s closing clip, so the next show interrupts a hide still in progress.
    finger.Click(engine::Vector2{100, 100});
    StepFor(Seconds(0.1));
    ASSERT_EQ(view.ViewState(), TooltipViewState::AnimatingClosing) << "tapped while opening";
    view.PlayShowAnimation();
    // Far longer than the closing clip, so an interrupted hide that was still running would have
    // written its "hide end" by now.
    StepFor(Seconds(2.8));
    EXPECT_EQ(view.ViewState(), TooltipViewState::Showing);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hide end"), 0);
    // Brings the total to 3.1 s. The timer runs from the call to show and not from the end of the
    // opening, which would delay the closing to 3.5 s.
    StepFor(Seconds(0.3));
    EXPECT_EQ(view.ViewState(), TooltipViewState::AnimatingClosing) << "3 s after the last show";
    EXPECT_TRUE(view.GameObject().ActiveSelf()) << "an animated hide leaves it on";
}

TEST_F(TooltipsTest, TextTooltipPlaysItsOwnEntryClipWithAnOverrideConfiguration) {
    auto& view = MakeTooltip<QuarloTextTooltipView>(*ui.rect);
    engine::RectTransform& label = MakeRect(view.Transform(), "Label", {0, 0, 300, 100});
    view._text = &label.GameObject().AddComponent<engine::Text>();
    // The clip and the 9 s timer belong to the view itself. The override has no clip and a
    // different timer, which shows which source each value is taken from.
    view._config.EntryClip = std::make_shared<engine::AudioClip>("TooltipPop", Seconds(0.2));
    view._config.SelfClosingTimer = 9;
    RecordingSounds sounds;
    QuarloTooltipConfigBase override;
    override.SelfClosingTimer = 1;
    // The top 60 percent of the screen begins at 0.4 x 1080 = 432, so the target at 540 now counts
    // as high and the bubble opens below it. By default it would open above.
    override.ScreenTopThreshold = 0.6f;

    engine::RectTransform& target = Target(960, 540);
    view.Initialize(target, "Tap to collect", &sounds, &override);
    Step();
    EXPECT_EQ(view._text->GetText(), "Tap to collect");
    EXPECT_FALSE(bottomTip->GameObject().ActiveSelf()) << "placed by the override: below";
    view.PlayShowAnimation();
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"TooltipPop"}));
    // Past the override's 1 s but far short of the view's own 9 s.
    StepFor(Seconds(1.1));
    EXPECT_EQ(view.ViewState(), TooltipViewState::Hiding) << "the override's timer";

    RecordingSounds other;
    // Without an override, this second call works with the view's own settings. The new adapter is
    // ignored, so the one from the first call must stay alive as long as the tooltip can be shown.
    view.Initialize(target, "Again", &other);
    Step();
    view.PlayShowAnimation();
    EXPECT_EQ(sounds.played.size(), 2u) << "keeps the first adapter";
    EXPECT_TRUE(other.played.empty());

    // Realigning to a new target keeps the active settings.
    engine::RectTransform& high = Target(200, 0.9f * 1080);
    view.RealignTooltip(high);
    Step();
    EXPECT_NEAR(view.Transform().Position().x, 200, 0.01);
    EXPECT_TRUE(topTip->GameObject().ActiveSelf());
}

}  // namespace
