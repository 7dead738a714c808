#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "platform/logging/QuarloLogQueue.h"
#include "platform/rest/QuarloRestClient.h"

namespace engine {
class HttpClient;
}

// Files bug reports with the game server (the command "saveLog"): who and
// where the player is, a title, a message, a description and the recent log
// lines kept by QuarloLogQueue. Code that notices something wrong sends one
// at once (TryReportIssue); a report timer, armed under an id before a slow
// operation, sends one if it is not cancelled within its threshold (game
// time), which remote settings give per timer. In development builds the
// device's debug panel is a second way to send logs.
//
// What the report says of the app and the player comes from the owners of
// that data through the setters below (version code and store id from the
// configuration, the user from the user model, the top popup from the popups
// manager, the host "REST_PHP" from the environment controller, thresholds
// from remote settings); until set, numbers read 0, texts "" and thresholds
// 2147483647 s. The active scene is the engine's.
//
// Sending never blocks and never fails the caller: the outcome is a log line.
// Main thread only. Timers need a current engine::World.
class QuarloBugReportController {
public:
    // The threshold of a timer whose key has no remote setting.
    static constexpr int32_t NO_THRESHOLD_SECONDS = 2147483647;
    // "plm": the platform code of this app.
    static constexpr int32_t PLATFORM_CODE = 2;

    struct UserData {
        int64_t id = 0;
        int32_t level = 0;
        int32_t uvsLevel = 0;
    };
    using UserSource = std::function<std::optional<UserData>()>;
    using TextSource = std::function<std::string()>;
    using OptionalTextSource = std::function<std::optional<std::string>()>;

    // The process-wide controller, made on first use; it lives until the
    // process ends.
    static QuarloBugReportController& Instance();

    // A controller of its own (the process uses Instance(); tests and owners
    // with their own lifetime make one). reportHost: the base URL of
    // "REST_PHP"; http as for QuarloRestClient.
    explicit QuarloBugReportController(std::optional<std::string> reportHost = std::nullopt,
                                       std::shared_ptr<engine::HttpClient> http = nullptr);
    // Ends every running timer quietly (no report).
    ~QuarloBugReportController();
    QuarloBugReportController(const QuarloBugReportController&) = delete;
    QuarloBugReportController& operator=(const QuarloBugReportController&) = delete;

    // Sends a report now (ReportIssueTarnwick).
    void TryReportIssue(const std::string& title, const std::string& message,
                        const std::string& description);
    // Sends "saveLog" without awaiting it; its request and answer are never
    // logged. The outcome is a Debug line "Bug report successfully sent" or
    // an Error line "Failed sending bug report".
    void ReportIssueTarnwick(const std::string& title, const std::string& message,
                             const std::string& description);

    // StartReportTimer with the threshold of key ("BugReport_" + key in
    // remote settings); text is title, message and description at once.
    engine::Task<void> CreateReportTimer(std::string id, std::string key, std::string text,
                                         std::function<void()> endAction = {});
    engine::Task<void> CreateReportTimer(std::string id, std::string key, std::string title,
                                         std::string message, std::string description,
                                         std::function<void()> endAction = {});
    // Waits waitSeconds of game time under id; unless CancelReportTimer(id)
    // comes first, sends a report whose description ends with "Threshold of
    // {w} seconds was crossed", frees the id and runs endAction (an exception
    // from it is logged). A blank id, a wait of 0 or less, or an id already
    // running is refused with a log line (the running timer is unaffected).
    // Callers start it without awaiting; the task ends when the timer does.
    engine::Task<void> StartReportTimer(std::string id, int32_t waitSeconds, std::string title,
                                        std::string message, std::string description,
                                        std::function<void()> endAction = {});
    // Stops the timer without a report; an unknown id is an Info line.
    void CancelReportTimer(const std::string& id);

    // Sends description with the user and device ids through the device's
    // debug panel, which attaches its console and system information. The
    // outcome is an Info line "Report sent!" or an Error line.
    void ReportIssueDebugPanel(const std::string& description);

    // --- where the report's data comes from ------------------------------
    // The base URL of the host "REST_PHP"; called again on every change of
    // environment.
    void SetReportHost(std::optional<std::string> host);
    // Reads a remote setting as a 64-bit integer with a default; null when
    // there is no remote-settings provider. Thresholds are cached per key on
    // first use and kept until the next reader is set.
    void SetRemoteConfigReader(QuarloLogQueue::RemoteLongReader reader);
    void SetVersionCode(int32_t versionCode) { m_versionCode = versionCode; }
    void SetStoreId(int32_t storeId) { m_storeId = storeId; }
    // The signed-in user, or nullopt before login.
    void SetUserSource(UserSource source) { m_userSource = std::move(source); }
    // The name of the top popup ("" when none).
    void SetTopPopupNameSource(TextSource source) { m_topPopupName = std::move(source); }
    // The device id, or nullopt when unknown.
    void SetDeviceIdSource(OptionalTextSource source) { m_deviceId = std::move(source); }

    // The client reports go through.
    QuarloRestClient& LoggerRestClient() { return m_loggerRestClient; }

private:
    int32_t GetThresholdTime(const std::string& key);
    std::optional<UserData> User() const;

    std::map<std::string, std::shared_ptr<engine::CancellationTokenSource>> m_activeTimersDict;
    std::map<std::string, int32_t> m_timerThresholdsDict;
    QuarloRestClient m_loggerRestClient;
    QuarloLogQueue::RemoteLongReader m_remoteConfig;
    int32_t m_versionCode = 0;
    int32_t m_storeId = 0;
    UserSource m_userSource;
    TextSource m_topPopupName;
    OptionalTextSource m_deviceId;
};
