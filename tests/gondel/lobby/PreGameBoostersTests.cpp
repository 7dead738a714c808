// The pre-game boosters after an answer: booster goods added while the
// popup is open, and the player's choice from the press of play to the
// find-game request, with its locked selection carried into the next answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PreGameFixture.h"
#include "gondel/lobby/pregame/PreGameBoosterModel.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/QuarloGoodsList.h"

namespace {

using Json = engine::Json;

// Builds one goods entry under the keys that ParseGoodsList reads, so each case goes through the
// real parser instead of a hand-filled list.
Json BoosterGoodsItem(const char* type, int id, int64_t quantity) {
    return Json{{"gTe", type}, {"id", id}, {"quy", quantity}};
}

class PreGameBoostersTest : public PreGameFixture {
protected:
    // Templates and login come before Create, which opens the popup and loads the boosters. The
    // size check is fatal because the tests index boosters 0 to 2; when it fails, googletest skips
    // the test body. Clearing the calls drops those made by the opening.
    void SetUp() override {
        PreGameFixture::SetUp();
        RegisterTemplates();
        LogIn();
        Create(57);
        ASSERT_EQ(Boosters().size(), 3u);
        record.calls.clear();
    }
    // Returns a reference to the controller's own list, so a read after another Create sees the
    // new answer's boosters. Copy it to hold on to the earlier models.
    const PreGameBoostersModel::BoosterList& Boosters() {
        return controller->PreGameBoostersModel().Boosters();
    }
    std::vector<int64_t> Counts() {
        std::vector<int64_t> counts;
        for (const auto& booster : Boosters())
            counts.push_back(booster->InventroyCount());
        return counts;
    }
};

}  // namespace

TEST_F(PreGameBoostersTest, BoosterGoodsAddToTheirBoosterAndRefreshThePopup) {
    struct Case {
        const char* name;
        std::vector<Json> goods;
        bool result;
        std::vector<int64_t> counts;  // of types 1, 2, 3 (from 2, 0, 1)
        // Counted apart from the totals, so an event raised on a booster that gained nothing would
        // fail the case.
        std::vector<int> changed;     // OnBoosterDataChanged per booster
    };
    // Each case starts from counts 2, 0, 1. With two boosters, id 1 gains 1 and id 3 gains 4,
    // giving 3, 0, 5 and one event each for the first and third. Goods that match no booster still
    // return true; an empty list returns false.
    const Case cases[] = {
        {"BX of id 2", {BoosterGoodsItem("BX", 2, 3)}, true, {2, 3, 1}, {0, 1, 0}},
        {"time-limited booster goods", {BoosterGoodsItem("TBX", 2, 3)}, true, {2, 0, 1}, {0, 0, 0}},
        {"the other booster code", {BoosterGoodsItem("BR", 2, 3)}, true, {2, 0, 1}, {0, 0, 0}},
        {"BX of no booster and coins",
         {BoosterGoodsItem("BX", 9, 3), BoosterGoodsItem("C", 0, 100)},
         true,
         {2, 0, 1},
         {0, 0, 0}},
        {"two boosters",
         {BoosterGoodsItem("BX", 1, 1), BoosterGoodsItem("BX", 3, 4)},
         true,
         {3, 0, 5},
         {1, 0, 1}},
        {"an empty list", {}, false, {2, 0, 1}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Create(57);  // fresh boosters of the default answer
        std::vector<int> changed(3, 0);
        // The index is captured by value, since the handlers run after the loop variable is gone;
        // the counters are captured by reference and outlive them within the case.
        for (size_t i = 0; i < 3; ++i)
            Boosters()[i]->OnBoosterDataChanged.Add([&changed, i] { ++changed[i]; });
        // Opening the popup has recorded calls of its own; they must go before the exact
        // comparison below.
        record.calls.clear();
        const QuarloGoodsList goods = QuarloGoodsJsonParser::ParseGoodsList(Json(c.goods));
        EXPECT_EQ(controller->TryUpdatePreGamePopupByGoodsList(&goods), c.result);
        EXPECT_EQ(Counts(), c.counts);
        EXPECT_EQ(changed, c.changed);
        // The number is the length of the whole goods list, not of the matching part: BX 9 with
        // coins changes no booster and still refreshes the popup with 2.
        const std::vector<std::string> refreshed = {"PreGamePopupV2: UpdatePopupByGoodsList(" +
                                                    std::to_string(c.goods.size()) + ")"};
        EXPECT_EQ(record.calls, c.result ? refreshed : std::vector<std::string>{});
        ClearScreen();
    }
    // A null list is refused like an empty one, with a popup's boosters still loaded.
    EXPECT_FALSE(controller->TryUpdatePreGamePopupByGoodsList(nullptr));
}

TEST_F(PreGameBoostersTest, TheChoiceIsSentOnceAndItsLockCarriesIntoTheNextAnswer) {
    EXPECT_TRUE(controller->GetSelectedBoostersId().empty()) << "nothing kept before play";
    // The booster panel locks the chosen boosters, then play keeps them.
    Boosters()[0]->ChangeBoosterLockedSelectionStatus(true);
    Boosters()[2]->ChangeBoosterLockedSelectionStatus(true);
    controller->SaveSelectedBoosters({Boosters()[0], Boosters()[2]});
    // The ids follow the order in which the boosters were saved: indexes 0 and 2 hold ids 1 and 3.
    EXPECT_EQ(controller->GetSelectedBoostersId(), (std::vector<int32_t>{1, 3}));

    // The next answer (another popup before the match) carries the lock.
    Create(57);
    ASSERT_EQ(Boosters().size(), 3u);
    EXPECT_TRUE(Boosters()[0]->IsLockedSelected());
    EXPECT_FALSE(Boosters()[1]->IsLockedSelected());
    EXPECT_TRUE(Boosters()[2]->IsLockedSelected());
    // Saved again with the models of the second answer, so the reset below has to unlock these and
    // not the earlier ones.
    controller->SaveSelectedBoosters({Boosters()[0], Boosters()[2]});

    // The find-game request takes the choice.
    const auto kept = Boosters();
    // One reset must do both: empty the kept ids and release the lock on the models already handed
    // out, which the copy keeps reachable.
    controller->ResetSelectedBoosters();
    EXPECT_TRUE(controller->GetSelectedBoostersId().empty());
    for (const auto& booster : kept)
        EXPECT_FALSE(booster->IsLockedSelected());
    // A further answer shows that the lock is gone from the controller too, and not just from the
    // old models.
    Create(57);
    for (const auto& booster : Boosters())
        EXPECT_FALSE(booster->IsLockedSelected());
}
