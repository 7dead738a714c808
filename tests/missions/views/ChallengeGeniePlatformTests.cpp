// The challenge genie through the platform: the authored test genie panel,
// popup, pay table and congratulations popup on the global canvas over the
// peer's genie mission from the fake game server on loopback, the platform
// adapter's goods views, overlays and sounds (on the recording audio
// backend), pressed as a player presses them, and what a player sees written
// as a snapshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStatus.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/data/Types.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsList.h"
#include "goods/views/QuarloGoodsListView.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloGenieMissionModel.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/views/ChallengeGenieMainView.h"
#include "missions/views/ChallengeGenieProgressionView.h"
#include "missions/views/ChallengeProgressBar.h"
#include "missions/views/GenieJackpotView.h"
#include "missions/views/GeniePayTableInfoView.h"
#include "missions/views/GeniePopupView.h"
#include "missions/views/GeniePrizeView.h"
#include "missions/views/QualifierInfoView.h"
#include "missions/views/QuarloGenieCongratulationsPopup.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/adapter/QuarloPlatformMissionsGoodsGameAdapter.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeMissionsServer.h"

namespace challenge_genie_platform_tests {

using json = engine::Json;

// Mission type that LoadMissions expects in the third sample entry and that Genie() looks up in
// the model.
constexpr int32_t GENIE = 11;
// In seconds, the unit of LoadMissions' second argument: 3 * 24 * 3600 = 259200.
constexpr int64_t THREE_DAYS = 3 * 24 * 3600;

class ChallengeGeniePlatformTest : public GoodsFlowFixture {
protected:
    // The view types are registered before a test can instantiate an authored template, since the
    // templates' components are looked up as these types.
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        RegisterMissionsViewTypes(engine::Types::Global());
        FetchShared();
    }

    // Kept out of SetUp because some tests place the panel first and check how it behaves before a
    // controller exists. It can be called again within a test, as the loop over the hiding cases
    // does.
    void StartController() {
        QuarloAdapter& adapter = Adapter();
        controller = QuarloMissionController::Initialize(
            &adapter, &adapter, &adapter, &adapter, &adapter, &adapter, &missionsGoods, &adapter,
            peer.BaseUrl(), &adapter, nullptr, true);
        ASSERT_NE(controller, nullptr);
    }
    // The peer's missions from the login section (read in this frame), the
    // genie edited first; a later fetch answers the same.
    void LoadMissions(const std::function<void(json&)>& editGenie = {},
                      int64_t endsInSeconds = THREE_DAYS) {
        json sample = FakeMissionsServer::SampleMissions(endsInSeconds);
        // Checked before the edit runs, so an edit is free to change the type, as the "missing"
        // case does. If the sample's order changed, this would fail here instead of letting an
        // edit alter another mission.
        ASSERT_EQ(sample[2]["mTe"], GENIE);
        if (editGenie)
            editGenie(sample[2]);
        missions.SetMissions(sample);
        controller->LoginCompleted(sample);
    }
    // The genie ladder with every challenge before `first` paid, `first` in
    // play and the rest locked.
    static std::function<void(json&)> ActiveAt(size_t first) {
        // `first` is captured by value because the returned function outlives this call. With
        // first = 2, indexes 0 and 1 become "A", index 2 "I" and the rest "L", and cCId becomes 3,
        // as it counts from one. With first = 10 the ten-step ladder is "A" throughout, with
        // nothing in play.
        return [first](json& genie) {
            for (size_t i = 0; i < genie["chs"].size(); ++i)
                genie["chs"][i]["cSs"] = i < first ? "A" : i == first ? "I" : "L";
            genie["cCId"] = first + 1;
        };
    }
    // Null when no mission of this type is loaded, or when the one found is not a genie model.
    // Reads the shared missions model, so call it after LoadMissions.
    static std::shared_ptr<QuarloGenieMissionModel> Genie() {
        return std::dynamic_pointer_cast<QuarloGenieMissionModel>(
            QuarloMissionsModel::Instance().GetMissionByType(GENIE));
    }

