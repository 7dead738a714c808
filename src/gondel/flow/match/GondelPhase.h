#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldScoped.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

class BaseCardPresenter;
class DTO;
class GondelPhasesPresenter;
class IGameDataProvider;
class IPlayer;
struct GondelEndRoundCommandDTO;
struct GondelReconnectCommandDTO;
struct GondelStartPhaseCommandDTO;
struct GondelStartTurnCommandDTO;
namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The phases of a match on the client. When a seat empties its hand the
// server starts its next phase ("S2"): the phases overlay celebrates the
// completed phase, the new hand flies from the draw pile to the seat, the
// client's deck is opened or closed, and either the same seat plays on (an
// extra turn, raised as if its "G3" had arrived) or the Game queue is
// released. The client may also see an interstitial advert. "G4" animates
// each side's last phase of the round; "G5" removes the overlay.
//
// Not a step of the queue: the round holds it, calls InitStep at every round
// start and reconnect, RegisterEvents/ReleaseEvents with its own handlers,
// and Reconnect after rebuilding the round. Without a phase model in the
// game data there is no overlay; a new phase still deals its hand.
//
// The new-phase work and the advert's wait end on a reconnect, at "G5" and
// when the component goes. Main thread only.
class GondelPhase : public engine::Component {
public:
    static constexpr const char* INTERSTITIAL_ZONE_LOCATION = "IA2";
    static constexpr const char* EVENT_BASE_NAME = "IA2:Endgame";
    static constexpr const char* EVENT_HAS_BANNER = ":Has_banner";
    static constexpr const char* EVENT_NO_BANNER = ":No_banner";
    static constexpr const char* EVENT_AD_PLAYED = ":Ad_played";
    static constexpr const char* EVENT_AD_NOT_PLAYED = ":Ad_not_played";
    static constexpr int32_t VIDEO_PLAYED_THRESHOLD = 5;
    static constexpr int32_t SPREAD_DECK_DELAY_MIL = 600;

    // Raised when the client may play again after a new phase began, or a
    // lucky draw is to be shown; per world. Emptied when a phase step goes.
    static engine::Event<>& OnCardsPlayableAfterNewPhase() {
        return engine::WorldScoped<engine::Event<>, GondelPhase>::GetOrCreate();
    }

    GondelPhase();
    ~GondelPhase() override;

    // Set in the template.
    engine::AssetRef<engine::Template> _phasesOverlayTemplate;
    float cardAnimationDelay = 0.1f;
    float cardAnimationIntervalDuration = 0.1f;
    std::vector<std::string> analyticsChannels{"Interstitial"};

    // Keeps the match record, makes this round's last-phase signal and, once
    // per match with a phase model, the overlay ("CreatePresenterAndLoadData",
    // General). Owned by the component.
    engine::Task<void> InitStep(IGameDataProvider* context);
    // Removes, then subscribes "S2", "G4", "G5" and the client deck's order.
    void RegisterEvents();
    void ReleaseEvents();
    // Stops the new-phase work and its flying cards, cancels the last-phase
    // signal and redraws the stars from the record.
    void Reconnect(std::shared_ptr<GondelReconnectCommandDTO> record);

    // "S2" (fire and forget): see the class comment.
    void OnStartPhaseReceived(std::shared_ptr<DTO> dto);
    // "G4": CompleteLastPhase, not awaited.
    void EndRoundArrived(std::shared_ptr<DTO> dto);
    // "G5": EndGameArrivedTask, not awaited; once per record.
    void EndGameArrived(std::shared_ptr<DTO> dto);
    // Draws the overlay above the client's hand.
    void OnClientDeckSiblingChanged();

    // The start-turn record of an extra turn: the current turn's with the
    // "S2" playable cards, a start time of now and no accumulated draw; none
    // when the current turn is not a Gondel one.
    std::shared_ptr<GondelStartTurnCommandDTO> GetExtraPlayTurnDto(
        const GondelStartPhaseCommandDTO& record) const;

    GondelPhasesPresenter* PhasesPresenter() const { return _phasesPresenter.Get(); }
    engine::GameObject* PhasesObject() const { return _phasesGO.Get(); }
    std::size_t AnimatingCardCount() const { return _animatingCards.size(); }
    const std::vector<engine::Ref<BaseCardPresenter>>& AnimatingCards() const {
        return _animatingCards;
    }
    bool IsCardsSequenceActive() const;

protected:
    void Destroyed() override;

private:
    engine::Task<void> InitStepBody(IGameDataProvider* context);
    engine::Task<void> CreatePresenterAndLoadData();
    engine::Task<engine::GameObject*> InstantiatePhases();
    engine::Task<void> OnStartPhaseReceivedBody(std::shared_ptr<GondelStartPhaseCommandDTO> record);
    engine::Task<void> NewPhaseStarted(std::shared_ptr<GondelStartPhaseCommandDTO> record,
                                       IGameDataProvider* provider,
                                       engine::CancellationToken token);
    engine::Task<void> SendPlayerNewCardsAfterStarComet(
        std::shared_ptr<GondelStartPhaseCommandDTO> record, IGameDataProvider* provider,
        engine::Task<void> starComet, engine::CancellationToken token);
    engine::Task<void> SendPlayerNewCards(std::shared_ptr<GondelStartPhaseCommandDTO> record,
                                          IGameDataProvider* provider,
                                          engine::CancellationToken token);
    engine::Task<void> PlayInterstitialIfConfigured(engine::CancellationToken token);
    engine::Task<void> CompleteLastPhase(std::shared_ptr<GondelEndRoundCommandDTO> record);
    engine::Task<void> EndGameArrivedTask(std::shared_ptr<DTO> dto);
    engine::Tween AnimateCard(BaseCardPresenter* card, engine::RectTransform* destination,
                              IPlayer* player, float delay);
    // The client's deck after its new phase: open, closed, or a lucky draw.
    void DecideClientDeck(const GondelStartPhaseCommandDTO& record, IPlayer* client,
                          int32_t phaseTurnNumber);
    void KillFlyingCards();
    // The seat in turn now, from the current turn record.
    bool IsClientTurn() const;

    std::vector<engine::Ref<BaseCardPresenter>> _animatingCards;
    std::unique_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
    engine::Sequence _cardsAnimationSequence;
    bool _didCreatePhasesMvp = false;
    IGameDataProvider* _gameDataProvider = nullptr;
    std::optional<engine::TaskCompletionSource<void>> _lastPhaseAnimated;
    engine::Ref<engine::GameObject> _phasesGO;
    engine::Ref<GondelPhasesPresenter> _phasesPresenter;
    // The "G5" record already taken (by the round or by the event).
    std::weak_ptr<DTO> _endGameTaken;
};
