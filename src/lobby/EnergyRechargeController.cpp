/*
 * Counts down to the next energy recharge, claims it from the server when the countdown ends, and
 * adds the granted energy to the user's balance. Initialize builds one controller per world and
 * gives it a model; until that model exists, the timer and notification entry points do nothing. A
 * balance change runs StartTimerIfNeeded, which starts the next countdown or cancels the current
 * one when energy is full, so a successful claim keeps the cycle going. Going to the background
 * schedules an "energy full" notification, and coming back cancels it. The countdown and the claim
 * are coroutines that share the model and the current cancellation source.
 */
#include "lobby/EnergyRechargeController.h"

#include <chrono>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/kinds/GoodEnergy.h"
#include "lobby/EnergyRechargeDefaultNotificationTextSupplier.h"
#include "platform/audio/QuarloPlatformNotificationsController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/common/JsonUtils.h"
#include "platform/common/LenientJson.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/user/QuarloUserController.h"

namespace {

// The event sits beside the instance rather than inside it, so that listeners can subscribe before
// any controller has been created.
struct EnergyRechargeSlot {
    std::unique_ptr<EnergyRechargeController> instance;
    engine::Event<> initialized;
};

EnergyRechargeSlot& Slot() {
    return engine::WorldScoped<EnergyRechargeSlot>::GetOrCreate();
}

// Looked up afresh at each use instead of being cached, because the user can be missing or
// replaced between calls.
QuarloUserModel* CurrentUser() {
    QuarloUserController* users = QuarloUserController::Instance();
    return users != nullptr ? users->UserModel() : nullptr;
}

// ParseEnergyModel spells these same four keys again, so a change here has to be made there too.
constexpr const char* ENERGY_KEYS[] = {"pos", "cap", "tDn", "ttl"};

}  // namespace

// Uses Get, not GetOrCreate, so asking for the instance does not create the slot. The result is
// null until Initialize has succeeded once in this world.
EnergyRechargeController* EnergyRechargeController::Instance() {
    EnergyRechargeSlot* slot = engine::WorldScoped<EnergyRechargeSlot>::Get();
    return slot != nullptr ? slot->instance.get() : nullptr;
}

engine::Event<>& EnergyRechargeController::OnEnergySystemInitialized() {
    return Slot().initialized;
}

// All checks come before the slot is touched, so a refused call leaves an existing controller and
// its model as they were. A later valid call keeps the first host URL, notification id and text
// supplier, and only the model is set up again.
void EnergyRechargeController::Initialize(
    const engine::Json* energyJson, std::optional<std::string> hostUrl, int32_t notificationsId,
    std::unique_ptr<INotificationTextSupplier> notificationTextSupplier) {
    if (JsonUtils::IsNullOrEmpty(energyJson)) {
        QuarloLogger::Error("Cannot create EnergyRechargeController - null or empty energyJson.");
        return;
    }
    if (!hostUrl || GeneralUtilities::IsEmptyOrWhiteSpace(*hostUrl)) {
        QuarloLogger::Error("Cannot create EnergyRechargeController - null or empty hostUrl.");
        return;
    }
    if (CurrentUser() == nullptr) {
        QuarloLogger::Error(
            "Cannot create EnergyRechargeController - no valid UserModel exists and we're "
            "dependent on its energy balance.");
        return;
    }
    if (!IsJsonForEnergy(*energyJson)) {
        RefuseFields(*energyJson);
        return;
    }
    EnergyRechargeSlot& slot = Slot();
    if (!slot.instance)
        slot.instance.reset(new EnergyRechargeController(std::move(*hostUrl), notificationsId,
                                                         std::move(notificationTextSupplier)));
    slot.instance->InitializeModel(*energyJson);
}

