#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/matchmaking/GAMEMatchMakingPresenter.h"
#include "cardgame/records/DTO.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "platform/analytics/AnalyticsEvent.h"

class GondelMatchMakingView;
class QuarloSocketServerManager;
struct GondelMatchMakingModelDTO;
struct GondelStartGameCommandDTO;
struct UserData;

// The presenter of the game's matchmaking screen, in the additive scene
// "MatchMaking". When it starts it listens to the reconnect reply ("G8"),
// the view's cancel, the start record ("G1") and the matchmaking step's
// done ("G2"); it announces StartingMatchMaking and brings in the table
// scene "GameScene" (the Lobby goes first; a table scene already there gets
// StartGameWhenSceneOpen instead); it writes the client's level and win
// rate, starts the bug-report and timeout timers and sends the
// "Game:MatchMaking:*" events. Once the step is done it reveals the
// opponent of the stored start record, raises OnMatchMakingEnded and
// unloads its scene. A cancel goes back to the Lobby; a reconnect reply
// unloads the scene without the reveal. Each handler drops itself once it
// fired, and all go when the presenter becomes inactive. Main thread only.
class GondelMatchMakingPresenter : public GAMEMatchMakingPresenter {
public:
    static constexpr const char* GAME = "Game";
    static constexpr const char* ANALYTICS_REPORT_ID = "Analytics_MatchmakingThreshold";
    static constexpr const char* BUG_REPORT_ID = "MatchmakingTimeout";
    static constexpr const char* BUG_REPORT_MESSAGE = "Matchmaking took longer than expected";
    static constexpr const char* MATCH_MAKING_SCENE = "MatchMaking";
    static constexpr const char* GAME_SCENE = "GameScene";
    static constexpr const char* LOBBY_SCENE = "Lobby";

    // "Game", then the channel of the outside game-analytics service.
    static const std::vector<std::string>& eventChannels();

    // Raised when matchmaking starts. World-scoped.
    static engine::Event<>& StartingMatchMaking();
    // Raised after the players-found animation, just before the scene
    // "MatchMaking" goes; the seats are shown then. World-scoped.
    static engine::Event<>& OnMatchMakingEnded();

    GondelMatchMakingPresenter();

    // The base cancel (to the Lobby), then the timers cancelled.
    void CancelClicked() override;

    // The client's lines from the signed-in user's statistics; the timers
    // and the connection listener start first, with or without a user.
    void MatchMakingInit();
    using GAMEMatchMakingPresenter::MatchMakingInit;

    void StartConnectionFlow();
    void StartReportTimers();
    void StartBugReportTimer();
    engine::Task<void> StartAnalyticsTimer();
    void CancelReportTimers();
    void SocketConnectionChange(bool didConnect);
    void ReconnectArrived(std::shared_ptr<DTO> dto);
    void G1Returned(std::shared_ptr<DTO> dto);
    // Started by the step's done; awaited by nobody.
    void EndMatchmakingFlow();

    // The opponent: the first player of the record who is not the
    // signed-in user. Null without one.
    static const UserData* GetOpponent(const GondelStartGameCommandDTO& dto);
    static std::optional<std::string> GetOpponentNickname(const GondelStartGameCommandDTO& dto);
    // "Avatar_{gEr}_{id}"; "Avatar" without an opponent.
    static std::string GetOpponentAvatarId(const GondelStartGameCommandDTO& dto);
    // The opponent's level and "{0}%" win rate; null without an opponent.
    static std::shared_ptr<GondelMatchMakingModelDTO> GetOpponentStats(
        const GondelStartGameCommandDTO& dto);
    // The client's (level, win rate) lines for the user's statistics:
    // never played "1", "0%"; no game on record "??%"; else won + 1 and
    // floor(100 × won ÷ played) in integers.
    static std::pair<std::string, std::string> ClientLines(bool neverPlayed, int32_t played,
                                                           int32_t won);

    const std::shared_ptr<GondelStartGameCommandDTO>& StartGameRecord() const {
        return _gondelStartGameDto;
    }

protected:
    void InitModel() override;
    void UpdateViewOnModelChanged() override;
    void Start() override;
    void Disabled() override;
    void Destroyed() override;

private:
    GondelMatchMakingView* GondelView() const;
    engine::Task<void> EndMatchmakingBody();
    engine::Task<void> LoadTableScene();
    void RemoveHandlers();
    static void UnloadMatchMakingScene();

    AnalyticsEvent eventMatchMakingStart;
    AnalyticsEvent eventMatchMakingConnected;
    AnalyticsEvent eventMatchMakingTimeout;
    std::optional<engine::CancellationTokenSource> _analyticsTokenSource;
    std::shared_ptr<GondelStartGameCommandDTO> _gondelStartGameDto;
    // The platform socket whose first connection change is listened to.
    engine::Ref<QuarloSocketServerManager> m_socket;
};
