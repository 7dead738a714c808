#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/mvp/AbstractView.h"
#include "cardgame/records/StartRoundCommandDTO.h"
#include "cardgame/records/StartTurnCommandDTO.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

class BidCellView;
namespace engine {
class Button;
class PageSnapper;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

// The client's bid picker: a snapping strip of cells for the bids 0 to
// _bidCellsAmount under a countdown (a timer of the table's timer service,
// origin "Bid"), a recommended-bid text and a confirm button. A value the
// client may not bid is shown blocked and cannot be confirmed. Confirming
// sends the bid analytics event and raises OnBidPressed; the time running
// out sends the automatic event and raises nothing. Main thread only.
class PlayerBidView : public AbstractView {
public:
    static constexpr const char* BID_TOGGLE_SOUND_EFFECT_NAME = "BidToggleSingleSoundEffect";
    static constexpr const char* BID_CONFIRMED_BUTTON = "ConfirmBid";
    static constexpr const char* TIMER_ORIGIN = "Bid";

    // The confirmed bid.
    engine::Event<int32_t> OnBidPressed;

    int32_t _bidCellsAmount = 0;
    // The template of one cell (a BidCellView; {"asset": key} in data),
    // instantiated under _cellsHolder, which the strip pages through.
    std::shared_ptr<engine::Template> _bidCellView;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::RectTransform> _cellsHolder;
    std::string _recommendedFormat = "{0}";
    engine::Ref<engine::Text> _recommendedText;
    engine::Ref<engine::PageSnapper> _scrollSnap;
    engine::Ref<engine::Slider> _timerSlider;
    // Written by a game that uses bids, before SetupBidView.
    int32_t _currentRecommendedBid = 0;

    // Not supported: throws std::logic_error; SetupBidView drives the view.
    void InitializeView(const std::any& context) override;
    void UpdateView(const std::any& obj) override;

    // Starts the countdown, builds the cells, starts the strip at the
    // recommended bid and follows its page changes.
    virtual void SetupBidView(std::shared_ptr<StartTurnCommandDTO> turnDto,
                              std::shared_ptr<StartRoundCommandDTO> roundDto, int32_t bidTime,
                              int32_t remainingTime, std::optional<int32_t> blockedBid);
    // Completes at once here.
    virtual engine::Task<void> PostBidViewUpdate();

    // The confirm button's handler.
    void OnClick();
    void OnTimerInterval(float value);
    void TimerEnded();
    void OnSelectionChange(int32_t index);

    int32_t CurrentBid() const { return _currentBid; }
    const std::vector<engine::Ref<BidCellView>>& Cells() const { return _cells; }

protected:
    void Disabled() override;
    void Destroyed() override;

private:
    void OnChangeEnd();
    bool IsBlocked(int32_t value) const { return _blockedBid && *_blockedBid == value; }
    BidCellView* Cell(int32_t value) const;
    void SetConfirmable(bool confirmable);
    void StopTimer();
    void SendBidEvent(bool isAuto, int32_t actual) const;

    std::vector<engine::Ref<BidCellView>> _cells;
    std::optional<int32_t> _blockedBid;
    int32_t _currentBid = 0;
    int32_t _timerId = 0;
};
