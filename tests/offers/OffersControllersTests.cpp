/*
 * Checks that both offers controllers are single instances created by the first Initialize, and
 * that asking for one too early gives null and an error in the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "offers/EndlessOffersController.h"
#include "offers/IncrementalOffersController.h"
#include "support/EngineFixture.h"
#include "support/ImsGameAdapterStub.h"

namespace {

using OffersTest = EngineFixture;

}  // namespace

TEST_F(OffersTest, ControllersAreMadeOnceWithTheFirstAdapters) {
    ExpectErrors({"You must initialize the IncrementalOffersController",
                  "You must initialize the EndlessOffersController"});
    // Two separate stubs, so comparing addresses tells which Initialize call supplied the adapter.
    ImsGameAdapterStub first;
    ImsGameAdapterStub second;
    EXPECT_EQ(IncrementalOffersController::Instance(), nullptr);
    EXPECT_TRUE(
        Logs().Contains("You must initialize the IncrementalOffersController with the "
                        "method `Initialize` before using its Instance!"));
    IncrementalOffersController::Initialize(nullptr, nullptr, &first, nullptr, nullptr, nullptr,
                                            nullptr);
    IncrementalOffersController* made = IncrementalOffersController::Instance();
    ASSERT_NE(made, nullptr);
    // The call is ignored as a whole: the checks below look at the instance and at its adapter,
    // since keeping the object but swapping its adapter would pass the first check alone.
    IncrementalOffersController::Initialize(nullptr, nullptr, &second, nullptr, nullptr, nullptr,
                                            nullptr);
    EXPECT_EQ(IncrementalOffersController::Instance(), made);
    EXPECT_EQ(made->ImsGameAdapter(), &first);

    // Still null although the other controller exists by now, so each of the two needs an
    // Initialize call of its own.
    EXPECT_EQ(EndlessOffersController::Instance(), nullptr);
    EXPECT_TRUE(
        Logs().Contains("You must initialize the EndlessOffersController with the method "
                        "`Initialize` before using its Instance!"));
    EndlessOffersController::Initialize(nullptr, nullptr, &first, nullptr);
    EndlessOffersController* endless = EndlessOffersController::Instance();
    ASSERT_NE(endless, nullptr);
    EndlessOffersController::Initialize(nullptr, nullptr, &second, nullptr);
    EXPECT_EQ(EndlessOffersController::Instance(), endless);
    EXPECT_EQ(endless->IMSGameAdapter(), &first);
}
