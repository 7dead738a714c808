#include "lobby/QuarloBonusController.h"

#include <exception>

#include "platform/common/LenientJson.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

QuarloBonusController& QuarloControllers::Bonus() {
    return Get<QuarloBonusController>();
}

QuarloBonusModel* QuarloModels::Bonus() {
    return QO::C().Bonus().Model();
}

QuarloBonusController& QuarloBonusController::Instance() {
    return QO::C().Bonus();
}

QuarloBonusController::QuarloBonusController()
    : m_server(std::make_unique<QuarloBonusesServer>(
          QO::C().Env().GetServerHost(QuarloBonusesServer::BONUSES_SERVER_NAME))) {
    m_envChange = QO::C().Env().OnEnvChange.AddScoped([this] {
        m_server->ChangeHost(QO::C().Env().GetServerHost(QuarloBonusesServer::BONUSES_SERVER_NAME));
    });
}

void QuarloBonusController::Init() {
    m_model = std::make_unique<QuarloBonusModel>();
    if (!m_readBonusData.Register([this](const Response& response) { ReadBonusData(response); }))
        QuarloLogger::Warn("No user controller: bonuses are not read from the login.");
}

void QuarloBonusController::ReadBonusData(const Response& response) {
    try {
        const engine::Json* bonuses = LenientJson::Member(response.JsonNode(), "bos");
        if (bonuses != nullptr && m_model)
            m_model->ParseBonuses(bonuses);
    } catch (const std::exception& error) {
        QuarloLogger::ErrorFormat("Error parsing bonus data {0}", error);
    }
}