    // Puts an authored template straight on the canvas, without the popups manager, so the result
    // has no handle to close it through. Returns null if the template is missing or has no T on
    // its root object, which callers assert on.
    template <typename T>
    T* Place(const char* key) {
        engine::GameObject* made = engine::Instantiate(key, &canvas->Transform());
        // An EXPECT and not an ASSERT, because a gtest ASSERT can only be used in a function that
        // returns void.
        EXPECT_NE(made, nullptr) << key;
        return made != nullptr ? made->GetComponent<T>() : nullptr;
    }
    // Shows the template's copy in an overlay of the platform's popups
    // manager and finds T on the shown copy.
    template <typename T>
    std::pair<IQuarloPopupRef*, T*> ShowOverlay(const char* key) {
        // Built under an inactive holder, so that only the shown copy builds.
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        // Must come before the instantiate below: an object under an inactive parent is not active
        // in the hierarchy, so the popup's start-up work is left to the shown copy.
        holder->SetActive(false);
        engine::GameObject* content = engine::Instantiate(key, &holder->Transform());
        EXPECT_NE(content, nullptr) << key;
        IQuarloPopupRef* ref = Adapter().ShowOverlay("", false, content,
                                                     QuarloPopupAddMode::ShowImmediatelyOverCurrent,
                                                     std::nullopt, std::nullopt);
        // The holder and the content under it served only as the source for the shown copy, and
        // the result is taken from ref->Content() instead. Using `content` after this point would
        // touch an object that is about to go.
        engine::Destroy(holder);
        EXPECT_NE(ref, nullptr);
        if (ref == nullptr || ref->Content() == nullptr)
            return {nullptr, nullptr};
        return {ref, ref->Content()->GetComponent<T>()};
    }
    // Loads a sprite to the end, stepping through Finish, and gives null instead of reading the
    // result of a load that did not succeed.
    std::shared_ptr<const engine::Sprite> Sprite(const char* key) {
        auto load = engine::Assets::Load<engine::Sprite>(key);
        EXPECT_TRUE(Finish(load));
        const auto& handle = load.Result();
        return handle.Status() == engine::AssetStatus::Succeeded ? handle.Result() : nullptr;
    }
    // The coins that a goods container shows, or -1.
    static int64_t ShownQuantity(const engine::Transform* container) {
        // Reads the list held by the goods view on the container itself, not the drawn text. The
        // result is the quantity of the first good with type code "C"; a null container, a missing
        // view, an empty view or a list without coins all give -1.
        const auto* view = container != nullptr
                               ? container->GameObject().GetComponent<QuarloGoodsListView>()
                               : nullptr;
        const QuarloGoodsList* shown = view != nullptr ? view->CurrentGoodsList() : nullptr;
        if (shown != nullptr)
            for (const auto& good : shown->Goods)
                if (good->TypeCode() == "C")
                    return good->Quantity;
        return -1;
    }
    // The ladder index of each prize slot, in child order: the sample pays
    // 100 coins times the challenge's order.
    static std::vector<int64_t> SlotIndexes(const GeniePopupView& popup) {
        std::vector<int64_t> indexes;
        for (engine::Transform* child : popup._challengePrizesContainer->Children()) {
            // An object whose destruction was requested can still be listed as a child until a
            // later step, so it is skipped here and in the two helpers below. Otherwise a rebuilt
            // row would be counted together with the old one.
            if (child->GameObject().IsDestroyRequested())
                continue;
            // A slot showing 700 coins belongs to the seventh challenge: 700 / 100 - 1 = 6. A slot
            // without coins gives -1 / 100 - 1 = -1, since integer division rounds toward zero,
            // and that matches no ladder index.
            if (const auto* prize = child->GameObject().GetComponent<GeniePrizeView>())
                indexes.push_back(ShownQuantity(prize->_goodsViewContentContainer.Get()) / 100 - 1);
        }
        return indexes;
    }
    // The live prize slots in child order, the same order as SlotIndexes, so position i in one
    // result speaks of the same slot as position i in the other.
    static std::vector<const GeniePrizeView*> Slots(const GeniePopupView& popup) {
        std::vector<const GeniePrizeView*> slots;
        for (engine::Transform* child : popup._challengePrizesContainer->Children())
            if (!child->GameObject().IsDestroyRequested())
                if (const auto* prize = child->GameObject().GetComponent<GeniePrizeView>())
                    slots.push_back(prize);
        return slots;
    }
    // The live rows of the pay table in child order. Empty both before the table is first opened
    // and after it is closed.
    static std::vector<const QualifierInfoView*> Entries(const GeniePayTableInfoView& table) {
        std::vector<const QualifierInfoView*> entries;
        for (engine::Transform* child : table._infoContainer->Children())
            if (!child->GameObject().IsDestroyRequested())
                if (const auto* entry = child->GameObject().GetComponent<QualifierInfoView>())
                    entries.push_back(entry);
        return entries;
    }
    void Backdrop() {
        MakeImage(canvas->Transform(), "Backdrop", engine::Rect{0, 0, 1920, 1080})
            .SetColor(engine::Color(0.05f, 0.04f, 0.12f, 1));
    }
    void Snapshot(engine::SdlRenderer* renderer, const char* file) {
        // Without a renderer the picture is skipped and the test's other checks still count.
        if (renderer == nullptr)
            return;
        // One more frame, so that the picture holds the latest state of the views.
        Step();
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / file));
    }
    size_t WarnLines() {
        // Counts warnings only, of whatever text; tests clear the log first so that earlier lines
        // do not add to it.
        size_t count = 0;
        for (const auto& line : Logs().Lines())
            count += line.type == engine::LogType::Warning ? 1 : 0;
        return count;
    }

    // Built on the fixture's `server`, which as a base class member exists before this one and is
    // destroyed after it.
    FakeMissionsServer missions{server};
    QuarloPlatformMissionsGoodsGameAdapter missionsGoods;
    QuarloMissionController* controller = nullptr;
};

