/*
 * Turns events of other modules into progress pulls for the missions that count them. Initialize
 * starts one task; once the missions controller exists, that task subscribes to the bonus, goods
 * and scene sources and starts separate tasks for crafting and the village portal, which may
 * appear later. Handlers that report progress end in PullMissionProgress, which picks the mission
 * ids by challenge type and hands them to the controller. The subscriptions, the structure flag
 * and the portal's cancellation source live in one shared Wiring.
 */
#include "lobby/manager/MissionsEventsConnector.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "crafting/controllers/QuarloCraftingController.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DecimalInteger.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodMissionItem.h"
#include "lobby/ICraftingUIPortal.h"
#include "lobby/model/QuarloBonusController.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloMissionsModel.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QO.h"

// Handlers that need this record hold it weakly: a strong pointer inside its own subscriptions
// would form a cycle, and the record would never be freed.
struct MissionsEventsConnector::Wiring {
    // Cancels the pending wait for the village portal.
    std::shared_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
    // A village structure was built since the player entered the village.
    bool _wasStructureBuilt = false;
    engine::ScopedSubscription videoBonusClaimed;
    engine::ScopedSubscription exchangeCompleted;
    engine::ScopedSubscription sceneLoaded;
    engine::ScopedSubscription structureBuilt;
    engine::ScopedSubscription tierCompleted;
    engine::ScopedSubscription portalEnter;
    engine::ScopedSubscription portalLeave;
    engine::ScopedSubscription goodsAdded;
};

MissionsEventsConnector::MissionsEventsConnector() : m_wiring(std::make_shared<Wiring>()) {}

MissionsEventsConnector::~MissionsEventsConnector() {
    // Ends a pending portal wait now and not at its time limit. The waits for the missions and
    // crafting controllers take no token, so this does not reach them.
    if (m_wiring->_cancellationTokenSource)
        m_wiring->_cancellationTokenSource->Cancel();
}

void MissionsEventsConnector::Initialize() {
    engine::Forget(WaitForMissions(m_wiring), "MissionsEventsConnector");
}

engine::Task<void> MissionsEventsConnector::WaitForMissions(std::shared_ptr<Wiring> wiring) {
    auto missionsReady =
        engine::WaitUntil([] { return QuarloMissionController::Instance() != nullptr; });
    co_await missionsReady;

    // The bonus and goods controllers are made on first access, so they
    // exist by now.
    wiring->videoBonusClaimed = QO::C().Bonus().OnVideoBonusClaimed.AddScoped(
        [] { PullMissionProgress(ChallengeTypes::WatchXVideos); });
    wiring->exchangeCompleted =
        QO::C().Goods().OnExchangeCompleted.AddScoped([](const engine::Json* reply) {
            if (reply != nullptr)
                PullMissionProgress(ChallengeTypes::SpendXGems);
        });
    std::weak_ptr<Wiring> weak = wiring;
    wiring->sceneLoaded =
        engine::SceneManager::SceneLoaded().AddScoped([weak](engine::Scene&, engine::LoadMode) {
            if (auto held = weak.lock())
                RestartPortalWiring(held);
        });
    // Not awaited, so a crafting controller that comes late holds up neither the portal wait nor
    // the goods subscription below.
    engine::Forget(WireCrafting(wiring), "MissionsEventsConnector.Crafting");
    engine::Forget(WirePortal(wiring), "MissionsEventsConnector.Portal");
    wiring->goodsAdded =
        QO::C().Goods().OnGoodsAdd.AddScoped([](const QuarloGoodsList* addedGoods) {
            if (addedGoods == nullptr || addedGoods->GetGoodsOfType<GoodMissionItem>().empty())
                return;
            // All four types go into one call, so a mission holding several of them is listed
            // once.
            PullMissionProgress(ChallengeTypes::CollectXGoods,
                                {ChallengeTypes::CollectXGoods2, ChallengeTypes::CollectXGoods3,
                                 ChallengeTypes::CollectXGoods4});
        });
}

engine::Task<void> MissionsEventsConnector::WireCrafting(std::shared_ptr<Wiring> wiring) {
    auto craftingReady =
        engine::WaitUntil([] { return QuarloCraftingController::Instance() != nullptr; });
    co_await craftingReady;
    QuarloCraftingController& crafting = *QuarloCraftingController::Instance();
    std::weak_ptr<Wiring> weak = wiring;
    wiring->structureBuilt = crafting.OnStructureBuilt.AddScoped(
        [weak](const std::shared_ptr<CraftingBuildResponseModel>&) {
            // Only noted here. The pull waits for the leave animation, so ten structures built in
            // one visit cost one pull.
            if (auto held = weak.lock())
                held->_wasStructureBuilt = true;
        });
    wiring->tierCompleted = crafting.OnTierCompleted.AddScoped(
        [] { PullMissionProgress(ChallengeTypes::CompleteXVillages); });
}

