#include "race/QuarloRaceController.h"

#include <utility>

#include "engine/core/WorldScoped.h"
#include "engine/storage/Prefs.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "race/comms/RaceRestImpl.h"

QuarloRaceController* QuarloRaceController::Instance() {
    return engine::WorldScoped<QuarloRaceController>::Get();
}

void QuarloRaceController::Initialize(IGeneralGameAdapter* generalGameAdapter,
                                      IContentContainerGameAdapter* contentContainerGameAdapter,
                                      ISoundsGameAdapter* soundsGameAdapter,
                                      IGoodsGameAdapter* goodsGameAdapter,
                                      IHapticsGameAdapter* hapticsGameAdapter, IPopupGameAdapter*,
                                      ICommsGameAdapter* commsGameAdapter,
                                      std::optional<std::string> hostUrl,
                                      IIMSGameAdapter* imsGameAdapter) {
    if (Instance() != nullptr) {
        QuarloLogger::Warn("Quarlo race controller is already initialized.");
        return;
    }
    std::unique_ptr<QuarloRaceController> controller(new QuarloRaceController());
    controller->m_generalGameAdapter = generalGameAdapter;
    controller->m_contentContainerGameAdapter = contentContainerGameAdapter;
    controller->m_soundsGameAdapter = soundsGameAdapter;
    controller->m_goodsGameAdapter = goodsGameAdapter;
    controller->m_hapticsGameAdapter = hapticsGameAdapter;
    controller->m_commsGameAdapter = commsGameAdapter;
    controller->m_imsGameAdapter = imsGameAdapter;
    controller->m_comms = std::make_unique<RaceRestImpl>(std::move(hostUrl), commsGameAdapter);
    engine::WorldScoped<QuarloRaceController>::Set(std::move(controller));
}

std::string QuarloRaceController::GetRaceMetaKey(int32_t raceId, const std::string& context) const {
    const int64_t userId =
        m_generalGameAdapter != nullptr ? m_generalGameAdapter->GetUserData().ID : 0;
    return "RaceMeta_" + std::to_string(userId) + "_" + std::to_string(raceId) + "_" + context;
}

RaceMetaParams QuarloRaceController::GetLastViewedRaceState(int32_t raceId,
                                                            const std::string& context) {
    const std::string key = GetRaceMetaKey(raceId, context);
    std::optional<RaceMetaParams> found;
    if (const auto it = m_lastSeenStates.find(key);
        it != m_lastSeenStates.end() && !it->second.IsEmpty())
        found = it->second;
    if (!found) {
        const std::string text = engine::Prefs::Store().GetString(key, EMPTY_JSON_OBJECT);
        if (text.find_first_not_of(" \t\r\n") != std::string::npos && text != EMPTY_JSON_OBJECT) {
            found = RaceMetaParams::FromJson(text);
            if (found)
                QuarloLogger::DebugFormat(
                    "Race meta params fetched from the device store for race index {0} in "
                    "context \"{1}\"",
                    raceId, context);
            else
                // A damaged store reads as nothing stored.
                QuarloLogger::WarnFormat(
                    "Stored race last-seen state {0} is not readable; using the default state",
                    key);
        }
    }
    if (!found)
        return RaceMetaParams();
    m_lastSeenStates[key] = *found;
    return *found;
}

void QuarloRaceController::SaveLastVisibleRaceState(
    int32_t raceId, int32_t progress, int32_t placement, RaceStatus raceStatus,
    std::vector<RaceParticipantMetaParams> lastSawParticipantsMetaParams,
    const std::string& context) {
    RaceMetaParams state = GetLastViewedRaceState(raceId, context);
    state.PlayerLastVisibleProgress = progress;
    state.PlayerLastVisiblePlacement = placement;
    state.LastRaceStatus = raceStatus;
    state.LastSawParticipantsMetaParams = std::move(lastSawParticipantsMetaParams);
    const std::string key = GetRaceMetaKey(raceId, context);
    engine::Prefs::Store().SetString(key, state.ToJson());
    m_lastSeenStates[key] = std::move(state);
}
