#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineHandle.h"
#include "missions/model/GenieEventContribution.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Template;
class Text;
class Transform;
}  // namespace engine
class GenieJackpotView;
class GeniePayTableInfoView;
class IQuarloPopupRef;
class QuarloChallengeModel;
class QuarloGenieMissionModel;
class QuarloMissionModel;

// The genie popup: the prizes of the next challenges of the genie ladder
// (from the first Active one, at most _amountOfChallengesToShow, never the
// jackpot), the jackpot, the countdown to the mission's end and the pay table
// behind the info button. Each time it is enabled it is built again from the
// genie mission (the one given, else the missions model's) and its countdown
// starts; whoever opens it hands it its popup handle (Init) and the theme's
// art (SetDynamicAssets). The exit and info buttons call Close and InfoClick.
// Main thread only.
class GeniePopupView : public engine::Component {
public:
    using Challenges = std::vector<std::shared_ptr<QuarloChallengeModel>>;

    // Template fields; each may be unset (that part is skipped).
    int32_t _amountOfChallengesToShow = 5;
    engine::Ref<engine::Button> _exitButton;
    engine::Ref<engine::Button> _infoButton;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::Image> _themeTitleImage;
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::Transform> _challengePrizesContainer;
    engine::Ref<GeniePayTableInfoView> _payTableInfoView;
    engine::Ref<GenieJackpotView> _genieJackpotView;
    std::shared_ptr<engine::Template> _geniePrizeViewTemplate;

    // The mission shown; null (or one without challenges) takes the missions
    // model's genie mission at the next build.
    std::shared_ptr<QuarloGenieMissionModel> _quarloMissionModel;
    // What the pay table shows; none until a mission or SetPayTableInfo gives it.
    std::optional<std::vector<GenieEventContribution>> _payTableData;

    // Remembers the popup's handle (for Close).
    void Init(IQuarloPopupRef* popupRef);
    // The theme's title and background art, the pay table's background and
    // the jackpot's grand prize picture; a missing sprite changes nothing.
    void SetDynamicAssets(std::shared_ptr<const engine::Sprite> themeTitleSprite,
                          std::shared_ptr<const engine::Sprite> backgroundSprite,
                          std::shared_ptr<const engine::Sprite> contributionBgSprite,
                          std::shared_ptr<const engine::Sprite> grandPrizeImage);
    // Replaces the pay table when one is given.
    void SetPayTableInfo(const std::optional<std::vector<GenieEventContribution>>& payTableInfo);
    // Shows or hides the exit button.
    void SetCloseButtonState(bool state);
    // Closes the popup through its handle (nothing without one, or once gone).
    void Close();
    // Opens the pay table.
    void InfoClick();
    // (Re)starts the countdown of the popup's mission; nothing while the
    // popup is not active.
    void StartMissionTimer();

    // The prizes to show: from the first Active challenge, at most
    // _amountOfChallengesToShow, stopping before the last challenge; empty
    // without an Active challenge.
    Challenges GetChallengesToShow() const;
    // The countdown routine (GenieMissionCountdown); it only stops at the
    // end.
    virtual engine::Routine StartMissionTimerSequence(
        std::shared_ptr<const QuarloMissionModel> missionModel);

protected:
    void Enabled() override;

private:
    void SetPopup();
    void CreateChallengeRewardObjects(const Challenges& challenges);
    void CreateJackpotReward(std::shared_ptr<QuarloChallengeModel> challenge);
    void ShowInfo();
    void ClearChallengeRewardObjects();

    engine::Ref<IQuarloPopupRef> _popupRef;
    engine::RoutineHandle _timerRoutine;
};
