/*
 * Builds a real tab panel through the shared fixture and checks what its buttons and pages show
 * for scripted statuses: name lines, selection and lock look, badge, claim label, separators and
 * icons. Tests usually follow one order: set up prototypes and the tab list, call Build, then read
 * the built button or page. Prototype edits come before Build because the panel makes its buttons
 * and pages from the prototypes. Tabs clears the list, so edits to an entry come after it. Later
 * status changes reach a button through the status's updated event.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "lobby/tabs/TabsButtonViewWithClaimText.h"
#include "lobby/tabs/TabsPanelFixture.h"
#include "ui/TableLocalization.h"

namespace {

// One tab's naming input and the expected result. In these rows moved goes with a non-empty bottom
// line: the top line is then expected at local y -25.9.
struct NameCase {
    const char* name;
    // Empty means the tab has no display name, and the status name "T0" takes its place.
    const char* displayName;
    // Keyed by "Lobby/Button/" plus the status name, as in the TranslatedStatusName row.
    std::map<std::string, std::string> translations;
    const char* top;
    const char* bottom;
    bool moved;
    bool error;
};

class TabsButtonNameTest : public TabsPanelFixture,
                           public ::testing::WithParamInterface<NameCase> {};

}  // namespace

TEST_P(TabsButtonNameTest, ShowsTheTranslatedNameOnOneOrTwoLines) {
    const NameCase& c = GetParam();
    TableLocalization::Install(c.translations);
    Tabs(1);
    panel->tabsInitializationData[0].tabDisplayName = c.displayName;
    if (c.error)
        ExpectErrors({"has more than 2 words"});
    Build();
    TabsButtonView& button = Button(0);
    EXPECT_EQ(button.tabNameTop->GetText(), c.top);
    EXPECT_EQ(button.tabNameBottom->GetText(), c.bottom);
    const float y = button.tabNameTop->GameObject().Transform().LocalPosition().y;
    // A single-line name only has to be somewhere other than -25.9; its exact height is not
    // checked.
    if (c.moved)
        EXPECT_FLOAT_EQ(y, -25.9f);
    else
        EXPECT_NE(y, -25.9f);
    // The message quotes the untranslated name, so an empty display name is looked for as "T0".
    // Comparing with c.error also proves that the rows with one or two words do not log it.
    EXPECT_EQ(
        Logs().Contains("feature name: " + std::string(c.displayName[0] ? c.displayName : "T0") +
                        ", has more than 2 words or parsed incorrectly in the model or has "
                        "bad localization"),
        c.error);
}

// "Big Daily Missions" fills the lines with "Big" and "Daily", drops the third word and logs the
// error. In TranslatedStatusName the translation "Buy Page" is what gets split, not the key. The
// lambda turns each row's name into the test name's suffix, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Names, TabsButtonNameTest,
    ::testing::Values(NameCase{"StatusNameWhenNoDisplayName", "", {}, "T0", "", false, false},
                      NameCase{"TranslatedStatusName",
                               "",
                               {{"Lobby/Button/T0", "Buy Page"}},
                               "Buy",
                               "Page",
                               true,
                               false},
                      NameCase{"TwoWords", "Daily Missions", {}, "Daily", "Missions", true, false},
                      NameCase{"ThreeWords", "Big Daily Missions", {}, "Big", "Daily", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// No layer has transitions, so nothing consumes a trigger once it is set and a test can still read
// it afterwards. For the same reason NotificationEntry cannot be reached through a trigger; it has
// to be played directly.
constexpr const char* kButtonAnimator = R"({ "format": "gondel-animator/1",
  "parameters": [ { "name": "selectTab", "type": "trigger" }, { "name": "unselectTab", "type": "trigger" } ],
  "clips": [ { "name": "Entry", "length": 0.5, "loop": false } ],
  "layers": [ { "name": "Base Layer", "default": "Idle", "states": [ { "name": "Idle", "clip": null } ], "transitions": [] },
              { "name": "Notification", "default": "None",
                "states": [ { "name": "None", "clip": null }, { "name": "NotificationEntry", "clip": "Entry" } ],
                "transitions": [] } ] })";

struct LookCase {
    const char* name;
    bool animator;
    bool locked;
    bool selected;
};

class TabsButtonLookTest : public TabsPanelFixture,
                           public ::testing::WithParamInterface<LookCase> {};

}  // namespace

// Checks both ways of showing selection: without an animator the button changes its parts itself,
// with one it sets triggers instead.
TEST_P(TabsButtonLookTest, ShowsTheSelectionAndLockState) {
    const LookCase& c = GetParam();
    // Differs from the full alpha of 1.0, so a dimmed icon can be told from a plain one.
    buttonPrototype->_tabIconAlphaInLockedState = 0.4f;
    if (c.animator) {
        auto& animator = buttonPrototype->GameObject().AddComponent<engine::Animator>();
        animator.SetController(engine::AnimatorControllerParser::Parse(kButtonAnimator, "button"));
        buttonPrototype->transitionAnimation = &animator;
    }
    // Build selects tab 0, so with two tabs button 1 starts out unselected.
    Tabs(2);
    Status(1).locked = c.locked;
    Build();
    TabsButtonView& button = Button(1);
    EXPECT_EQ(button.lockIcon->ActiveSelf(), c.locked);
    // Selecting goes through the panel, which also reports a click to the status. Unselecting
    // calls the button directly, which is why clicks is expected to be 0 there.
    if (c.selected)
        SwitchTo(1);
    else
        button.SetTabSelected(false, c.locked);
    // Selection wins over the lock: LockedSelected expects alpha 1.0 and no lock icon,
    // LockedUnselected expects 0.4 with the lock shown.
    const float alpha = c.locked && !c.selected ? 0.4f : 1.0f;
    EXPECT_FLOAT_EQ(button.tabIcon->Color().a, alpha);
    EXPECT_EQ(button.lockIcon->ActiveSelf(), c.locked && !c.selected);
    EXPECT_EQ(Status(1).clicks, c.selected ? 1 : 0);
    engine::RectTransform* icon = button.tabIcon->GameObject().RectTransformOrNull();
    if (c.animator) {
        // Read from the built button, because the animator configured above sits on the inactive
        // prototype.
        engine::Animator* animator = button.transitionAnimation.Get();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->GetTriggerSet("selectTab"), c.selected);
        EXPECT_EQ(animator->GetTriggerSet("unselectTab"), !c.selected);
        // The highlight stays inactive, as the prototype has it, even in AnimatedSelected. The
        // placement checks below hold only without an animator, hence the early return.
        EXPECT_FALSE(button.selectedTabIcon->GameObject().ActiveSelf());
        return;
    }
    EXPECT_EQ(button.selectedTabIcon->GameObject().ActiveSelf(), c.selected);
    EXPECT_EQ(button.nameHolder->ActiveSelf(), c.selected);
    EXPECT_FLOAT_EQ(icon->AnchoredPosition().x, 0);
    // Without an animator a selected icon rises to y 100 and grows to 1.2; an unselected one rests
    // at y -15 with scale 1.
    EXPECT_FLOAT_EQ(icon->AnchoredPosition().y, c.selected ? 100.0f : -15.0f);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, c.selected ? 1.2f : 1.0f);
    EXPECT_FLOAT_EQ(icon->LocalScale().y, c.selected ? 1.2f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Looks, TabsButtonLookTest,
                         ::testing::Values(LookCase{"Selected", false, false, true},
                                           LookCase{"Unselected", false, false, false},
                                           LookCase{"LockedSelected", false, true, true},
                                           LookCase{"LockedUnselected", false, true, false},
                                           LookCase{"AnimatedSelected", true, false, true},
                                           LookCase{"AnimatedLockedUnselected", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabsPanelFixture, TheBadgeFollowsTheStatusAndPlaysItsEntry) {
    auto& animator = buttonPrototype->GameObject().AddComponent<engine::Animator>();
    animator.SetController(engine::AnimatorControllerParser::Parse(kButtonAnimator, "button"));
    buttonPrototype->transitionAnimation = &animator;
    Tabs(2);
    Status(1).comingSoon = true;
    Build();
    TabsButtonView& button = Button(1);
    EXPECT_FALSE(button.notificationIcon->ActiveSelf());
    EXPECT_TRUE(button.comingSoonIcon->ActiveSelf());
    EXPECT_FALSE(Button(0).comingSoonIcon->ActiveSelf());
    // These are plain fields, so the button learns of the change only when updated is invoked.
    Status(1).pending = true;
    Status(1).notification = "3";
    Status(1).updated.Invoke();
    EXPECT_TRUE(button.notificationIcon->ActiveSelf());
    EXPECT_EQ(button.notificationAmountText->GetText(), "3");
    engine::Animator* played = button.transitionAnimation.Get();
    // A zero-length update lets the requested state take effect without running the 0.5 second
    // clip forward.
    played->Update(engine::Duration(0));
    EXPECT_TRUE(played->GetCurrentStateInfo(played->LayerIndex("Notification"))
                    .IsName("NotificationEntry"));
    // The notification text is still "3" here, so it is the pending flag that hides the badge.
    Status(1).pending = false;
    Status(1).updated.Invoke();
    EXPECT_FALSE(button.notificationIcon->ActiveSelf());
    // A destroyed button no longer follows its status, which outlives it.
    engine::Destroy(&panel->GameObject());
    // Gives the destruction a frame to finish before the status fires again.
    Step();
    Status(1).pending = true;
    Status(1).updated.Invoke();
    // A count of zero shows that the button removed its listener, not merely that the call did no
    // harm.
    EXPECT_EQ(Status(1).updated.Count(), 0u);
}

namespace {

// A status for tab 1 and whether the claim label should show. A missing notification also means
// that no update is pending.
struct ClaimCase {
    const char* name;
    std::optional<std::string> notification;
    bool locked;
    bool selected;
    bool shown;
};

class TabsClaimTextTest : public TabsPanelFixture,
                          public ::testing::WithParamInterface<ClaimCase> {};

}  // namespace

TEST_P(TabsClaimTextTest, ShowsTheClaimLabelForAWholeNumberOnAnUnselectedOpenTab) {
    const ClaimCase& c = GetParam();
    // The fixture's default prototype has no claim label, so a second one is made under the
    // inactive holder and set as the template before Build.
    auto& claim = MakeTabButtonPrototype<TabsButtonViewWithClaimText>(*prototypeHolder);
    claim._claimText =
        &MakeRect(claim.GameObject().Transform(), "Claim", {0, 0, 50, 20}).GameObject();
    panel->tabButtonTemplate = &claim;
    Tabs(2);
    Status(1).notification = c.notification;
    Status(1).pending = c.notification.has_value();
    Status(1).locked = c.locked;
    // The Selected row starts on tab 1 instead of switching to it later.
    Build(true, c.selected ? 1 : 0);
    // The reference cast throws if the panel built a button of another class, so a wrong template
    // fails the test here.
    auto& button = dynamic_cast<TabsButtonViewWithClaimText&>(Button(1));
    Status(1).updated.Invoke();
    EXPECT_EQ(button._claimText->ActiveSelf(), c.shown);
}

// "2" shows the label, while "1.5", "NEW" and a blank do not. The last two rows repeat "2" to show
// that a lock or a selection hides it anyway.
INSTANTIATE_TEST_SUITE_P(Claims, TabsClaimTextTest,
                         ::testing::Values(ClaimCase{"WholeNumber", "2", false, false, true},
                                           ClaimCase{"Text", "NEW", false, false, false},
                                           ClaimCase{"Fraction", "1.5", false, false, false},
                                           ClaimCase{"Blank", " ", false, false, false},
                                           ClaimCase{"None", std::nullopt, false, false, false},
                                           ClaimCase{"Locked", "2", true, false, false},
                                           ClaimCase{"Selected", "2", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// A sprite made in memory, for tests that only care whether a sprite is set.
std::shared_ptr<engine::Sprite> Placeholder() {
    return std::make_shared<engine::Sprite>("placeholder.png", engine::Vector2{0.5f, 0.5f},
                                            std::array<float, 4>{}, 100.0f);
}

// The size of shown must equal screens, because the test indexes it by page without a bounds
// check.
struct SeparatorCase {
    const char* name;
    int screens;
    // Per screen: left, right.
    std::vector<std::pair<bool, bool>> shown;
};

class TabsSeparatorTest : public TabsPanelFixture,
                          public ::testing::WithParamInterface<SeparatorCase> {};

}  // namespace

TEST_P(TabsSeparatorTest, ShowsTheSeparatorsTowardsTheMiddle) {
    const SeparatorCase& c = GetParam();
    screenPrototype->leftSeparator->SetSprite(Placeholder());
    screenPrototype->rightSeparator->SetSprite(Placeholder());
    Tabs(c.screens);
    // ShowAll gives every page content, so each one has had its separators decided.
    Build(true, 0, TabsPanelDisplayMode::ShowAll);
    for (int i = 0; i < c.screens; ++i) {
        const TabsScreenView& screen = *panel->TabScreens()[static_cast<std::size_t>(i)];
        EXPECT_EQ(screen.leftSeparator->GameObject().ActiveSelf(), c.shown[i].first) << i;
        EXPECT_EQ(screen.rightSeparator->GameObject().ActiveSelf(), c.shown[i].second) << i;
    }
    EXPECT_FALSE(Logs().Contains("no visual separators"));
}

// Of three pages the middle one shows neither side. Of four there is no exact middle, and page 2
// shows both, with pages 0 and 1 showing the right side and page 3 the left.
INSTANTIATE_TEST_SUITE_P(
    Separators, TabsSeparatorTest,
    ::testing::Values(SeparatorCase{"Three", 3, {{false, true}, {false, false}, {true, false}}},
                      SeparatorCase{
                          "Four", 4, {{false, true}, {false, true}, {true, true}, {true, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabsPanelFixture, WithoutSeparatorSpritesNoneShowsAndEachShowContentSaysSo) {
    Tabs(3);
    // With only the active page loaded, each switch shows the content of one page, so the line
    // count grows by exactly one: 1 after Build, 2 after the switch.
    Build(true, 0, TabsPanelDisplayMode::ShowActiveOnly);
    const std::string line =
        "no visual separators between pages set. may be by mistake and may be by design";
    EXPECT_EQ(Logs().CountContaining(line), 1u);
    SwitchTo(2);
    EXPECT_EQ(Logs().CountContaining(line), 2u);
    const TabsScreenView& screen = *panel->TabScreens()[2];
    EXPECT_FALSE(screen.leftSeparator->GameObject().ActiveSelf());
    EXPECT_FALSE(screen.rightSeparator->GameObject().ActiveSelf());
}

TEST_F(TabsPanelFixture, ScreensSayWhenTheirTabIsLockedOrComingSoonAndStillLoad) {
    Tabs(2);
    Status(0).locked = true;
    Status(1).comingSoon = true;
    Build(true, 0, TabsPanelDisplayMode::ShowAll);
    EXPECT_TRUE(
        Logs().Contains("T0 is locked but we don't have yet loader for locked background "
                        "or any concrete handling"));
    EXPECT_TRUE(
        Logs().Contains("T1 is coming soon but we don't have yet loader for locked "
                        "background or any concrete handling"));
    // Both statuses only add a log line; neither keeps the page from loading.
    EXPECT_EQ(WithContent(), (std::set<int>{0, 1}));
    EXPECT_EQ(panel->TabScreens()[1]->screenName->GetText(), "T1");
}

TEST_F(TabsPanelFixture, ButtonIconsLoadByKeyAndAFailedLoadKeepsTheTemplateIcon) {
    ASSERT_TRUE(engine::Assets::Register("Icon/T0", Placeholder()));
    Tabs(2);
    panel->tabsInitializationData[0].buttonSource.contentAsset = "Icon/T0";
    panel->tabsInitializationData[1].buttonSource.contentAsset = "Icon/Missing";
    ExpectErrors({"Icon/Missing"});
    Build();
    EXPECT_NE(Button(0).tabIcon->Sprite(), nullptr);
    // The prototype's icon has no sprite, so an icon left as it was reads as null.
    EXPECT_EQ(Button(1).tabIcon->Sprite(), nullptr);
    EXPECT_TRUE(Logs().Contains("Tab button icon of T1 failed to load"));
}
