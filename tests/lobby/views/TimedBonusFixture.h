#pragma once

#include <chrono>
#include <string>

#include "engine/data/Json.h"
#include "lobby/model/QuarloBonusController.h"
#include "lobby/model/QuarloDailyBonus.h"
#include "lobby/model/QuarloHourlyBonus.h"
#include "lobby/views/QuarloBonusHost.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "support/fake_server/FakeBonusClaims.h"

// The timed bonuses' views against the fake game server: the bonus
// controller with the platform adapter and the views' host, signed in, its
// model filled from a "bos" of the test's choosing, and the claims answered
// as the game server answers them (FakeBonusClaims::AnswerTimedClaims on the
// same bonuses).
class TimedBonusFixture : public GoodsFlowFixture {
protected:
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        QuarloBonusController& bonus = QO::C().Bonus();
        bonus.SetGameAdapters(&Adapter(), &Adapter());
        bonus.SetHost(&QuarloBonusHost::Instance());
        bonus.Init();
        FakeBonusClaims::AnswerTimedClaims(server);
    }

    // The login's and the model's bonuses.
    void UseBonuses(engine::Json bos) {
        server.EditLogin([&](engine::Json& login) { login["bos"] = bos; });
        QO::C().Bonus().Model()->ParseBonuses(&bos);
    }
    static QuarloDailyBonus* Daily() {
        return dynamic_cast<QuarloDailyBonus*>(
            QO::C().Bonus().Model()->FindBonus(QuarloBonus::BonusTypes::Daily));
    }
    static QuarloHourlyBonus* Hourly() {
        return dynamic_cast<QuarloHourlyBonus*>(
            QO::C().Bonus().Model()->FindBonus(QuarloBonus::BonusTypes::Hourly));
    }
    // The visible popup's view of type View, or null.
    template <typename View>
    View* Top() const {
        return popups->ShownPopups() > 0 ? popups->Queue().front()->GetComponent<View>() : nullptr;
    }
    size_t Claims(int32_t kind) const {
        size_t count = 0;
        for (const auto& body : server.Received("claimBonusPrize"))
            count += body.value("bTe", 0) == kind ? 1 : 0;
        return count;
    }
};