void MissionsEventsConnector::RestartPortalWiring(const std::shared_ptr<Wiring>& wiring) {
    // Has to come before the new wait starts: WirePortal replaces the source, and after that the
    // earlier wait could no longer be cancelled from here.
    if (wiring->_cancellationTokenSource)
        wiring->_cancellationTokenSource->Cancel();
    engine::Forget(WirePortal(wiring), "MissionsEventsConnector.Portal");
}

engine::Task<void> MissionsEventsConnector::WirePortal(std::shared_ptr<Wiring> wiring) {
    // A new wiring forgets earlier builds, so a structure built before a scene load does not cause
    // a pull when the player leaves afterwards.
    wiring->_wasStructureBuilt = false;
    auto source = std::make_shared<engine::CancellationTokenSource>();
    // The limit is written in fractional seconds and converted to the engine's duration. Real time
    // is used, so a change of the game's time scale does not stretch it.
    source->CancelAfter(std::chrono::duration_cast<engine::Duration>(
                            std::chrono::duration<double>(PORTAL_WAIT_SECONDS)),
                        engine::TimeSource::Realtime);
    // Stored so that the next scene load or the destructor can end this wait.
    wiring->_cancellationTokenSource = source;
    auto portalReady = engine::WaitUntil([] { return CraftingUIPortalSlot::Instance() != nullptr; },
                                         source->Token());
    const bool found = co_await portalReady;
    // No portal came before the source was cancelled, be it by the time limit, a newer wiring or
    // the destructor. Portal subscriptions made earlier are left as they are.
    if (!found)
        co_return;
    source->Cancel();
    ICraftingUIPortal& portal = *CraftingUIPortalSlot::Instance();
    std::weak_ptr<Wiring> weak = wiring;
    // One pair at a time: a portal that lives through several scene loads
    // would otherwise pull once per earlier wiring when the player leaves.
    wiring->portalEnter.Reset();
    wiring->portalLeave.Reset();
    // Each visit starts with a clear flag; without this, one build would cause a pull at the end
    // of every later visit too.
    wiring->portalEnter = portal.OnBeginEnterAnimation().AddScoped([weak] {
        if (auto held = weak.lock())
            held->_wasStructureBuilt = false;
    });
    wiring->portalLeave = portal.OnBeginLeaveAnimation().AddScoped([weak] {
        // The flag is read but not cleared here; the next entry or the next wiring does that.
        auto held = weak.lock();
        if (held && held->_wasStructureBuilt)
            PullMissionProgress(ChallengeTypes::BuildingXTimes,
                                {ChallengeTypes::CompleteXBuildings});
    });
}

void MissionsEventsConnector::PullMissionProgress(
    ChallengeTypes challengeType, const std::vector<ChallengeTypes>& otherChallengeTypes) {
    QuarloMissionController* missions = QuarloMissionController::Instance();
    if (missions == nullptr)
        return;
    // An empty id list is passed on like any other.
    engine::Forget(missions->PullMissionProgress(
                       GetMissionIdsWithRelevantChallenges(challengeType, otherChallengeTypes)),
                   "MissionsEventsConnector.PullMissionProgress");
}

// For CollectXGoods with CollectXGoods2 as the other type, take missions with ids 12, "x7" and 12
// that all hold one of the two. The result is {12}: the second id is no number and the third is in
// the list already.
std::vector<int64_t> MissionsEventsConnector::GetMissionIdsWithRelevantChallenges(
    ChallengeTypes challengeType, const std::vector<ChallengeTypes>& otherChallengeTypes) {
    std::vector<int64_t> ids;
    const auto& missions = QuarloMissionsModel::Instance().QuarloMissions();
    if (!missions)
        return ids;
    const auto relevant = [&](ChallengeTypes type) {
        return type == challengeType ||
               std::find(otherChallengeTypes.begin(), otherChallengeTypes.end(), type) !=
                   otherChallengeTypes.end();
    };
    for (const auto& mission : *missions) {
        if (!mission)
            continue;
        const auto& challenges = mission->Challenges();
        // One matching challenge is enough; null challenges are passed over.
        const bool qualifies =
            std::any_of(challenges.begin(), challenges.end(),
                        [&](const auto& c) { return c && relevant(c->ChallengeType()); });
        if (!qualifies)
            continue;
        // Read as a 32-bit number and widened to 64 bits when it enters the list.
        const std::optional<int32_t> id = engine::DecimalInteger<int32_t>(mission->MissionId());
        // Searching the list itself drops repeats and still keeps the missions' order, which a
        // sorted set would lose.
        if (id && std::find(ids.begin(), ids.end(), *id) == ids.end())
            ids.push_back(*id);
    }
    return ids;
}
