/*
 * Checks how a card instance is created from a template reference, and the ways the creation can
 * end without one. Each test starts CreateCard under a parent made in SetUp, then steps frames
 * through Await until the task completes. Cancelling and destroying happen between those two
 * steps, while the task is pending.
 */
#include "gondel/flow/match/GondelGameUtils.h"

#include <gtest/gtest.h>

#include "GondelFixture.h"
#include "cardgame/services/TaskService.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"

namespace {

class GondelGameUtilsTest : public GondelFixture {
protected:
    void SetUp() override {
        GondelFixture::SetUp();
        table = &CreateTable();
        parent = engine::GameObject::Create("Table");
    }
    ServiceProvider* table = nullptr;
    engine::GameObject* parent = nullptr;
};

TEST_F(GondelGameUtilsTest, ACatalogueTemplateGivesAnInstanceUnderTheParent) {
    const engine::AssetRef<engine::Template> ref("GondelTest/Card");
    engine::GameObject* card = Await(GondelGameUtils::CreateCard(ref, &parent->Transform()));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Name(), "Card");
    EXPECT_EQ(card->Transform().Parent(), &parent->Transform());
    EXPECT_EQ(LinesWith("Cqnt load card"), 0u);
}

TEST_F(GondelGameUtilsTest, AKeyTheCatalogueLacksGivesNullAndSaysSo) {
    const engine::AssetRef<engine::Template> ref("GondelTest/NoSuchCard");
    // Await also returns null on a timeout, but its own expectation fails then, so a pass means
    // the task really completed with null.
    EXPECT_EQ(Await(GondelGameUtils::CreateCard(ref, &parent->Transform())), nullptr);
    ASSERT_EQ(LinesWith("Cqnt load card"), 1u);
    EXPECT_EQ(parent->Transform().ChildCount(), 0u);
}

TEST_F(GondelGameUtilsTest, ALoadDroppedWithTheMatchsLoadsEndsWithNull) {
    auto create = GondelGameUtils::CreateCard(engine::AssetRef<engine::Template>("GondelTest/Card"),
                                              &parent->Transform());
    // Must precede Await, which steps the frames that would let the load finish.
    table->TaskService->CancelAllTasksOfType({TaskType::LoadKeyedAsset});
    EXPECT_EQ(Await(std::move(create)), nullptr);
    StepFrames(2);  // the load itself goes on and ends without a card
    EXPECT_EQ(parent->Transform().ChildCount(), 0u);
}

TEST_F(GondelGameUtilsTest, AParentDestroyedDuringTheLoadGetsNoCard) {
    auto create = GondelGameUtils::CreateCard(engine::AssetRef<engine::Template>("GondelTest/Card"),
                                              &parent->Transform());
    engine::Destroy(parent);
    EXPECT_EQ(Await(std::move(create)), nullptr);
    // No failure line tells this null apart from a missing key, which logs one.
    EXPECT_EQ(LinesWith("Cqnt load card"), 0u) << "the template loaded";
}

}  // namespace