// At most five slots are shown, starting with the challenge in play and ending before the jackpot.
// From index 2 that is 2 to 6; from index 6 only 6, 7 and 8 are left, because index 9 has its own
// view. Child order is reversed, so the furthest comes first.
TEST_F(ChallengeGeniePlatformTest, ThePopupShowsTheNextChallengesFurthestFirstAndTheJackpot) {
    struct Case {
        size_t firstActive;
        std::vector<int64_t> slots;  // ladder indexes in child order
    };
    StartController();
    for (const Case& c : {Case{2, {6, 5, 4, 3, 2}}, Case{6, {8, 7, 6}}}) {
        SCOPED_TRACE(c.firstActive);
        LoadMissions(ActiveAt(c.firstActive));
        ASSERT_NE(Genie(), nullptr);
        GeniePopupView* popup = Place<GeniePopupView>("Missions/TestGeniePopup");
        ASSERT_NE(popup, nullptr);
        Settle();
        EXPECT_EQ(SlotIndexes(*popup), c.slots);
        const std::vector<const GeniePrizeView*> slots = Slots(*popup);
        ASSERT_EQ(slots.size(), c.slots.size());
        for (size_t i = 0; i < slots.size(); ++i) {
            // The last child is the challenge in play, so only it shows the active container. With
            // five slots, i = 0 to 3 are locked and i = 4 is active.
            const bool next = i + 1 == slots.size();
            EXPECT_EQ(slots[i]->_activeContainer->ActiveSelf(), next) << i;
            EXPECT_EQ(slots[i]->_lockedContainer->ActiveSelf(), !next) << i;
        }
        const GenieJackpotView& jackpot = *popup->_genieJackpotView;
        // The jackpot does not follow the rule of 100 coins times the order, which would give
        // 1000, so its quantity is compared directly and not through SlotIndexes.
        EXPECT_EQ(ShownQuantity(jackpot._prizesContainer.Get()), 25000) << "the jackpot, index 9";
        EXPECT_FALSE(jackpot._finishJackpotIcon->ActiveSelf());
        engine::Destroy(&popup->GameObject());
        // Lets the destruction take effect before the next case loads new missions and places its
        // own popup.
        Step();
    }
}