EnergyRechargeController::EnergyRechargeController(
    std::string hostUrl, int32_t notificationId,
    std::unique_ptr<INotificationTextSupplier> notificationTextSupplier)
    : m_hostUrl(std::move(hostUrl)),
      _notificationId(notificationId),
      _notificationTextSupplier(std::move(notificationTextSupplier)),
      _restClient(std::make_unique<QuarloRestClient>(m_hostUrl)) {
    // A null supplier is replaced here, which lets ScheduleEnergyFullNotification use it without a
    // check.
    if (!_notificationTextSupplier)
        _notificationTextSupplier =
            std::make_unique<EnergyRechargeDefaultNotificationTextSupplier>();
    // Without a notifications controller the background events are not subscribed at all, since
    // scheduling and cancelling notifications is all they are used for.
    QuarloPlatformNotificationsController* notifications = QO::C().Notifications();
    if (notifications == nullptr)
        return;
    // One left pending by an earlier run.
    notifications->CancelPendingNotification(_notificationId);
    // The handlers capture this, so their scoped subscriptions are kept in members of the
    // controller.
    if (QuarloBackgroundController* background = QuarloBackgroundController::Instance()) {
        m_goingToBackground =
            background->OnGoingToBackground.AddScoped([this] { ScheduleEnergyFullNotification(); });
        m_backFromBackground = background->OnBackFromBackground.AddScoped(
            [this](bool isTimeout, engine::Duration away) {
                CancelScheduledNotification(isTimeout, away);
            });
    }
}

// Cancelling makes a waiting countdown's Delay report false, and RunRechargeTimer then returns
// without touching the members being destroyed.
EnergyRechargeController::~EnergyRechargeController() {
    if (_timerCancellationTokenSource)
        _timerCancellationTokenSource->Cancel();
}

// One key that is missing or cannot be read as an integer rejects the whole JSON. Zero and
// negative values pass, because only readability is tested.
bool EnergyRechargeController::IsJsonForEnergy(const engine::Json& energyJson) {
    for (const char* key : ENERGY_KEYS)
        if (!LenientJson::Int64(LenientJson::Member(&energyJson, key)))
            return false;
    return true;
}

void EnergyRechargeController::RefuseFields(const engine::Json& energyJson) {
    QuarloLogger::ErrorFormat(
        "Cannot create EnergyRechargeController - Provided JSON does not have expected fields. "
        "Please verify the JSON is correct. JSON: {0}",
        energyJson.dump());
}

std::optional<EnergyRechargeController::EnergySettings> EnergyRechargeController::ParseEnergyModel(
    const engine::Json& energyJson) {
    if (!IsJsonForEnergy(energyJson))
        return std::nullopt;
    EnergySettings settings;
    settings.amount = LenientJson::Int64(&energyJson, "pos");
    settings.cap = LenientJson::Int64(&energyJson, "cap");
    settings.interval = LenientJson::Int64(&energyJson, "tDn");
    settings.remaining = LenientJson::Int64(&energyJson, "ttl");
    // Without a positive interval every claim would restart an empty
    // countdown and the client would claim about once a second.
    if (settings.interval <= 0)
        QuarloLogger::ErrorFormat(
            "Energy recharge interval {0} is not positive; no recharge countdown runs.",
            settings.interval);
    // Settings with a non-positive interval are still returned, so the model gets built; it is
    // StartRechargeTimer that declines to run a countdown for it.
    return settings;
}

void EnergyRechargeController::FireInitializedEvent() {
    ActionUtilities::SafeInvoke(OnEnergySystemInitialized());
}

// The model is set before the initialized event fires, so handlers of the event can already read
// it, and the countdown starts only after they have run.
void EnergyRechargeController::InitializeModel(const engine::Json& energyConfigJson) {
    const std::optional<EnergySettings> settings = ParseEnergyModel(energyConfigJson);
    if (!settings) {
        RefuseFields(energyConfigJson);
        return;
    }
    if (QuarloUserModel* user = CurrentUser()) {
        // The stored pointer is only compared, not dereferenced, as the earlier user may be gone.
        // Removing the old listener first keeps a repeated initialization from leaving two
        // listeners on the same user.
        if (m_listenedUser == user)
            user->RemoveCurrencyChangeListener(EnergyRechargeModel::ENERGY_CURRENCY,
                                               m_balanceListener);
        m_balanceListener = {};
        m_listenedUser = nullptr;
        if (user->HasCurrencyType(EnergyRechargeModel::ENERGY_CURRENCY)) {
            m_balanceListener = user->AddCurrencyChangeListener(
                EnergyRechargeModel::ENERGY_CURRENCY, [this] { StartTimerIfNeeded(); });
            m_listenedUser = user;
        }
    }
    m_model = std::make_unique<EnergyRechargeModel>(settings->cap, settings->amount,
                                                    settings->interval, settings->remaining);
    FireInitializedEvent();
    if (!m_model->IsFull())
        StartRechargeTimer();
}

