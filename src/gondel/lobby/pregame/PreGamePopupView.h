#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "gondel/flow/endgame/UniqueLevelsLocation.h"
#include "gondel/lobby/pregame/PreGamePopupViewData.h"
#include "ui/PopupView.h"

namespace engine {
class Text;
}
class GondelPreGamePopupEnergyButtonView;
class MomentumPanelView;
class PreGameBoosterPanelView;
class QuarloGoodsList;
struct LobbyTableModel;

// The pre-game popup as the pre-game controller drives it: InitPopup when
// it is made (the loading state, the level title or the variant-table look,
// the unique level's background), then ShowPopupData with the answer (the
// momentum panel, the enter button's table, the end of loading, the booster
// panel) or OnBadData after a failed request, which closes it and shows the
// error popup. The enter button starts the match and calls back
// ButtonEnterGameClicked, which keeps the booster choice and closes the
// popup. Booster goods added while it is enabled refresh its booster panel.
// The loading state is its own indicator, or with _useExternalLoading the
// global loading overlay, which its opening waits for ("PreGamePopupTimeout"
// seconds at most). Main thread only.
class PreGamePopupView : public PopupView {
public:
    static constexpr const char* TIMEOUT_FOR_LOADING_PRE_GAME_POPUP_STRING = "PreGamePopupTimeout";
    static constexpr int64_t DEFAULT_LOADING_TIMEOUT_SECONDS = 5;
    static constexpr const char* LEVEL = "Lobby/Table/Level";
    static constexpr const char* TABLE_VARIANT_BANNER_LOCATION = "VA1";
    static constexpr const char* LOADING_TIMEOUT_LINE =
        "Timeout occurred while waiting for PreGamePopupView to load (_loadingCompletionSource).";

    // Set in the template.
    engine::Ref<engine::GameObject> _loadingIndication;
    engine::Ref<MomentumPanelView> _momentumPanelView;
    engine::Ref<PreGameBoosterPanelView> _preGameBoosterPanelView;
    engine::Ref<GondelPreGamePopupEnergyButtonView> enterGameButton;
    engine::Ref<engine::Text> levelTitle;
    engine::Ref<engine::GameObject> uniqueLevelBgHolder;
    engine::Ref<engine::GameObject> _defaultBgHolder;
    engine::Ref<engine::GameObject> _variantTableHolder;
    engine::Ref<engine::GameObject> _variantTableDefaultTitle;
    bool _useExternalLoading = false;
    UniqueLevelsLocation _uniqueLevelsLocation = UniqueLevelsLocation::PreGamePopup;
    engine::Ref<engine::GameObject> _balancesWithEnergyGO;
    engine::Ref<engine::GameObject> _gemEconomybalancesGO;
    engine::Ref<engine::GameObject> _coinEconomybalancesGO;
    engine::Ref<engine::GameObject> _craftingTokenEconomyPanelGO;
    engine::Ref<engine::GameObject> _entryButtonEnergyIconGO;
    engine::Ref<engine::GameObject> _entryButtonGemIconGO;
    engine::Ref<engine::GameObject> _entryButtonCoinIconGO;

    // Waits for the end of external loading (at most the remote setting's
    // seconds, then an Error line) before the open animation.
    engine::Task<void> OpenPopupAnimation() override;
    // variantTable: the variant-table look instead of the level title.
    virtual void InitPopup(bool variantTable);
    // Completes when the data is shown.
    virtual engine::Task<void> ShowPopupData(PreGamePopupViewData preGamePopupViewData);
    // Gives the enter button the table, a redraw and this popup's callback.
    virtual void UpdateButtonWithTable(std::shared_ptr<LobbyTableModel> lobbyTableModel);
    // Ignored until the data is shown; then keeps the booster choice and
    // closes the popup.
    virtual void ButtonEnterGameClicked();
    // The data request failed (by the network, or the server refused or
    // sent bad data): the overlay hidden, the top popup closed, the error
    // popup shown (not awaited).
    virtual void OnBadData(bool didFailBecauseOfNetworkError);
    virtual UniqueLevelsLocation GetPreGamePopupUniqueLevelLocationEnum() const {
        return _uniqueLevelsLocation;
    }
    // The booster panel's refresh of the slots of the added booster goods.
    virtual void UpdatePopupByGoodsList(const QuarloGoodsList& addedGoods);

    bool InitDone() const { return _initDone; }
    // The player's games won plus one, as "{Level} {n}"; empty without a
    // user or statistics.
    static std::string LevelText();

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;
    // show: the loading state begins; else it ends (external loading: the
    // overlay hidden and the loading completion source completed).
    void ShowLoadingScreen(bool show);
    // The end of external loading (none without external loading).
    std::optional<engine::Task<void>> LoadingEnded() const;

private:
    void ApplyEconomyLook();
    void GoodsAdded(const QuarloGoodsList* goods);
    engine::Task<void> UpdateUniqueLevelView(std::string levelText);
    engine::Task<void> ShowPopupDataBody(PreGamePopupViewData preGamePopupViewData);
    engine::Task<void> OpenWhenLoaded();

    std::optional<engine::TaskCompletionSource<void>> _loadingCompletionSource;
    bool _initDone = false;
};