TEST_F(ChallengeGeniePlatformTest, AnAllAwardedLadderShowsNoPrizesAndTheFinishedJackpot) {
    ExpectErrors({"Could not create challenge reward objects"});
    StartController();
    // Index 10 lies past the end of the ten-step ladder, so every challenge is awarded, the
    // jackpot included.
    LoadMissions(ActiveAt(10));
    GeniePopupView* popup = Place<GeniePopupView>("Missions/TestGeniePopup");
    ASSERT_NE(popup, nullptr);
    Settle();
    EXPECT_TRUE(Slots(*popup).empty());
    EXPECT_EQ(CountLines("Could not create challenge reward objects"), 1u);
    const GenieJackpotView& jackpot = *popup->_genieJackpotView;
    EXPECT_TRUE(jackpot._finishJackpotIcon->ActiveSelf());
    EXPECT_EQ(ShownQuantity(jackpot._prizesContainer.Get()), 25000);
}

// Shown again after a popup over it was closed, the genie popup builds its
// prizes anew instead of adding a second row.
TEST_F(ChallengeGeniePlatformTest, ThePopupEnabledAgainHoldsOneRowOfPrizes) {
    StartController();
    LoadMissions();
    GeniePopupView* popup = Place<GeniePopupView>("Missions/TestGeniePopup");
    ASSERT_NE(popup, nullptr);
    Settle();
    // The sample as it comes has its third challenge, index 2, in play, hence the same row as the
    // first case of the test above. Asserted, since the comparison after enabling again means
    // nothing if the first row was wrong.
    ASSERT_EQ(SlotIndexes(*popup), (std::vector<int64_t>{6, 5, 4, 3, 2}));
    popup->GameObject().SetActive(false);
    Step();
    popup->GameObject().SetActive(true);
    Settle();
    EXPECT_EQ(SlotIndexes(*popup), (std::vector<int64_t>{6, 5, 4, 3, 2}));
}

// Covers the three forms of the text: days and hours, hours to seconds, and minutes to seconds. 26
// hours reads "1d 2h", and one second later 25:59:59 are left, which reads "1d 1h" because the
// parts are cut off and not rounded. The last case runs two seconds past zero and must stay at
// "00:00".
TEST_F(ChallengeGeniePlatformTest, TheCountdownTicksEverySecondInItsFormAndStopsBelowZero) {
    struct Case {
        int64_t endsIn;
        std::vector<std::string> texts;  // at the start, then after each second
    };
    const engine::Duration second = engine::Seconds(1);
    const engine::Duration frame = engine::Milliseconds(50);
    StartController();
    for (const Case& c : {Case{26 * 3600, {"1d 2h", "1d 1h", "1d 1h"}},
                          Case{23 * 3600, {"23:00:00", "22:59:59", "22:59:58"}},
                          Case{2, {"00:02", "00:01", "00:00", "00:00", "00:00"}}}) {
        SCOPED_TRACE(c.endsIn);
        LoadMissions({}, c.endsIn);
        GeniePopupView* popup = Place<GeniePopupView>("Missions/TestGeniePopup");
        ASSERT_NE(popup, nullptr);
        // Read before any step, so the popup has to write its text as it is placed and not only on
        // the first tick.
        std::vector<std::string> shown{popup->_timerText->GetText()};
        for (size_t i = 1; i < c.texts.size(); ++i) {
            // Twenty frames of 50 ms make one tick, so the countdown has to follow elapsed time
            // and not the number of frames.
            StepFor(second, frame);
            shown.push_back(popup->_timerText->GetText());
        }
        EXPECT_EQ(shown, c.texts);
        engine::Destroy(&popup->GameObject());
        Step();
    }
}

