/*
 * Builds the shield model from a JSON section and keeps it in step with the user's shield
 * currency. The model's balance is first written to the user; from then on a change of that
 * currency is read back from the user into the model. Initialize needs a user model in place
 * beforehand, because the balance and the listener both live there.
 */
#include "lobby/QuarloShieldGoodController.h"

#include "engine/core/WorldScoped.h"
#include "platform/common/JsonUtils.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloUserController.h"

namespace {

QuarloUserModel* CurrentUser() {
    QuarloUserController* users = QuarloUserController::Instance();
    return users != nullptr ? users->UserModel() : nullptr;
}

}  // namespace

QuarloShieldGoodController* QuarloShieldGoodController::Instance() {
    return engine::WorldScoped<QuarloShieldGoodController>::Get();
}

void QuarloShieldGoodController::SetInstance(std::unique_ptr<QuarloShieldGoodController> instance) {
    engine::WorldScoped<QuarloShieldGoodController>::Set(std::move(instance));
}

void QuarloShieldGoodController::Initialize(const engine::Json* shieldJson) {
    if (JsonUtils::IsNullOrEmpty(shieldJson)) {
        QuarloLogger::Error("Cannot create ShieldGoodController - null or empty shieldJson.");
        return;
    }
    if (CurrentUser() == nullptr) {
        QuarloLogger::Error(
            "Cannot create ShieldGoodController - no valid UserModel exists and we're dependent "
            "on its shield balance.");
        return;
    }
    // An existing instance is reused, so a second call replaces its model and adds no second
    // controller.
    engine::WorldScoped<QuarloShieldGoodController>::GetOrCreate().InitializeModel(*shieldJson);
}

void QuarloShieldGoodController::InitializeModel(const engine::Json& shieldJson) {
    const ShieldUserModelAdapter adapter = ShieldUserModelAdapter::FromJson(shieldJson);
    m_model = std::make_unique<ShieldUserModel>(&adapter);
    QuarloUserModel* user = CurrentUser();
    if (user == nullptr)
        return;
    user->SetBalance(SHIELD_CURRENCY, m_model->Balance());
    // A listener id means something only to the user that gave it out. m_listenedUser is compared
    // and never dereferenced, so it may outlive the user it names.
    if (m_listenedUser == user)
        user->RemoveCurrencyChangeListener(SHIELD_CURRENCY, m_balanceListener);
    m_balanceListener =
        user->AddCurrencyChangeListener(SHIELD_CURRENCY, [this] { UpdateShieldModel(); });
    m_listenedUser = user;
}

void QuarloShieldGoodController::UpdateShieldModel() {
    QuarloUserModel* user = CurrentUser();
    if (m_model && user != nullptr)
        m_model->UpdateBalance(user->GetBalance(SHIELD_CURRENCY));
}
