/*
 * Checks the base classes for models, views and presenters, together with a few concrete table
 * models. A small model, view and presenter stand in for real ones and record what reaches them.
 * The presenter makes its model when the component is created but subscribes to it only when it
 * starts, a frame step later, and lets go once its object is destroyed. The remaining tests drive
 * models directly, without a presenter.
 */
#include "cardgame/mvp/AbstractPresenter.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/cards/BaseCardModel.h"
#include "cardgame/matchmaking/MatchMakingModel.h"
#include "cardgame/records/MatchMakingModelDTO.h"
#include "cardgame/services/TableFixture.h"
#include "cardgame/table/ReviveModel.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "goods/kinds/GoodCoins.h"

namespace {

// Adds nothing to the abstract model, so the tests see the base behaviour alone.
class CountingModel : public AbstractModel {};

class RecordingView : public AbstractView {
public:
    std::vector<std::string> shown;
    void InitializeView(const std::any& context) override {
        // The pointer form of any_cast gives null on another type instead of throwing, so an
        // unknown context falls through to "other". The match is on the exact type held.
        if (const auto* card = std::any_cast<Card>(&context))
            shown.push_back("card " + card->ToString());
        else if (const auto* flag = std::any_cast<bool>(&context))
            shown.push_back(*flag ? "true" : "false");
        else
            shown.push_back("other");
    }
    void UpdateView(const std::any&) override { shown.push_back("update"); }
};

// A presenter that counts its refreshes; withModel says whether InitModel
// makes a model.
class CountingPresenter : public AbstractPresenter<CountingModel, RecordingView> {
public:
    // Static because InitModel already runs inside AddComponent, before a test could set a member
    // on the new object. TearDown puts it back to true for the next test.
    static inline bool withModel = true;
    int refreshes = 0;

protected:
    void InitModel() override {
        if (withModel)
            Model = std::make_shared<CountingModel>();
    }
    void UpdateViewOnModelChanged() override { ++refreshes; }
};

class ModelViewPresenterTest : public TableFixture {
protected:
    void TearDown() override {
        CountingPresenter::withModel = true;
        TableFixture::TearDown();
    }
};

TEST_F(ModelViewPresenterTest, AStartedPresenterRefreshesOnceForInitModelAndNotAfterItsEnd) {
    auto* object = engine::GameObject::Create("Presenter");
    auto& presenter = object->AddComponent<CountingPresenter>();
    ASSERT_NE(presenter.Model, nullptr) << "made when the component was created";
    presenter.Model->OnModelChanged();
    EXPECT_EQ(presenter.refreshes, 0) << "subscribed only when it starts";
    // The step lets the presenter start and subscribe. The change raised before it is not made up
    // for, so the count goes from 0 to 1 with the InitModel that follows.
    Step();
    presenter.Model->InitModel(std::any());
    EXPECT_EQ(presenter.refreshes, 1);

    // This extra owner keeps the model alive after the presenter is gone, so its list of listeners
    // can still be inspected.
    const std::shared_ptr<CountingModel> model = presenter.Model;
    engine::Destroy(object);
    Step();
    EXPECT_TRUE(model->ModelChanged.Empty());
    model->OnModelChanged();  // reaches nothing
}

TEST_F(ModelViewPresenterTest, APresenterWithoutAModelNeverSubscribes) {
    CountingPresenter::withModel = false;
    auto* object = engine::GameObject::Create("Presenter");
    auto& presenter = object->AddComponent<CountingPresenter>();
    Step();
    EXPECT_EQ(presenter.Model, nullptr);
    engine::Destroy(object);
    Step();
}

TEST_F(ModelViewPresenterTest, AViewTakesACardABoolAndRecords) {
    auto& view = engine::GameObject::Create("View")->AddComponent<RecordingView>();
    view.InitializeView(Card("7", "R"));
    view.InitializeView(true);
    view.InitializeView(std::make_shared<MatchMakingModelDTO>());
    EXPECT_EQ(view.shown, (std::vector<std::string>{"card R7", "true", "other"}));
}

TEST_F(ModelViewPresenterTest, TheCardModelKeepsOnlyACard) {
    BaseCardModel model;
    int changes = 0;
    model.ModelChanged.Add([&changes] { ++changes; });
    model.InitModel(Card("7", "R"));
    // A string, a number and an empty any are each ignored, leaving the card set before in place.
    // Even the accepted card raised no change, hence 0 below.
    for (const std::any& other : {std::any(std::string("B5")), std::any(5), std::any()})
        model.InitModel(other);
    EXPECT_TRUE(model.Card == Card("7", "R"));
    EXPECT_EQ(changes, 0);
}

TEST_F(ModelViewPresenterTest, ModelsWithoutARecordSayNotImplemented) {
    CountingModel model;
    EXPECT_EQ(model.GetDTO(), nullptr);
    EXPECT_TRUE(Logs().Contains("Not implemented abstract"));

    const auto dto = std::dynamic_pointer_cast<MatchMakingModelDTO>(MatchMakingModel().GetDTO());
    ASSERT_NE(dto, nullptr);
    EXPECT_FALSE(dto->RoomName.has_value());
    EXPECT_EQ(dto->NumOfOppo, "0");
}

TEST_F(ModelViewPresenterTest, TheReviveCostIsTheFirstGoodOfItsList) {
    ReviveModel revive;
    // A null cost leaves the goods list empty, and asking for the single good then gives null.
    revive.InitModel(777, 1, 3, 40, 0, nullptr);
    EXPECT_TRUE(revive.GoodsListReviveOfferCost.Goods.empty());
    EXPECT_EQ(revive.GetReviveCostSingleGood(), nullptr);
    EXPECT_EQ(revive.OpponentExtraMoves, 3);

    QuarloGoodsList cost;
    cost.AddGood(GoodCoins(500, 0));
    revive.InitModel(777, 1, 3, 40, 0, &cost);
    // Emptying the caller's list shows that the model kept its own copy: the good of 500 is still
    // there.
    cost.Goods.clear();
    ASSERT_NE(revive.GetReviveCostSingleGood(), nullptr);
    EXPECT_EQ(revive.GetReviveCostSingleGood()->Quantity, 500);
}

}  // namespace
