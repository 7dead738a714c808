/*
 * Claims dynamic bonuses and feeds the bonus model from login answers. Construction ties the claim
 * server to the current environment's host; Init is a separate step that makes the model and
 * registers the login reader. A claim checks its action value, shows the loading overlay, awaits
 * the server, then hands the answer to the adapters and the user's balance before hiding the
 * overlay. Both adapters are plain pointers set through SetGameAdapters, and a claim still
 * completes when either is null.
 */
#include "lobby/QuarloBonusController.h"

#include <exception>

#include "engine/tasks/Forget.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "messaging/IMSZoneActions.h"
#include "platform/common/LenientJson.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/contract/IIMSGameAdapter.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/ResponseStatusExtensions.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloLoadingOverlay.h"
#include "ui/QuarloPopupsManager.h"

namespace {

constexpr const char* BONUS_CLAIMED_IMS_EVENT = "12";

// Null while there is no global view, in which case showing and hiding do nothing and the claim
// runs without an overlay.
QuarloLoadingOverlay* LoadingOverlay() {
    GlobalUIView* global = GlobalUIView::Instance();
    return global == nullptr ? nullptr : global->LoadingOverlay();
}

void ShowLoading() {
    if (QuarloLoadingOverlay* overlay = LoadingOverlay())
        engine::Forget(overlay->Show(0, 0), "ClaimDynamicBonus loading");
}

void HideLoading() {
    if (QuarloLoadingOverlay* overlay = LoadingOverlay())
        overlay->Hide();
}

}  // namespace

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
    // The same server object is kept and only its host changes, so a reference taken from Server()
    // stays valid across a change of environment.
    m_envChange = QO::C().Env().OnEnvChange.AddScoped([this] {
        m_server->ChangeHost(QO::C().Env().GetServerHost(QuarloBonusesServer::BONUSES_SERVER_NAME));
    });
}

void QuarloBonusController::Init() {
    // The model has to exist before the registration, because the reader can run at once when a
    // login has already completed. In the other order a first Init would find no model in
    // ReadBonusData and drop that answer's bonuses.
    m_model = std::make_unique<QuarloBonusModel>();
    m_readBonusData.Register([this](const Response& response) { ReadBonusData(response); });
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

void QuarloBonusController::SetGameAdapters(IGoodsGameAdapter* goodsGameAdapter,
                                            IIMSGameAdapter* imsGameAdapter) {
    m_goodsGameAdapter = goodsGameAdapter;
    m_imsGameAdapter = imsGameAdapter;
}

// Shared exit for claims that fail: the popup is optional, but the status goes back to the caller
// either way. The popup is told whether the status counts as a network error, and its task is not
// awaited.
BonusResponse QuarloBonusController::FailedClaim(::ResponseStatus status, bool showErrorMessage) {
    if (showErrorMessage) {
        if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
            engine::Forget(popups->ShowClaimError(ResponseStatusExtensions::IsNetworkError(status)),
                           "ShowClaimError");
    }
    return BonusResponse(status);
}

engine::Task<BonusResponse> QuarloBonusController::ClaimDynamicBonus(
    std::shared_ptr<IMSInteractionZone> interactionZone, int32_t actionParamIndex,
    bool showErrorMessage, std::function<void()>, bool) {
    std::shared_ptr<const IMSActionValue> value =
        IMSZoneActions::ValueAt(interactionZone.get(), actionParamIndex);
    // Covers both a missing value and one whose content is empty, since the content is
    // dereferenced for the request below. It runs before ShowLoading, so this exit has no overlay
    // to hide.
    if (value == nullptr || !value->Value()) {
        QuarloLogger::ErrorFormat("Cannot claim a dynamic bonus: no action value at index {0}.",
                                  actionParamIndex);
        co_return FailedClaim(::ResponseStatus::FailedSanityCheck, showErrorMessage);
    }

    ShowLoading();
    Response response = co_await m_server->ClaimDynamicBonus(
        interactionZone->Metadata(), *value->Value(), interactionZone->OriginMetadata(),
        std::nullopt, value->ExtraData());
    if (!response.Success()) {
        HideLoading();
        co_return FailedClaim(response.ResponseStatus(), showErrorMessage);
    }

    auto awards = std::make_shared<QuarloBonusAwarded>();
    const engine::Json* received = LenientJson::Member(response.JsonNode(), "rGs");
    // An absent "rGs", or one that is not an array, leaves the goods list as constructed, and the
    // claim still counts as a success.
    if (received != nullptr && received->is_array())
        awards->goodsList = QuarloGoodsJsonParser::ParseGoodsList(*received);
    // Has to come before the return, which moves awards away while this call still reads its goods
    // list.
    ApplyDynamicBonusAnswer(response.JsonNode(), awards->goodsList);
    HideLoading();
    co_return BonusResponse(std::move(awards));
}

// Spreads a successful answer over the rest of the game. The parts are independent: one that is
// missing is skipped or logged and the next still runs. The answer's ims data is handed over first
// and the claimed event triggered last, so by then the goods and balance have been passed on.
void QuarloBonusController::ApplyDynamicBonusAnswer(const engine::Json* answer,
                                                    const QuarloGoodsList& goods) {
    const engine::Json* ims = LenientJson::Member(answer, "ims");
    if (ims != nullptr && ims->is_object()) {
        if (m_imsGameAdapter != nullptr)
            m_imsGameAdapter->AddIMSEvent(*ims);
        else
            QuarloLogger::Error("No in-app-message adapter: a claim's ims data is not stored.");
    }
    if (m_goodsGameAdapter != nullptr)
        m_goodsGameAdapter->OnGoodsClaimed(goods, nullptr, nullptr, false);
    else
        QuarloLogger::Error("No goods adapter: a claim's goods are not added.");
    // The number is passed to SetBalance as it stands, with no addition here. The test is for
    // presence, so a value of 0 is still set, while an absent one leaves the balance alone.
    if (auto coins = LenientJson::Int64(LenientJson::Member(answer, "cBe"))) {
        if (QuarloPlatformUserModel* user = QO::M().User())
            user->SetBalance("C", *coins);
    }
    if (m_imsGameAdapter != nullptr)
        m_imsGameAdapter->TriggerIMSEvent(BONUS_CLAIMED_IMS_EVENT, true);
}