TEST_F(ChallengeGeniePlatformTest, ThePayTableBuildsItsEntriesWhenOpenedAndDropsThemWhenClosed) {
    StartController();
    // Event 4 is not in the authored pay table.
    LoadMissions([](json& genie) { genie["eCn"].push_back({{"eId", 4}, {"con", 7}}); });
    GeniePopupView* popup = Place<GeniePopupView>("Missions/TestGeniePopup");
    ASSERT_NE(popup, nullptr);
    Settle();
    GeniePayTableInfoView& table = *popup->_payTableInfoView;
    const std::shared_ptr<const engine::Sprite> authored = Sprite("Missions/ChallengeIcon");
    const std::shared_ptr<const engine::Sprite> win = Sprite("Missions/GenieEventWin");
    // The second round shows that opening builds a fresh set: entries left over from the first
    // would make eight in place of four.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        finger.Click(popup->_infoButton->GameObject());
        Step();
        ASSERT_TRUE(table.GameObject().ActiveInHierarchy());
        const std::vector<const QualifierInfoView*> entries = Entries(table);
        ASSERT_EQ(entries.size(), 4u);
        std::vector<std::string> texts;
        for (const QualifierInfoView* entry : entries)
            texts.push_back(entry->_payTableInfoText->GetText());
        // The first three entries have a name in the authored table. Event 4 has none, so its text
        // is an empty name followed by the separator and the 7 pushed above.
        EXPECT_EQ(texts, (std::vector<std::string>{"Win a game - 10", "Complete a phase - 5",
                                                   "Play a super card - 2", " - 7"}));
        EXPECT_EQ(entries[0]->_eventImage->Sprite()->Name(), win->Name());
        EXPECT_EQ(entries[3]->_eventImage->Sprite()->Name(), authored->Name())
            << "an entry without content keeps its image";
        EXPECT_TRUE(entries[3]->_genieTokenObj->ActiveSelf());

        finger.Click(table._closePopupButton->GameObject());
        Step();
        EXPECT_FALSE(table.GameObject().ActiveInHierarchy());
        EXPECT_TRUE(Entries(table).empty());
        // The view's own list has to be emptied along with the children, or it would keep pointing
        // to destroyed entries.
        EXPECT_TRUE(table.QualifierObjects().empty());
    }
}

TEST_F(ChallengeGeniePlatformTest, TheExitButtonClosesThePopupThroughItsHandle) {
    StartController();
    LoadMissions();
    auto [ref, popup] = ShowOverlay<GeniePopupView>("Missions/TestGeniePopup");
    ASSERT_NE(popup, nullptr);
    // The popup learns its handle only here. The exit button closes through that handle, so this
    // has to come before the click.
    popup->Init(ref);
    Settle();
    EXPECT_EQ(SlotIndexes(*popup), (std::vector<int64_t>{6, 5, 4, 3, 2})) << "the copy built once";
    ASSERT_EQ(popups->ShownPopups(), 1u);
    popup->SetCloseButtonState(false);
    EXPECT_FALSE(popup->_exitButton->GameObject().ActiveSelf());
    // Shown again before the click, because a press cannot reach a button whose object is
    // inactive.
    popup->SetCloseButtonState(true);
    finger.Click(popup->_exitButton->GameObject());
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0u);
}

TEST_F(ChallengeGeniePlatformTest, TheCongratulationsPopupShowsTheJackpotAndReportsItsClosing) {
    StartController();
    LoadMissions();
    auto [ref, popup] =
        ShowOverlay<QuarloGenieCongratulationsPopup>("Missions/TestGenieCongratulationsPopup");
    ASSERT_NE(popup, nullptr);
    const auto theme = Sprite("Missions/GenieTheme");
    const auto token = Sprite("Missions/GenieGrandPrize");
    // Drops what was logged while loading the sprites and showing the overlay, so that the counts
    // below cover Init alone.
    Logs().Clear();
    popup->Init(ref, theme, token);
    EXPECT_EQ(WarnLines(), 0u) << "both sprites: nothing logged";
    EXPECT_EQ(Logs().Lines().size(), 0u);
    EXPECT_EQ(popup->_eventThemeIcon->Sprite(), theme);
    EXPECT_EQ(popup->_genieIcon->Sprite(), token);

    // The jackpot is the last challenge of the ladder, which is why back() is passed and 25000 is
    // expected.
    popup->PopulateMissionJackpotPrizes(Genie()->Challenges().back());
    Settle();
    EXPECT_FALSE(popup->IsPopupClosed);
    EXPECT_EQ(ShownQuantity(popup->_prizesContainer.Get()), 25000);
    // The click may destroy the popup, after which the raw pointer must not be used. The reference
    // turns false once its object is gone, so it guards the check right after the click and then
    // proves the popup's end after settling.
    const engine::Ref<QuarloGenieCongratulationsPopup> shown(popup);
    finger.Click(popup->Transform().FindByPath("Panel/CloseButton")->GameObject());
    if (shown)
        EXPECT_TRUE(shown->IsPopupClosed);
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0u);
    EXPECT_FALSE(shown) << "closed by its collect button";
}

