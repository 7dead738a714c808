#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "lobby/BonusResponse.h"
#include "lobby/QuarloBonusModel.h"
#include "lobby/QuarloBonusesServer.h"
#include "platform/rest/Response.h"
#include "platform/user/LoginActionRegistration.h"

class IGoodsGameAdapter;
class IIMSGameAdapter;
class IMSInteractionZone;

// The one place that keeps the player's bonuses and claims them: it owns the
// bonus model, refreshed from the "bos" section of every login answer, and
// the claim server on the current environment's "Bonuses" host (following
// every change of environment).
//
//   QO::C().Bonus().Init();                      // the start-up bonus state
//   QuarloBonusModel* bonuses = QO::M().Bonus();
//
// One per process (Instance(), also QO::C().Bonus()); forgotten when the
// world goes. Main thread only.
class QuarloBonusController {
public:
    static QuarloBonusController& Instance();

    // Makes the claim server and follows environment changes.
    QuarloBonusController();
    QuarloBonusController(const QuarloBonusController&) = delete;
    QuarloBonusController& operator=(const QuarloBonusController&) = delete;

    // A new empty model, and ReadBonusData registered to run after every
    // login (replacing an earlier registration; it runs at once when a login
    // has already completed).
    void Init();
    // Hands the login answer's "bos", when present, to the model; an error
    // is logged ("Error parsing bonus data {0}") and the model keeps what the
    // parse left.
    void ReadBonusData(const Response& response);

    // The current model, or null before Init. Owned by the controller;
    // replaced by the next Init.
    QuarloBonusModel* Model() { return m_model.get(); }
    QuarloBonusesServer& Server() { return *m_server; }

    // Where claimed goods and the answers' in-app-message data go: the
    // platform's goods adapter (OnGoodsClaimed adds to the balances) and its
    // in-app-message adapter. Not owned; they must outlive the controller
    // (the platform passes its adapter, which lives for the process).
    void SetGameAdapters(IGoodsGameAdapter* goodsGameAdapter, IIMSGameAdapter* imsGameAdapter);

    // Claims the reward of the zone's action at actionParamIndex (its single
    // action when the list is empty) with "claimDynamicBonus", under the
    // loading overlay. On success the answer's "ims" object is stored, the
    // "rGs" goods are added, the coins balance is set from "cBe" and
    // in-app-message event "12" runs (deleted after it ran); the response
    // has the goods as its awards. On failure the claim-error popup shows
    // when showErrorMessage is set, and the response carries the REST
    // status; a zone without that action or its value fails as
    // FailedSanityCheck without a request. rewardPopupClosed and
    // showRewardOverlay belong to the reward popup, which this claim does not
    // show. Never throws.
    engine::Task<BonusResponse> ClaimDynamicBonus(
        std::shared_ptr<IMSInteractionZone> interactionZone, int32_t actionParamIndex,
        bool showErrorMessage, std::function<void()> rewardPopupClosed, bool showRewardOverlay);

private:
    // The claim-error popup when asked, then the failed response.
    static BonusResponse FailedClaim(::ResponseStatus status, bool showErrorMessage);
    void ApplyDynamicBonusAnswer(const engine::Json* answer, const QuarloGoodsList& goods);

    IGoodsGameAdapter* m_goodsGameAdapter = nullptr;
    IIMSGameAdapter* m_imsGameAdapter = nullptr;
    std::unique_ptr<QuarloBonusModel> m_model;
    std::unique_ptr<QuarloBonusesServer> m_server;
    engine::ScopedSubscription m_envChange;
    LoginActionRegistration m_readBonusData;
};