// Changes the existing model in place: the balance listener stays and the initialized event is not
// raised again. If the model is now full, a countdown still running ends without a claim, because
// RunRechargeTimer checks IsFull again.
void EnergyRechargeController::UpdateEnergyModel(const engine::Json& energyConfigJson) {
    if (JsonUtils::IsNullOrEmpty(energyConfigJson) || !m_model)
        return;
    const std::optional<EnergySettings> settings = ParseEnergyModel(energyConfigJson);
    if (!settings) {
        RefuseFields(energyConfigJson);
        return;
    }
    m_model->UpdateCurrentModel(settings->cap, settings->amount, settings->interval,
                                settings->remaining);
    if (!m_model->IsFull())
        StartRechargeTimer();
}

void EnergyRechargeController::StartTimerIfNeeded() {
    if (!m_model)
        return;
    if (m_model->IsFull()) {
        if (_timerCancellationTokenSource)
            _timerCancellationTokenSource->Cancel();
        return;
    }
    StartRechargeTimer();
}

// Needs a model. The old countdown is cancelled before its source is replaced, so at most one
// source is current, and it is replaced even when the interval then prevents a new countdown.
void EnergyRechargeController::StartRechargeTimer() {
    if (_timerCancellationTokenSource)
        _timerCancellationTokenSource->Cancel();
    _timerCancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    if (m_model->RechargeInterval() <= engine::Duration::zero())
        return;
    engine::Forget(RunRechargeTimer(), "EnergyRechargeController.StartRechargeTimer");
}

engine::Task<void> EnergyRechargeController::RunRechargeTimer() {
    // A positive remaining time wins over the full interval. With an interval of 300 s and 120 s
    // remaining, the count starts at 120 s; with 0 s or less remaining, it starts at 300 s.
    engine::Duration remaining = m_model->RechargeInterval();
    if (m_model->RemainingRechargeTime() > engine::Duration::zero())
        remaining = m_model->RemainingRechargeTime();
    double start = engine::Time::RealtimeSinceStartup();
    // The source that this countdown was started with: a newer countdown
    // cancels it, which ends this loop.
    engine::CancellationTokenSource* source = _timerCancellationTokenSource.get();
    // The pointer comparison has to come before IsCancellationRequested: once a newer countdown
    // has replaced the source, this pointer no longer refers to a live object.
    while (remaining >= engine::Duration::zero() && source == _timerCancellationTokenSource.get() &&
           !source->IsCancellationRequested()) {
        const bool waited = co_await engine::Delay(engine::Milliseconds(TICK_MS), source->Token());
        // A cancelled wait must leave at once, as the controller itself may already be destroyed.
        if (!waited)
            co_return;
        const double now = engine::Time::RealtimeSinceStartup();
        // Real elapsed time, so the count stays right however late ticks run.
        remaining -= engine::Seconds(now - start);
        start = now;
        // The last value passed is below zero, since the loop runs until then.
        m_model->UpdateRemainingRechargeTime(remaining);
    }
    if (m_model && !m_model->IsFull())
        ClaimEnergyRecharge();
}

void EnergyRechargeController::ClaimEnergyRecharge() {
    engine::Forget(ClaimEnergyRechargeTask(), "EnergyRechargeController.ClaimEnergyRecharge");
}

engine::Task<Response> EnergyRechargeController::SendClaimEnergyRequest() {
    return _restClient->SendRequest(std::string(CLAIM_ENERGY_COMMAND), nullptr, {}, true,
                                    std::nullopt, nullptr, {}, std::nullopt, CLAIM_RETRIES);
}

void EnergyRechargeController::RaiseRechargeError() {
    ActionUtilities::SafeInvoke(OnRechargeError);
}