TEST_F(ChallengeGeniePlatformTest, TheCongratulationsPopupNamesWhatItWasNotGiven) {
    ExpectErrors({"Failed to populate mission Jackpot prizes, challenge model is null"});
    StartController();
    auto [ref, popup] =
        ShowOverlay<QuarloGenieCongratulationsPopup>("Missions/TestGenieCongratulationsPopup");
    ASSERT_NE(popup, nullptr);
    const auto sprite = Sprite("Missions/GenieTheme");
    const auto authored = popup->_genieIcon->Sprite();
    struct Case {
        IQuarloPopupRef* ref;
        std::shared_ptr<const engine::Sprite> theme, token;
        const char* warning;
    };
    // Each case withholds one argument and must log exactly one warning, the one naming that
    // argument. A second warning would mean that one missing input was reported as several.
    for (const Case& c : {Case{nullptr, sprite, sprite, "Failed to get popup ref"},
                          Case{ref, nullptr, sprite, "event theme sprite is null"},
                          Case{ref, sprite, nullptr, "genie token sprite is null"}}) {
        SCOPED_TRACE(c.warning);
        // Earlier cases pass a real token and so replace the image. Putting the authored sprite
        // back each time makes the check after the loop depend on the last case alone, the one
        // without a token.
        popup->_genieIcon->SetSprite(authored);
        Logs().Clear();
        popup->Init(c.ref, c.theme, c.token);
        EXPECT_EQ(WarnLines(), 1u);
        EXPECT_EQ(CountLines(c.warning), 1u);
    }
    EXPECT_EQ(popup->_genieIcon->Sprite(), authored) << "a missing sprite leaves the image";
    popup->PopulateMissionJackpotPrizes(nullptr);
    EXPECT_EQ(CountLines("challenge model is null"), 1u);
    EXPECT_FALSE(popup->IsPopupClosed);
    // Replaces the handle kept from the cases above by null, so Close has to mark the popup as
    // closed on its own.
    popup->Init(nullptr, sprite, sprite);
    popup->Close();
    EXPECT_TRUE(popup->IsPopupClosed) << "closed, even without a handle to close";
}

TEST_F(ChallengeGeniePlatformTest, ThePanelWaitsForTheControllerThenShowsTheGenie) {
    ChallengeGenieMainView* panel = Place<ChallengeGenieMainView>("Missions/TestGeniePanel");
    ASSERT_NE(panel, nullptr);
    StepFrames(10);
    EXPECT_TRUE(panel->GameObject().ActiveSelf()) << "untouched while no controller exists";
    // The panel itself stays active so that it can go on waiting; only its progression part is
    // hidden until there is a genie to show.
    EXPECT_FALSE(panel->_challengeGenieProgressionView->GameObject().ActiveSelf());

    StartController();
    LoadMissions();
    Settle();
    ASSERT_TRUE(panel->GameObject().ActiveSelf());
    const ChallengeGenieProgressionView& progression = *panel->_challengeGenieProgressionView;
    ASSERT_TRUE(progression.GameObject().ActiveSelf());
    const ChallengeProgressBar& bar = *progression._progressBar;
    // The sample's challenge in play has 12 of 30, a fill of 0.4.
    EXPECT_NEAR(bar.progressBar->Value(), 12.0f / 30.0f, 1e-5);
    EXPECT_EQ(bar.progressionText->GetText(), "12 / 30");
    // Some time has passed since the mission was loaded with exactly 72 hours, so a little under
    // that is left and the hours read 23.
    EXPECT_EQ(progression._missionTimer->GetText(), "2d 23h");
    ASSERT_NE(panel->CurrentGenieIcon(), nullptr);
    EXPECT_EQ(panel->CurrentGenieIcon()->Name(),
              controller->MissionsContentContainer->ChallengesContent()
                  .at(ChallengeTypes::CollectXInGameEventsXBet)
                  .ChallengeIcons.BasicChallengeIcon->Name());
    // No SaveLastVisibleMissionState call was made in this test, so the panel has nothing older to
    // start from and holds the same object as the missions model.
    EXPECT_EQ(panel->LastQuarloMissionModel(), Genie()) << "no last seen copy: the live one";
}

