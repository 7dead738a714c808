#pragma once

#include <memory>

#include "engine/events/Event.h"
#include "lobby/QuarloBonusModel.h"
#include "lobby/QuarloBonusesServer.h"
#include "platform/rest/Response.h"
#include "platform/user/LoginActionRegistration.h"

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

private:
    std::unique_ptr<QuarloBonusModel> m_model;
    std::unique_ptr<QuarloBonusesServer> m_server;
    engine::ScopedSubscription m_envChange;
    LoginActionRegistration m_readBonusData;
};
