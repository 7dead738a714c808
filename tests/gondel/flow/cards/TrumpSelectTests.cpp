// The trump selection component on the test overlays of
// assets/gondel/trump_select_test (their own catalogue), on a table with its
// Default canvas and task service.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Templates.h"
#include "gondel/FeltSnapshot.h"
#include "gondel/flow/cards/OverlayFixture.h"
#include "gondel/flow/cards/TrumpSelect.h"
#include "gondel/flow/cards/TrumpSelectCard.h"
#include "gondel/presentation/animations/TrumpSelectPresenter.h"

namespace {

// The tests find overlays by searching the Default canvas, so the holder and the overlays must be
// placed under it.
class TrumpSelectTest : public FeltSnapshot<OverlayFixture> {
protected:
    void SetUp() override {
        FeltSnapshot<OverlayFixture>::SetUp();
        // The keys used below come from this catalogue, so it has to be added before any of them
        // is instantiated. A count of 0 is a fatal failure in SetUp, after which gtest skips the
        // test body.
        ASSERT_GT(engine::Assets::AddCatalogFile(std::filesystem::path(GONDEL_SOURCE_DIR) /
                                                 "assets/gondel/trump_select_test/catalog.json"),
                  0u);
    }

    // The holder template's TrumpSelect, on the Default canvas.
    TrumpSelect& Holder() {
        engine::GameObject* holder =
            engine::Instantiate("TrumpSelectTest/Holder", &DefaultCanvas().Transform());
        EXPECT_NE(holder, nullptr);
        TrumpSelect* trump = holder != nullptr ? holder->GetComponent<TrumpSelect>() : nullptr;
        EXPECT_NE(trump, nullptr);
        return *trump;
    }

    // The overlay's object under the Default canvas; null when there is none.
    engine::GameObject* Shown(const std::string& name) {
        // Looks at direct children and returns the first match. The name is the instantiated
        // object's own, TrumpSelectTest, not its catalogue key TrumpSelectTest/Overlay.
        engine::Transform& canvas = DefaultCanvas().Transform();
        for (int i = 0; i < canvas.ChildCount(); ++i)
            if (canvas.GetChild(i)->GameObject().Name() == name)
                return &canvas.GetChild(i)->GameObject();
        return nullptr;
    }
};

TEST_F(TrumpSelectTest, WithAPresenterTheSuitIsSetUpAndShownForThreeSeconds) {
    TrumpSelect& trump = Holder();
    ASSERT_EQ(trump._trumpSelectAsset.Key(), "TrumpSelectTest/Overlay");
    Step();
    const engine::Task<void> start = trump.StarTrumpSelect(TrumpSelectData{"H"});
    // The presenter appears some frames after the call, so the test steps until it is there, with
    // one second as the limit.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(trump._presenter); }, engine::Seconds(1)));
    engine::GameObject* overlay = Shown("TrumpSelectTest");
    ASSERT_NE(overlay, nullptr) << "placed on the Default canvas";
    EXPECT_EQ(&trump._presenter->GameObject(), overlay);
    EXPECT_TRUE(Waiting(" Delay 3000", TaskType::Delay));
    Step();

    // The chosen card lights up; the cards carry their suits.
    std::string lit;
    // The suits of all lit cards are joined, so a wrong count fails as well as a wrong suit: no
    // lit card gives an empty string, and a second one a longer string than "H".
    for (TrumpSelectCard* card : overlay->GetComponentsInChildren<TrumpSelectCard>())
        if (card->Transform().FindChild("Glow")->GameObject().ActiveSelf())
            lit += card->Trump;
    EXPECT_EQ(lit, "H");
    // Without a renderer the picture is skipped and the remaining checks still run.
    if (renderer != nullptr)
        Snapshot("trump-select.png");

    // 2900 ms stays short of the 3000 ms delay, even with the frame stepped above. Another 150 ms
    // brings the total past 3050 ms.
    StepFor(engine::Milliseconds(2900));
    EXPECT_FALSE(start.Completed());
    StepFor(engine::Milliseconds(150));
    EXPECT_TRUE(start.Completed());
    EXPECT_FALSE(Waiting(" Delay 3000", TaskType::Delay));

    // The overlay is looked up a frame later, so that its removal has taken effect.
    trump.UnloadTrumpSelect();
    Step();
    EXPECT_EQ(Shown("TrumpSelectTest"), nullptr);
    EXPECT_FALSE(trump._presenter);
}

TEST_F(TrumpSelectTest, WithoutAPresenterItLogsAndKeepsNone) {
    TrumpSelect& trump = Holder();
    // Replacing the asset before the start lets the same holder template serve for this case.
    trump._trumpSelectAsset =
        engine::AssetRef<engine::Template>("TrumpSelectTest/OverlayWithoutPresenter");
    Step();
    const engine::Task<void> start = trump.StarTrumpSelect(TrumpSelectData{"S"});
    // The limit of one second is shorter than the three-second display, so completing within it
    // also shows that the delay was skipped.
    ASSERT_TRUE(StepUntil([&] { return start.Completed(); }, engine::Seconds(1)));
    EXPECT_EQ(LinesWith("cant get trump select presenter"), 1u);
    EXPECT_FALSE(trump._presenter);
    EXPECT_NE(Shown("TrumpSelectTestWithoutPresenter"), nullptr);
    EXPECT_FALSE(Waiting(" Delay 3000", TaskType::Delay));
    // Nothing to unload without a presenter.
    trump.UnloadTrumpSelect();
    Step();
    // The overlay stays on the canvas because unloading goes by the presenter, and none was kept.
    EXPECT_NE(Shown("TrumpSelectTestWithoutPresenter"), nullptr);
}

TEST_F(TrumpSelectTest, ATemplateThatDoesNotLoadGivesNoObject) {
    // The expected error is announced before the load that logs it.
    ExpectErrors({"TrumpSelectTest/Missing"});
    TrumpSelect& trump = Holder();
    trump._trumpSelectAsset = engine::AssetRef<engine::Template>("TrumpSelectTest/Missing");
    Step();
    const engine::Task<void> start = trump.StarTrumpSelect(TrumpSelectData{"C"});
    ASSERT_TRUE(StepUntil([&] { return start.Completed(); }, engine::Seconds(1)));
    // Two lines are expected in turn, one for the failed load and one for the null object it
    // leaves. The text must match the logged string letter for letter.
    EXPECT_EQ(LinesWith("Cqnt load trump select"), 1u);
    EXPECT_EQ(LinesWith("trump select gameobject is null"), 1u);
    EXPECT_FALSE(trump._presenter);
}

}  // namespace