// Each failure is logged, raises OnRechargeError and ends the task without changing the balance.
// No countdown is started here in either case.
engine::Task<void> EnergyRechargeController::ClaimEnergyRechargeTask() {
    co_await engine::Delay(engine::Milliseconds(GeneralUtilities::ToMiliseconds(1)));
    const Response response = co_await SendClaimEnergyRequest();
    // Checked before Success because the error message is read from this node.
    const engine::Json* node = response.JsonNode();
    if (node == nullptr) {
        QuarloLogger::Error("Command claimEnergy returned a null response");
        RaiseRechargeError();
        co_return;
    }
    if (!response.Success()) {
        QuarloLogger::Error("Command claimEnergy returned an error:\n" +
                            LenientJson::Text(node, "eMs").value_or(""));
        RaiseRechargeError();
        co_return;
    }
    const engine::Json* goodsJson = LenientJson::Member(node, "rGs");
    QuarloGoodsList goods;
    // A missing or non-array node leaves the list empty, so the check below covers it together
    // with an empty array.
    if (goodsJson != nullptr && goodsJson->is_array())
        goods = QuarloGoodsJsonParser::ParseGoodsList(*goodsJson);
    if (goods.Goods.empty()) {
        QuarloLogger::Error(
            "Command claimEnergy returned with a missing or empty 'rGs' Json array node.");
        RaiseRechargeError();
        co_return;
    }
    // The cast gives null for any other kind of good, which is then reported as an error.
    const auto* energy = dynamic_cast<const GoodEnergy*>(goods.Goods.front().get());
    if (energy == nullptr) {
        QuarloLogger::Error("Command claimEnergy returned without energy goods.");
        RaiseRechargeError();
        co_return;
    }
    // Only the first good counts; the balance change starts the next countdown.
    if (QuarloUserModel* user = CurrentUser())
        user->AddBalance(*energy);
}

// Callers must make sure that m_model exists. Without a user the balance counts as 0, which gives
// the longest estimate.
std::optional<engine::Duration> EnergyRechargeController::CalculateRemainingTimeToFullEnergy()
    const {
    QuarloUserModel* user = CurrentUser();
    const int64_t balance =
        user != nullptr ? user->GetBalance(EnergyRechargeModel::ENERGY_CURRENCY) : 0;
    const int64_t amount = m_model->NextRechargeEnergyAmount();
    if (amount <= 0) {
        QuarloLogger::WarnFormat(
            "Energy full notification not scheduled - a recharge grants {0} energy.", amount);
        return std::nullopt;
    }
    // The recharges still needed, the one under way included: it ends after
    // the remaining time, each further one a whole interval later.
    const int64_t missing = m_model->EnergyRechargeCap() - balance;
    // Division rounded up. With 7 energy missing and 5 per recharge, (7 - 1) / 5 + 1 = 2
    // recharges; with 90 s remaining and a 300 s interval, the result is 90 + 1 * 300 = 390 s.
    // Exactly 10 missing also gives 2, not 3.
    const int64_t recharges = missing <= 0 ? 0 : (missing - 1) / amount + 1;
    const engine::Duration remaining =
        std::max(m_model->RemainingRechargeTime(), engine::Duration::zero());
    if (recharges <= 1)
        return remaining;
    return remaining + (recharges - 1) * m_model->RechargeInterval();
}

void EnergyRechargeController::ScheduleEnergyFullNotification() {
    if (!m_model || m_model->IsFull())
        return;
    QuarloPlatformNotificationsController* notifications = QO::C().Notifications();
    if (notifications == nullptr) {
        QuarloLogger::Warn(
            "Notifications controller is null, cannot schedule energy full notification.");
        return;
    }
    const std::optional<engine::Duration> untilFull = CalculateRemainingTimeToFullEnergy();
    if (!untilFull)
        return;
    const NotificationText text = _notificationTextSupplier->GetNotificationText();
    notifications->ScheduleNotification(_notificationId, *untilFull, text.Header, text.Body);
}

// Both arguments are ignored, so a return after a timeout is handled like any other.
void EnergyRechargeController::CancelScheduledNotification(bool, engine::Duration) {
    if (!m_model || m_model->IsFull())
        return;
    if (QuarloPlatformNotificationsController* notifications = QO::C().Notifications())
        notifications->CancelPendingNotification(_notificationId);
}
