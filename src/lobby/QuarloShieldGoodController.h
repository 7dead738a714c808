#pragma once

#include <memory>

#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "lobby/ShieldUserModel.h"

// The shield currency's controller: builds the shield model from a "shd"
// section, sets the user's "CS" balance from it and mirrors later "CS"
// changes into the model. Nothing in the lobby start-up calls Initialize,
// so in this app it stays idle and the shield view shows "CS" as the user
// model holds it. One per world once made. Main thread only.
class QuarloShieldGoodController {
public:
    static constexpr const char* SHIELD_CURRENCY = "CS";

    // Null until Initialize made one.
    static QuarloShieldGoodController* Instance();
    static void SetInstance(std::unique_ptr<QuarloShieldGoodController> instance);

    // Error lines for a null or empty section and for a missing user model;
    // otherwise makes the instance when there is none and builds its model.
    static void Initialize(const engine::Json* shieldJson);

    QuarloShieldGoodController() = default;
    QuarloShieldGoodController(const QuarloShieldGoodController&) = delete;
    QuarloShieldGoodController& operator=(const QuarloShieldGoodController&) = delete;

    // Null before the model is built.
    ShieldUserModel* Model() { return m_model.get(); }

private:
    void InitializeModel(const engine::Json& shieldJson);
    void UpdateShieldModel();

    std::unique_ptr<ShieldUserModel> m_model;
    const void* m_listenedUser = nullptr;
    engine::SubscriptionId m_balanceListener{};
};
