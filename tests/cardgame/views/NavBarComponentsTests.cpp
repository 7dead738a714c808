// The nav bar's presenter and entries on the bar built by the nav-bar step:
// the switches over the audio controller's stored flags and the platform's
// stored haptics switch, pressed with a finger; the toggle's touch rule; the
// table entry's texts; and a snapshot of the opened bar over a table.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "NavBarFixture.h"
#include "cardgame/table/GameDataProvider.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/locator/QuarloControllers.h"
#include "support/UiTestHelpers.h"

namespace {

class NavBarComponentsTest : public NavBarFixture {
protected:
    static QuarloAudioController& Audio() { return *QO::C().Audio(); }
    static bool IsOn(const InitNavBarGameStep& step, const std::string& child) {
        engine::GameObject* object = InBar(step, child);
        RecordingToggle* toggle = object ? object->GetComponent<RecordingToggle>() : nullptr;
        return toggle != nullptr && toggle->IsOn();
    }
    void Quiet() {
        Settle();
        audio->Clear();
        haptics->presets.clear();
    }
    std::size_t Selections() const {
        std::size_t n = 0;
        for (HapticPresetKind kind : haptics->presets)
            n += kind == HapticPresetKind::Selection ? 1 : 0;
        return n;
    }

    GameDataProvider record{nullptr, nullptr, nullptr, nullptr};
};

TEST_F(NavBarComponentsTest, EachSwitchFlipsItsStoredFlagWithItsOwnSoundAndHaptic) {
    struct Case {
        const char* what;
        const char* child;
        std::function<void(bool)> set;
        std::function<bool()> get;
        bool before;
        std::vector<std::string> sounds;
        std::size_t selections;
    };
    auto sounds = [](bool on) { Audio().SetAllSoundsMute(!on); };
    auto soundsOn = [] { return Audio().IsSoundOn(); };
    auto music = [](bool on) { Audio().SetAllMusicsMute(!on); };
    auto musicOn = [] { return Audio().IsMusicOn(); };
    auto vibrate = [](bool on) { QO::C().Haptics().SetEnableState(on); };
    auto vibrates = [] { return QO::C().Haptics().IsHapticsEnabled(); };
    const std::vector<Case> cases = {
        {"sounds turned off", "Sounds", sounds, soundsOn, true, {}, 1},
        {"sounds turned on", "Sounds", sounds, soundsOn, false, {"Toggle"}, 1},
        {"music turned off", "Music", music, musicOn, true, {"Toggle"}, 1},
        {"music turned on", "Music", music, musicOn, false, {"Toggle"}, 1},
        {"haptics turned off", "Haptics", vibrate, vibrates, true, {"Toggle"}, 0},
        {"haptics turned on", "Haptics", vibrate, vibrates, false, {"Toggle"}, 1},
    };
    InitNavBarGameStep* step = StartStep(&record);
    ASSERT_NE(step, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sounds on, so that a played "Toggle" is heard, unless the case
        // is about them.
        Audio().SetAllSoundsMute(false);
        c.set(c.before);
        step->GetNavBarPresenter()->InitComponents(
            std::any(static_cast<IGameDataProvider*>(&record)));
        EXPECT_EQ(IsOn(*step, c.child), c.before) << "the switch shows the stored state";
        Quiet();

        finger.Click(*InBar(*step, c.child));
        Settle();
        EXPECT_EQ(c.get(), !c.before);
        EXPECT_EQ(IsOn(*step, c.child), !c.before);
        EXPECT_EQ(audio->PlayedClips(), c.sounds);
        EXPECT_EQ(Selections(), c.selections);
        EXPECT_EQ(haptics->presets.size(), c.selections);
    }
    // What the switches wrote is what the next start of the app reads.
    EXPECT_EQ(engine::Prefs::Store().GetInt(QuarloAudioController::SOUND_PREF_KEY, -1), 1);
    EXPECT_EQ(engine::Prefs::Store().GetInt(QuarloAudioController::MUSIC_PREF_KEY, -1), 1);
    EXPECT_EQ(engine::Prefs::Store().GetInt(QuarloHapticsController::ENABLED_PREF_KEY, -1), 1);
}

TEST_F(NavBarComponentsTest, TheTableEntryAndEveryEntryInitialisedInHierarchyOrder) {
    InitNavBarGameStep* step = StartStep(&record);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(TextIn(*step, "BuyIn"), "250K");
    EXPECT_EQ(TextIn(*step, "Target"), "500");
    EXPECT_EQ(CountLines("ResignNavBarComp"), 1u);

    // The inactive entry is reached too, after the one before it, with the
    // match record.
    const auto& reached = RecordingNavBarEntry::Log();
    ASSERT_EQ(reached.size(), 2u);
    EXPECT_EQ(reached[0].object, "First");
    EXPECT_EQ(reached[1].object, "Hidden");
    for (const auto& entry : reached) {
        ASSERT_EQ(entry.context.type(), typeid(IGameDataProvider*));
        EXPECT_EQ(std::any_cast<IGameDataProvider*>(entry.context), &record);
    }

    // Without a chosen table the texts are left as they were.
    root->CoreTableController->SelectedTableModel = nullptr;
    step->GetNavBarPresenter()->InitComponents(std::any());
    EXPECT_EQ(TextIn(*step, "BuyIn"), "250K");
}

TEST_F(NavBarComponentsTest, TheToggleAnswersOneFingerAndTheQuietCloseOnlyAnOpenBar) {
    InitNavBarGameStep* step = StartStep(&record);
    ASSERT_NE(step, nullptr);
    NavBarPresenter* presenter = step->GetNavBarPresenter();
    engine::ClipPlayer& clips = *step->NavBarObject()->GetComponent<engine::ClipPlayer>();
    Quiet();

    // A closed bar closed again plays nothing.
    presenter->CloseNavBar();
    Step();
    EXPECT_FALSE(clips.IsPlaying());
    EXPECT_TRUE(audio->PlayedClips().empty());

    // With two fingers down the toggle's press changes nothing.
    finger.Touches(2);
    presenter->OpenOrCloseNavBar();
    Step();
    EXPECT_FALSE(presenter->IsNavBarOpen());
    EXPECT_FALSE(clips.IsPlaying());
    EXPECT_TRUE(audio->PlayedClips().empty());
    EXPECT_TRUE(haptics->presets.empty());
    finger.Touches(0);

    // One finger opens it with its sound and haptic, and again closes it.
    finger.Click(*InBar(*step, "Toggle"));
    EXPECT_TRUE(presenter->IsNavBarOpen());
    EXPECT_TRUE(clips.IsPlaying("NavBarOpen"));
    Settle();
    EXPECT_EQ(audio->PlayedClips(), std::vector<std::string>{"OpenPopup"});
    EXPECT_EQ(haptics->presets, std::vector<HapticPresetKind>{HapticPresetKind::Selection});
    finger.Click(*InBar(*step, "Toggle"));
    EXPECT_FALSE(presenter->IsNavBarOpen());
    EXPECT_TRUE(clips.IsPlaying("NavBarClose"));
    Quiet();

    // The quiet close of an open bar: its clip, no sound, no haptic.
    finger.Click(*InBar(*step, "Toggle"));
    Quiet();
    presenter->CloseNavBar();
    EXPECT_FALSE(presenter->IsNavBarOpen());
    EXPECT_TRUE(clips.IsPlaying("NavBarClose"));
    Settle();
    EXPECT_TRUE(audio->PlayedClips().empty());
    EXPECT_TRUE(haptics->presets.empty());
}

TEST_F(NavBarComponentsTest, TheViewTakesNoTypedData) {
    InitNavBarGameStep* step = StartStep(&record);
    ASSERT_NE(step, nullptr);
    GameNavBarView* view = step->NavBarObject()->GetComponent<GameNavBarView>();
    ASSERT_NE(view, nullptr);
    for (const std::any& value : {std::any(), std::any(7), std::any(std::string("x"))}) {
        EXPECT_THROW(view->InitializeView(value), std::logic_error);
        EXPECT_THROW(view->UpdateView(value), std::logic_error);
    }
}

// The opened bar over a green table, written to build/ for a look, and
// checked for the bar's colour where the table would otherwise show.
TEST_F(NavBarComponentsTest, SnapshotOfTheOpenedBarOverTheTable) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 540);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    engine::Image& felt = MakeImage(ui.canvasObject->Transform(), "Table", {0, 0, 1920, 1080});
    felt.SetColor(engine::Color(0.12f, 0.45f, 0.25f, 1));
    felt.Transform().SetAsFirstSibling();
    InitNavBarGameStep* step = StartStep(&record);
    ASSERT_NE(step, nullptr);
    finger.Click(*InBar(*step, "Toggle"));
    Settle();
    ASSERT_TRUE(step->GetNavBarPresenter()->IsNavBarOpen());
    EXPECT_EQ(TextIn(*step, "BuyIn"), "250K");
    EXPECT_EQ(TextIn(*step, "Target"), "500");

    const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "nav-bar.png";
    EXPECT_TRUE(renderer->Snapshot(path));
    auto image = renderer->Capture();
    ASSERT_TRUE(image.has_value());
    // The bar (900 x 300 reference pixels at the centre) against the table
    // at a corner.
    EXPECT_NE(image->At(480 - 150, 270 + 60), image->At(10, 10));
}

}  // namespace
