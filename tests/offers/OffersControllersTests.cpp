#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "offers/EndlessOffersController.h"
#include "offers/IncrementalOffersController.h"
#include "support/EngineFixture.h"
#include "support/ImsGameAdapterStub.h"
#include "support/TestZones.h"

namespace {

// Answers GetIZone from a table and records the keys asked for.
class ZoneTableAdapter : public ImsGameAdapterStub {
public:
    std::shared_ptr<IMSInteractionZone> GetIZone(const std::string& key) override {
        asked.push_back(key);
        return zone;
    }

    std::shared_ptr<IMSInteractionZone> zone;
    std::vector<std::string> asked;
};

using OffersTest = EngineFixture;

}  // namespace

TEST_F(OffersTest, ControllersAreMadeOnceWithTheFirstAdapters) {
    ZoneTableAdapter first;
    ZoneTableAdapter second;
    EXPECT_EQ(IncrementalOffersController::Instance(), nullptr);
    IncrementalOffersController::Initialize(nullptr, nullptr, &first, nullptr, nullptr, nullptr,
                                            nullptr);
    IncrementalOffersController* made = IncrementalOffersController::Instance();
    ASSERT_NE(made, nullptr);
    IncrementalOffersController::Initialize(nullptr, nullptr, &second, nullptr, nullptr, nullptr,
                                            nullptr);
    EXPECT_EQ(IncrementalOffersController::Instance(), made);
    EXPECT_EQ(made->ImsGameAdapter(), &first);

    EXPECT_EQ(EndlessOffersController::Instance(), nullptr);
    EndlessOffersController::Initialize(nullptr, nullptr, &first, nullptr);
    EndlessOffersController* endless = EndlessOffersController::Instance();
    ASSERT_NE(endless, nullptr);
    EndlessOffersController::Initialize(nullptr, nullptr, &second, nullptr);
    EXPECT_EQ(EndlessOffersController::Instance(), endless);
}

TEST_F(OffersTest, AnEndedStepStopsExecutingAndASuccessReadsTheZoneAgain) {
    ZoneTableAdapter ims;
    ims.zone = TestZones::Zone("io", "FBB");
    IncrementalOffersController::Initialize(nullptr, nullptr, &ims, nullptr, nullptr, nullptr,
                                            nullptr);
    IncrementalOffersController& offers = *IncrementalOffersController::Instance();

    offers.BeginPurchaseOrClaim("io");
    EXPECT_TRUE(offers.IsExecuting());
    offers.OnPurchaseOrClaimEnded(false);
    EXPECT_FALSE(offers.IsExecuting());
    EXPECT_TRUE(ims.asked.empty()) << "a failure keeps the offer as it was";

    offers.BeginPurchaseOrClaim("io");
    offers.OnPurchaseOrClaimEnded(true);
    EXPECT_FALSE(offers.IsExecuting());
    EXPECT_EQ(ims.asked, std::vector<std::string>{"io"});
    EXPECT_EQ(offers.CurrentZone(), ims.zone);
}