// The token icon comes from the missions content, fetched on first use: a
// panel gone meanwhile is never touched again.
TEST_F(ChallengeGeniePlatformTest, APanelGoneWhileItsIconIsFetchedIsLeftAlone) {
    ChallengeGenieMainView* panel = Place<ChallengeGenieMainView>("Missions/TestGeniePanel");
    ASSERT_NE(panel, nullptr);
    Step();
    StartController();
    LoadMissions();
    Step();
    // One step is enough for the panel to ask for its icon but not for the content to arrive, and
    // Settle here would finish the fetch. This assertion keeps the test honest: with the content
    // already present, destroying the panel would prove nothing.
    ASSERT_EQ(controller->MissionsContentContainer, nullptr) << "still on its way";
    ASSERT_TRUE(panel->GameObject().ActiveSelf());
    engine::Destroy(&panel->GameObject());
    Settle();
    // The fetch still ran to its end after the panel was gone, so its continuation had the chance
    // to touch the panel.
    EXPECT_NE(controller->MissionsContentContainer, nullptr);
}

TEST_F(ChallengeGeniePlatformTest, ThePanelHidesWithoutAGenieItCanShow) {
    struct Case {
        const char* name;
        std::function<void(json&)> edit;
        bool notValid;
        std::vector<std::string> lines;
    };
    ExpectErrors({"Current Mission Is Not Valid", "Mission finished or unavailable"});
    // The edits leave the rest of the sample as it is: a genie already awarded, a type other than
    // the one looked up, an empty ladder, or a ladder with nothing in play. The first case edits
    // nothing and is refused through the controller's flag alone.
    const std::vector<Case> cases = {
        {"not valid", {}, true, {"Current Mission Is Not Valid"}},
        {"awarded",
         [](json& genie) { genie["mSs"] = "A"; },
         false,
         {"Mission finished or unavailable"}},
        {"missing",
         [](json& genie) { genie["mTe"] = 20; },
         false,
         {"Mission finished or unavailable"}},
        {"no challenges",
         [](json& genie) { genie["chs"] = json::array(); },
         false,
         {"Could not find Quarlo Challenge Model", "Mission finished or unavailable"}},
        {"none active", ActiveAt(10), false, {"Mission finished or unavailable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartController();
        LoadMissions(c.edit);
        // Written in every case, after loading, so that the true of the first case does not carry
        // over into the others.
        controller->CurMissionNotValid = c.notValid;
        Step();
        // Cleared just before the panel is placed, so each expected line has to come from the
        // panel and exactly once, even though it runs for three frames.
        Logs().Clear();
        ChallengeGenieMainView* panel = Place<ChallengeGenieMainView>("Missions/TestGeniePanel");
        ASSERT_NE(panel, nullptr);
        StepFrames(3);
        EXPECT_FALSE(panel->GameObject().ActiveSelf());
        for (const std::string& line : c.lines)
            EXPECT_EQ(CountLines(line), 1u) << line;
        engine::Destroy(&panel->GameObject());
        Step();
    }
}

// The update event fills the bar from what the player last saw to the live
// progress, with the progress sound looping while it fills.
TEST_F(ChallengeGeniePlatformTest, AGenieUpdateFillsFromTheLastSeenStateWithTheLoopingSound) {
    StartController();
    LoadMissions();
    ChallengeGenieMainView* panel = Place<ChallengeGenieMainView>("Missions/TestGeniePanel");
    ASSERT_NE(panel, nullptr);
    Settle();
    ASSERT_TRUE(panel->GameObject().ActiveSelf());
    const std::shared_ptr<QuarloGenieMissionModel> genie = Genie();
    // Saved before the changes below. The saved state has to keep the 12 although `genie` itself
    // moves on to 30, or the fill would have no distance to cover.
    controller->SaveLastVisibleMissionState(*genie);
    // Since then the third challenge was completed.
    genie->Challenges()[2]->UpdateProgress(30);
    genie->Challenges()[2]->UpdateStatus(ChallengeStatus::Completed);
    // Forgets the sounds recorded while the panel was set up, so the search below finds only a
    // play caused by the update.
    audio->Clear();

    QuarloGenieMissionModel::OnQuarloGenieMissionUpdated().Invoke(*genie);
    EXPECT_EQ(panel->QuarloGenieMissionModel(), genie);
    const ChallengeProgressBar& bar = *panel->_challengeGenieProgressionView->_progressBar;
    // Checked before any step: the event handler sets the bar back to the last seen 12 / 30 = 0.4
    // at once, and the fill starts from there.
    EXPECT_NEAR(bar.progressBar->Value(), 12.0f / 30.0f, 1e-5) << "from the last seen 12";
    const auto played = std::find_if(audio->Events().begin(), audio->Events().end(), [](auto& e) {
        return e.op == RecordingAudio::Op::Play && e.clip == "Missions/ProgressBar";
    });
    ASSERT_NE(played, audio->Events().end());
    EXPECT_TRUE(played->loop);
    // Copied now because the steps below record more sounds, and the iterator into the recorded
    // events may not outlive that. The id ties the later stop to this very play.
    const int64_t source = played->sourceId;
    StepFor(engine::Seconds(0.5));
    EXPECT_TRUE(audio->IsPlaying("Missions/ProgressBar")) << "looping through the fill";
    EXPECT_GT(bar.progressBar->Value(), 12.0f / 30.0f);

    // With the half second above this makes 3.5 seconds, long enough for the whole sequence, so
    // both the full bar and the silence are final states.
    StepFor(engine::Seconds(3));
    EXPECT_NEAR(bar.progressBar->Value(), 1.0f, 1e-5);
    EXPECT_EQ(bar.progressionText->GetText(), "30/30");
    EXPECT_FALSE(audio->IsPlaying("Missions/ProgressBar")) << "stopped after the sequence";
    EXPECT_TRUE(std::any_of(audio->Events().begin(), audio->Events().end(), [&](auto& e) {
        return e.op == RecordingAudio::Op::Stop && e.sourceId == source;
    }));
}

// The panel leaving during a fill takes the looping sound with it.
TEST_F(ChallengeGeniePlatformTest, AFillCutShortByThePanelsEndStopsTheLoopingSound) {
    StartController();
    LoadMissions();
    ChallengeGenieMainView* panel = Place<ChallengeGenieMainView>("Missions/TestGeniePanel");
    ASSERT_NE(panel, nullptr);
    Settle();
    const std::shared_ptr<QuarloGenieMissionModel> genie = Genie();
    controller->SaveLastVisibleMissionState(*genie);
    // Only the progress changes here, not the status; going from 12 to 30 is enough to start a
    // fill.
    genie->Challenges()[2]->UpdateProgress(30);
    QuarloGenieMissionModel::OnQuarloGenieMissionUpdated().Invoke(*genie);
    StepFor(engine::Seconds(0.3));
    // The sound must still be looping when the panel goes, or the silence below would only show
    // that the fill had ended by itself. The test above finds it playing at 0.5 seconds, so 0.3
    // falls within the fill.
    ASSERT_TRUE(audio->IsPlaying("Missions/ProgressBar"));
    engine::Destroy(&panel->GameObject());
    StepFrames(2);
    EXPECT_FALSE(audio->IsPlaying("Missions/ProgressBar"));
}

TEST_F(ChallengeGeniePlatformTest, ThePopupWithFivePrizesTheJackpotAndItsCountdown) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1280, 720);
    Backdrop();
    StartController();
    // The extra 15 minutes keep the text at "1d 2h" while the popup loads and settles; exactly 26
    // hours would drop to "1d 1h" after one second.
    LoadMissions({}, 26 * 3600 + 15 * 60);
    GeniePopupView* popup = Place<GeniePopupView>("Missions/TestGeniePopup");
    ASSERT_NE(popup, nullptr);
    // Only the last sprite is given. With it in place the jackpot's text object is expected to be
    // hidden, as checked below.
    popup->SetDynamicAssets(nullptr, nullptr, nullptr, Sprite("Missions/GenieGrandPrize"));
    Settle();
    // These checks hold with or without a renderer, so the test still has a result where no
    // picture can be written.
    EXPECT_EQ(Slots(*popup).size(), 5u);
    EXPECT_EQ(popup->_timerText->GetText(), "1d 2h");
    EXPECT_FALSE(popup->_genieJackpotView->_grandPrizeText->GameObject().ActiveSelf());
    Snapshot(renderer, "genie-popup.png");
}

}  // namespace challenge_genie_platform_tests
