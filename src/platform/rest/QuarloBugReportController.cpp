/*
 * Sends bug reports two ways: as a JSON body through the REST client, or as plain text through the
 * device's debug panel. Reports go out at once or when a timer expires. A timer takes its wait
 * from a remotely configured threshold, registers a cancellation source under its id, and files
 * the REST report once the wait has run out. Cancelling by id and destroying the controller both
 * work through that shared table of sources. Sending is fire and forget, so callers learn nothing
 * of the outcome, which goes to the log.
 */
#include "platform/rest/QuarloBugReportController.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "device/Services.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/events/ExceptionText.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"

namespace {

constexpr const char* kSaveLog = "saveLog";

// Empty both when no world is current and when no scene is active. The world is checked first, so
// the scene manager is not asked without one.
std::string ActiveSceneName() {
    if (!engine::World::HasCurrent())
        return {};
    const engine::Scene* scene = engine::SceneManager::ActiveScene();
    return scene != nullptr ? scene->Name() : std::string();
}

// Free of the controller: the panel's answer may come after it is gone.
engine::Task<void> SendThroughPanel(std::shared_ptr<device::DebugPanel> panel, std::string text) {
    // A missing panel counts as a failed send and takes the error branch below. The panel pointer
    // and the text are by-value parameters, so the coroutine owns them across this wait.
    const bool sent = panel ? co_await panel->SendReport(text, false) : false;
    if (sent) {
        QuarloLogger::Info("Report sent!");
    } else {
        QuarloLogger::Error(
            "Could not send bug report. Error message:\n the debug panel's report service did "
            "not accept the report");
    }
}

}  // namespace

QuarloBugReportController& QuarloBugReportController::Instance() {
    // Never destroyed: reports may be filed until the very end.
    static QuarloBugReportController* const instance = new QuarloBugReportController();
    return *instance;
}

QuarloBugReportController::QuarloBugReportController(std::optional<std::string> reportHost,
                                                     std::shared_ptr<engine::HttpClient> http)
    : m_loggerRestClient(std::move(reportHost), std::move(http)) {}

QuarloBugReportController::~QuarloBugReportController() {
    // The table is emptied before any source is cancelled, so code resumed by a Cancel finds no
    // entries here and cannot disturb the loop. The local copy keeps the sources alive until the
    // loop ends.
    auto timers = std::move(m_activeTimersDict);
    m_activeTimersDict.clear();
    for (auto& [id, source] : timers)
        source->Cancel();
}

void QuarloBugReportController::TryReportIssue(const std::string& title, const std::string& message,
                                               const std::string& description) {
    ReportIssueTarnwick(title, message, description);
}

void QuarloBugReportController::ReportIssueTarnwick(const std::string& title,
                                                    const std::string& message,
                                                    const std::string& description) {
    QuarloLogger::Info("Generating log report via Tarn Wick log reporter");
    // Without a user the report still goes out, carrying the default field values of UserData.
    const UserData user = User().value_or(UserData{});
    engine::Json body;
    body["aVn"] = m_versionCode;
    body["plm"] = PLATFORM_CODE;
    body["aSId"] = m_storeId;
    body["uId"] = user.id;
    body["lel"] = user.level;
    body["uvs"] = user.uvsLevel;
    body["tId"] = title;
    body["lDa"] = QuarloLogQueue::GetLog();
    body["den"] = description;
    body["msg"] = message;
    body["cSe"] = ActiveSceneName();
    body["cPp"] = m_topPopupName ? m_topPopupName() : std::string();

    // Registered before the request starts, so the command is already on the client's ignore list
    // when SendRequest runs.
    m_loggerRestClient.LogIgnoreCommands().insert(kSaveLog);
    // The completion callback captures nothing, so it does not depend on the controller or on the
    // strings passed in.
    engine::Forget(
        m_loggerRestClient.SendRequest(kSaveLog, std::move(body),
                                       [](bool success, const engine::Json*) {
                                           if (success)
                                               QuarloLogger::Debug("Bug report successfully sent");
                                           else
                                               QuarloLogger::Error("Failed sending bug report");
                                       }),
        "QuarloBugReportController.ReportIssueTarnwick");
}

// The single text serves as title, message and description. The threshold is read at this call, so
// replacing the config reader later does not change the wait of a timer already armed.
engine::Task<void> QuarloBugReportController::CreateReportTimer(std::string id, std::string key,
                                                                std::string text,
                                                                std::function<void()> endAction) {
    return StartReportTimer(std::move(id), GetThresholdTime(key), text, text, text,
                            std::move(endAction));
}

engine::Task<void> QuarloBugReportController::CreateReportTimer(std::string id, std::string key,
                                                                std::string title,
                                                                std::string message,
                                                                std::string description,
                                                                std::function<void()> endAction) {
    return StartReportTimer(std::move(id), GetThresholdTime(key), std::move(title),
                            std::move(message), std::move(description), std::move(endAction));
}

