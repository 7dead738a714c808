#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Duration.h"
#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "lobby/EnergyRechargeModel.h"
#include "lobby/INotificationTextSupplier.h"
#include "platform/rest/Response.h"

class QuarloRestClient;

// The client side of the energy recharge: reads the recharge settings of an
// "eny" section ("pos" energy per recharge, "cap", "tDn" interval and "ttl"
// time left, whole seconds), counts the time to the next recharge down in
// 100 ms ticks of real elapsed time, then claims the recharge from the
// server ("claimEnergy") and adds the energy granted to the user's "EG"
// balance. Every "EG" balance change restarts the countdown while energy is
// below the cap and stops it at the cap. While the app is in the background
// a local notification is kept for the moment energy will be full.
//
//   EnergyRechargeController::Initialize(&login["eny"], host, 33, nullptr);
//   if (auto* energy = EnergyRechargeController::Instance())
//       energy->UpdateEnergyModel(endOfMatch["eny"]);
//
// One instance for the run (kept per world), made by the first Initialize
// that passes its checks; later calls keep its REST client, notification id
// and text supplier and only rebuild the model. Failures are log lines and
// OnRechargeError, never exceptions. Main thread only.
class EnergyRechargeController {
public:
    static constexpr const char* ENERGY_SERVER_NAME = "Energy";
    static constexpr int32_t ENERGY_FULL_NOTIFICATION_ID = 33;
    static constexpr const char* CLAIM_ENERGY_COMMAND = "claimEnergy";
    static constexpr int32_t CLAIM_RETRIES = 3;
    static constexpr int64_t TICK_MS = 100;

    // The controller, or null until an Initialize succeeded in this world.
    static EnergyRechargeController* Instance();
    // Raised each time Initialize sets a model up.
    static engine::Event<>& OnEnergySystemInitialized();

    // Checks, in order, that energyJson is neither null nor empty, that
    // hostUrl is given, that a user model exists and that the four keys are
    // integers; the first failure is one Error line and changes nothing.
    // Then makes the instance when there is none (notificationTextSupplier
    // null: the default energy texts) and builds its model.
    static void Initialize(const engine::Json* energyJson, std::optional<std::string> hostUrl,
                           int32_t notificationsId,
                           std::unique_ptr<INotificationTextSupplier> notificationTextSupplier);

    virtual ~EnergyRechargeController();
    EnergyRechargeController(const EnergyRechargeController&) = delete;
    EnergyRechargeController& operator=(const EnergyRechargeController&) = delete;

    // Copies new settings into the current model (cap event, then timer
    // event) and restarts the countdown unless energy is full. A null or
    // empty section changes nothing; one without the four keys is refused
    // with the Error line of Initialize.
    void UpdateEnergyModel(const engine::Json& energyConfigJson);
    // Claims a recharge after 1 s; fire and forget.
    void ClaimEnergyRecharge();

    // Owned by the controller; replaced by each Initialize.
    EnergyRechargeModel* Model() { return m_model.get(); }
    int32_t NotificationId() const { return _notificationId; }
    const std::string& HostUrl() const { return m_hostUrl; }

    // A claim failed (after its Error line).
    engine::Event<> OnRechargeError;

protected:
    EnergyRechargeController(std::string hostUrl, int32_t notificationId,
                             std::unique_ptr<INotificationTextSupplier> notificationTextSupplier);

    // Sends "claimEnergy" (signed, no body, 3 retries) and yields its response.
    virtual engine::Task<Response> SendClaimEnergyRequest();
    void InitializeModel(const engine::Json& energyConfigJson);

private:
    struct EnergySettings {
        int64_t cap = 0;
        int64_t amount = 0;
        int64_t interval = 0;
        int64_t remaining = 0;
    };
    static std::optional<EnergySettings> ParseEnergyModel(const engine::Json& energyJson);
    static bool IsJsonForEnergy(const engine::Json& energyJson);
    static void FireInitializedEvent();
    static void RefuseFields(const engine::Json& energyJson);

    void StartRechargeTimer();
    engine::Task<void> RunRechargeTimer();
    engine::Task<void> ClaimEnergyRechargeTask();
    void RaiseRechargeError();
    void StartTimerIfNeeded();
    void ScheduleEnergyFullNotification();
    void CancelScheduledNotification(bool isTimeout, engine::Duration timeAppWasPaused);
    // The time until energy is full, or nullopt (Warn line) when a recharge
    // grants no energy.
    std::optional<engine::Duration> CalculateRemainingTimeToFullEnergy() const;

    std::string m_hostUrl;
    int32_t _notificationId = 0;
    std::unique_ptr<INotificationTextSupplier> _notificationTextSupplier;
    std::unique_ptr<QuarloRestClient> _restClient;
    std::unique_ptr<engine::CancellationTokenSource> _timerCancellationTokenSource;
    std::unique_ptr<EnergyRechargeModel> m_model;
    // The user model whose "EG" change listener is ours (compared, never
    // read: a later login replaces the model).
    const void* m_listenedUser = nullptr;
    engine::SubscriptionId m_balanceListener{};
    engine::ScopedSubscription m_goingToBackground;
    engine::ScopedSubscription m_backFromBackground;
};
