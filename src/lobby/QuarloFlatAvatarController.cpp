/*
 * Keeps the avatar model in step with login answers and with choices the server has accepted. Each
 * successful login writes its avatar into the model, then starts a check, not awaited, that
 * replaces a sprite the atlas cannot supply with the default one. That replacement stays local, as
 * only TryUpdateAvatar sends a choice to the server. The model lives in world scope apart from the
 * controller, so it can be read while no controller exists.
 */
#include "lobby/QuarloFlatAvatarController.h"

#include <memory>
#include <string>

#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "lobby/QuarloFlatAvatarModel.h"
#include "lobby/QuarloFlatAvatarServerComms.h"
#include "lobby/QuarloFlatAvatarSprites.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

QuarloFlatAvatarController* QuarloControllers::FlatAvatar() {
    return Held<QuarloFlatAvatarController>();
}

bool QuarloControllers::HoldFlatAvatar(std::shared_ptr<QuarloFlatAvatarController> flatAvatar) {
    return Hold(std::move(flatAvatar));
}

QuarloFlatAvatarModel& QuarloModels::FlatAvatar() {
    return engine::WorldScoped<QuarloFlatAvatarModel>::GetOrCreate(
        [] { return std::make_unique<QuarloFlatAvatarModel>(); });
}

namespace {

// Treats a null value like an absent key. A value that is not a string is turned into its JSON
// text, so a numeric id 7 becomes "7".
std::optional<std::string> TextOf(const engine::Json& avatar, const char* key) {
    const auto found = avatar.find(key);
    if (found == avatar.end() || found->is_null())
        return std::nullopt;
    if (found->is_string())
        return found->get<std::string>();
    return found->dump();
}

}  // namespace

QuarloFlatAvatarController::QuarloFlatAvatarController(std::shared_ptr<engine::HttpClient> http)
    : serverComms(std::make_unique<QuarloFlatAvatarServerComms>(
          QO::C().Env().GetServerHost(QuarloFlatAvatarServerComms::AVATAR_SERVER_NAME),
          std::move(http))) {
    m_envChange = QO::C().Env().OnEnvChange.AddScoped([this] {
        serverComms->ChangeHost(
            QO::C().Env().GetServerHost(QuarloFlatAvatarServerComms::AVATAR_SERVER_NAME));
    });
    m_onLogin.Register([this](const Response& response) { HandleLogin(response); }, LOGIN_PRIORITY);
}

QuarloFlatAvatarController::~QuarloFlatAvatarController() = default;

std::pair<std::optional<std::string>, std::optional<std::string>>
QuarloFlatAvatarController::AvatarOfLogin(const engine::Json* loginAnswer) {
    // The pair holds the id first and the gender second, the reverse of their order in a sprite
    // name. A successful login without a usable "avr" object therefore puts the model back to the
    // default instead of keeping an earlier choice.
    std::pair<std::optional<std::string>, std::optional<std::string>> avatar{
        QuarloFlatAvatarModel::DEFAULT_SPRITE_ID, QuarloFlatAvatarModel::DEFAULT_GENDER};
    if (loginAnswer == nullptr || !loginAnswer->is_object())
        return avatar;
    const auto player = loginAnswer->find("plr");
    if (player == loginAnswer->end() || !player->is_object())
        return avatar;
    const auto avr = player->find("avr");
    // Anything but an object holds no choice.
    if (avr == player->end() || !avr->is_object())
        return avatar;
    // A part without a value leaves that half of the model alone: with gender "F" in the model, an
    // "avr" holding only id "3" leads to "Avatar_F_3".
    return {TextOf(*avr, "id"), TextOf(*avr, "gEr")};
}

void QuarloFlatAvatarController::HandleLogin(const Response& response) {
    if (!response.Success())
        return;
    auto [id, gender] = AvatarOfLogin(response.JsonNode());
    // The model is updated first because ValidateModelData takes the name to check from it.
    QO::M().FlatAvatar().UpdateAvatar(std::move(id), std::move(gender));
    engine::Forget(ValidateModelData(), "QuarloFlatAvatarController.ValidateModelData");
}

engine::Task<void> QuarloFlatAvatarController::ValidateModelData() {
    const std::string checked = QO::M().FlatAvatar().AvatarData();
    const std::string key = co_await QuarloFlatAvatarSprites::Validate(checked);
    // A choice saved while the check ran is newer than what was checked.
    if (key == checked || QO::M().FlatAvatar().AvatarData() != checked)
        co_return;
    std::string gender;
    std::string id;
    // Reached only when the check gave a different name, which is the default. If "Avatar_M_9"
    // does not load, key is "Avatar_F_1", which splits into "F" and "1", and the update raises
    // OnUserAvatarChanged a second time for this login.
    if (QuarloFlatAvatarSprites::SplitName(key, gender, id))
        QO::M().FlatAvatar().UpdateAvatar(std::move(id), std::move(gender));
}

engine::Task<ResponseStatus> QuarloFlatAvatarController::TryUpdateAvatar(std::string newSpriteId,
                                                                         std::string newGender) {
    // Both strings are passed as copies, since the model still needs them after the answer
    // arrives.
    const Response response = co_await serverComms->UpdateAvatarData(newSpriteId, newGender);
    if (response.Success()) {
        QO::M().FlatAvatar().UpdateAvatar(std::move(newSpriteId), std::move(newGender));
        co_return response.ResponseStatus();
    }
    QuarloLogger::Error("Update Avatar Failed - Server returned error");
    co_return response.ResponseStatus();
}