// The strings and the end action are taken by value because they must outlast the caller's
// arguments: they are used again only after the wait. A call that is refused, or whose timer is
// cancelled, ends without a report and without running the end action.
engine::Task<void> QuarloBugReportController::StartReportTimer(std::string id, int32_t waitSeconds,
                                                               std::string title,
                                                               std::string message,
                                                               std::string description,
                                                               std::function<void()> endAction) {
    if (GeneralUtilities::IsEmptyOrWhiteSpace(id)) {
        QuarloLogger::Error("Cannot use a null or empty string as id for bug report timers");
        co_return;
    }
    // A configured threshold of 0 or below therefore turns the timed report off for its key.
    if (waitSeconds <= 0) {
        QuarloLogger::Warn("Cannot create timed bug report '" + id +
                           "' with wait time set to 0 or less.");
        co_return;
    }
    if (m_activeTimersDict.contains(id))
        QuarloLogger::Warn("A bug report timer with id '" + id + "' already exists");
    // The threshold sentence is appended after the wait: "Load" with 30 seconds becomes "Load", a
    // line break, then "Threshold of 30 seconds was crossed".
    std::string descriptionText = description + "\n";
    QuarloLogger::Log("Created report timer for '{0}', wait time is {1} seconds",
                      LoggingLevel::Info, id, waitSeconds);
    // An existing id keeps its entry: the running timer goes on with its own wait and texts, and
    // the duplicate call ends just below.
    const auto [entry, added] =
        m_activeTimersDict.try_emplace(id, std::make_shared<engine::CancellationTokenSource>());
    if (!added)
        co_return;
    // A copy of the pointer, not the iterator, is held across the wait: other timers may rehash
    // the table meanwhile, and CancelReportTimer may erase this entry.
    const std::shared_ptr<engine::CancellationTokenSource> source = entry->second;

    // A 64-bit wait: the default threshold of about 68 years must wait that
    // long, not turn into 0 and fire at once.
    const bool expired = co_await engine::Delay(std::chrono::seconds(waitSeconds), source->Token());
    if (!expired)
        co_return;  // cancelled: the canceller (or the destructor) removed the entry

    descriptionText += "Threshold of " + std::to_string(waitSeconds) + " seconds was crossed";
    // The id is free before the end action runs, so that it may arm the
    // same timer again.
    const auto current = m_activeTimersDict.find(id);
    // Comparing the source as well as the id matters because the id may have been cancelled and
    // armed again; the newer timer's entry must stay.
    if (current != m_activeTimersDict.end() && current->second == source)
        m_activeTimersDict.erase(current);
    // Disposed only once it is out of the table, so a later cancel by id cannot reach a disposed
    // source.
    source->Dispose();
    ReportIssueTarnwick(title, message, descriptionText);
    ActionUtilities::SafeCall(endAction);
}

// An unknown id, including that of a timer that has already fired, is only logged.
void QuarloBugReportController::CancelReportTimer(const std::string& id) {
    const auto found = m_activeTimersDict.find(id);
    if (found == m_activeTimersDict.end()) {
        QuarloLogger::Info("Could not find bug report timer with id '" + id + "' to cancel.");
        return;
    }
    QuarloLogger::Info("Canceled report timer " + id);
    const std::shared_ptr<engine::CancellationTokenSource> source = found->second;
    // The entry goes before Cancel, so the id is already free for any code the cancellation
    // resumes. The local pointer keeps the source alive for the two calls that follow.
    m_activeTimersDict.erase(found);
    source->Cancel();
    source->Dispose();
}

void QuarloBugReportController::ReportIssueDebugPanel(const std::string& description) {
    QuarloLogger::Info("Generating log report via debug panel");
    const std::optional<UserData> user = User();
    const std::string userId = user ? std::to_string(user->id) : "N/A";
    // "N/A" covers both cases: no device id source is set, or the source has no id to give.
    const std::string deviceId = (m_deviceId ? m_deviceId() : std::nullopt).value_or("N/A");
    const std::string text = description + " User Id: " + userId + " Device Id: " + deviceId;
    engine::Forget(SendThroughPanel(device::Services::Current().DebugPanel, text),
                   "QuarloBugReportController.ReportIssueDebugPanel");
}

void QuarloBugReportController::SetReportHost(std::optional<std::string> host) {
    m_loggerRestClient.SetURL(std::move(host));
}

void QuarloBugReportController::SetRemoteConfigReader(QuarloLogQueue::RemoteLongReader reader) {
    m_remoteConfig = std::move(reader);
    // The thresholds kept were the old reader's: a new start-up reads its own.
    m_timerThresholdsDict.clear();
}

// The first lookup of a key fixes its threshold until SetRemoteConfigReader clears the table, so a
// changed remote value is not seen before then.
int32_t QuarloBugReportController::GetThresholdTime(const std::string& key) {
    const auto cached = m_timerThresholdsDict.find(key);
    if (cached != m_timerThresholdsDict.end())
        return cached->second;
    // This default stands when no reader is set, and is also handed to the reader as its fallback.
    // The key "Load" is looked up as "BugReport_Load".
    int64_t value = NO_THRESHOLD_SECONDS;
    if (m_remoteConfig)
        value = m_remoteConfig("BugReport_" + key, NO_THRESHOLD_SECONDS);
    // Clamped rather than wrapped: a huge setting must not become negative.
    const int32_t seconds = static_cast<int32_t>(
        std::clamp<int64_t>(value, INT32_MIN, static_cast<int64_t>(NO_THRESHOLD_SECONDS)));
    // For example, a setting of 5000000000 is stored as NO_THRESHOLD_SECONDS, while -5 stays -5
    // and is later refused by StartReportTimer. The default is stored too when no reader is set.
    m_timerThresholdsDict.emplace(key, seconds);
    return seconds;
}

// Asked anew for each report, so a report describes the user at the time it is sent, not when its
// timer was armed.
std::optional<QuarloBugReportController::UserData> QuarloBugReportController::User() const {
    return m_userSource ? m_userSource() : std::nullopt;
}
