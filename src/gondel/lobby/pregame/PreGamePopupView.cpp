/*
 * Takes the popup from its loading state to the filled panels and on to closing. InitPopup starts
 * the loading state and the title, and ShowPopupDataBody later fills the panels and ends the
 * loading. Under external loading that end completes _loadingCompletionSource, which
 * OpenWhenLoaded waits for, so the data and the opening are two tasks that meet at this source.
 * The enter button comes back through a callback that saves the boosters and closes the popup.
 */
#include "gondel/lobby/pregame/PreGamePopupView.h"

#include <exception>
#include <utility>

#include "engine/assets/Template.h"
#include "engine/core/SetShown.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/WithTimeout.h"
#include "engine/ui/Text.h"
#include "gondel/flow/endgame/PreGamePopupUniqueLevelView.h"
#include "gondel/flow/endgame/UniqueLevelController.h"
#include "gondel/flow/endgame/UniqueLevelModel.h"
#include "gondel/lobby/manager/GondelLobbyTabScreen.h"
#include "gondel/lobby/pregame/GondelPreGamePopupEnergyButtonView.h"
#include "gondel/lobby/pregame/MomentumPanelView.h"
#include "gondel/lobby/pregame/PreGameBoosterPanelView.h"
#include "gondel/lobby/pregame/PreGameController.h"
#include "gondel/lobby/root/GondelManager.h"
#include "goods/QuarloGoodsList.h"
#include "messaging/QuarloIMSModel.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/locator/QuarloModels.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/UserStatsModel.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloLoadingOverlay.h"
#include "ui/QuarloPopupsManager.h"

namespace {

// Does nothing without a global view or an overlay. Both the normal end of external loading and
// OnBadData come through here.
void HideGlobalLoading() {
    GlobalUIView* global = GlobalUIView::Instance();
    if (QuarloLoadingOverlay* overlay = global != nullptr ? global->LoadingOverlay() : nullptr)
        overlay->Hide();
}

}  // namespace

void PreGamePopupView::Created() {
    // Must exist before the loading can end: without it LoadingEnded returns nothing and the
    // opening would not wait for the data.
    _loadingCompletionSource.emplace();
    ApplyEconomyLook();
    PopupView::Created();
}

void PreGamePopupView::ApplyEconomyLook() {
    const GondelManager* root = GondelManager::Instance();
    // Without a manager the popup takes the energy economy's look.
    const EconomyType economy =
        root != nullptr ? root->CurrentEconomyType() : EconomyType::EnergyEconomy;
    GondelLobbyTabScreen::ShowBalancePanels(
        economy, _balancesWithEnergyGO.Get(), _gemEconomybalancesGO.Get(),
        _coinEconomybalancesGO.Get(), _craftingTokenEconomyPanelGO.Get());
    GondelPreGamePopupEnergyButtonView::ShowEconomyIcon(economy, _entryButtonEnergyIconGO.Get(),
                                                        _entryButtonGemIconGO.Get(),
                                                        _entryButtonCoinIconGO.Get());
}

void PreGamePopupView::Enabled() {
    PopupView::Enabled();
    QO::C().Goods().OnGoodsAdd.Resubscribe(this, &PreGamePopupView::GoodsAdded);
}

void PreGamePopupView::Disabled() {
    QO::C().Goods().OnGoodsAdd.Remove(this, &PreGamePopupView::GoodsAdded);
}

void PreGamePopupView::Destroyed() {
    // Repeats the removal done in Disabled, so that the goods event keeps no handler into a
    // destroyed popup.
    QO::C().Goods().OnGoodsAdd.Remove(this, &PreGamePopupView::GoodsAdded);
}

// The goods go to the pre-game controller, not straight to this popup's UpdatePopupByGoodsList;
// without a manager or controller they are dropped.
void PreGamePopupView::GoodsAdded(const QuarloGoodsList* goods) {
    GondelManager* root = GondelManager::Instance();
    if (PreGameController* preGame = root != nullptr ? root->PreGameController() : nullptr)
        preGame->TryUpdatePreGamePopupByGoodsList(goods);
}

void PreGamePopupView::ShowLoadingScreen(bool show) {
    if (_useExternalLoading) {
        // The overlay was shown when the popup was made; only its end is ours.
        if (!show) {
            // The overlay goes before the source completes, so an opening that resumes from the
            // source does not start underneath it.
            HideGlobalLoading();
            if (_loadingCompletionSource)
                _loadingCompletionSource->TrySetResult();
        }
        // With external loading the popup's own indicator and its two panels are not touched,
        // neither at the start nor at the end.
        return;
    }
    // The indicator and the two panels swap places, so the panels are not seen before they have
    // data.
    SetShown(_loadingIndication, show);
    SetShown(_preGameBoosterPanelView, !show);
    SetShown(_momentumPanelView, !show);
}

std::optional<engine::Task<void>> PreGamePopupView::LoadingEnded() const {
    if (!_useExternalLoading || !_loadingCompletionSource)
        return std::nullopt;
    return _loadingCompletionSource->Task();
}

std::string PreGamePopupView::LevelText() {
    const QuarloPlatformUserModel* user = QO::M().User();
    const UserStatsModel* stats = user != nullptr ? user->Stats() : nullptr;
    if (stats == nullptr)
        return "";
    // The level is the one now being played: 41 games won and the word "Level" give "Level 42".
    return LobbyPlayButtonBaseView::TranslationOr(LEVEL, "Level") + " " +
           std::to_string(stats->TotalGamesWon + 1);
}

void PreGamePopupView::InitPopup(bool variantTable) {
    ShowLoadingScreen(true);
    // The variant look returns early, so it gets neither a level title nor a unique level
    // background. Its default title shows only when no banner exists for the location that would
    // take its place.
    if (variantTable) {
        SetShown(_variantTableHolder, true);
        SetShown(_variantTableDefaultTitle,
                 !QO::M().IMS().HasBanners(TABLE_VARIANT_BANNER_LOCATION));
        return;
    }
    std::string levelText;
    // A failure here costs only the title: the popup goes on with an empty text.
    try {
        levelText = LevelText();
    } catch (const std::exception& error) {
        QuarloLogger::Warn(
            std::string("Failed to get pre-game popup level text, display empty text, ") +
            error.what());
        levelText.clear();
    }
    if (engine::Text* title = levelTitle.Get())
        title->SetText(levelText);
    // Not awaited, because loading the background must not hold up the popup. The coroutine takes
    // the text by value, since it can still be running after InitPopup has returned.
    engine::Forget(Run(&PreGamePopupView::UpdateUniqueLevelView, this, levelText),
                   "PreGamePopupView.UpdateUniqueLevelView");
}

engine::Task<void> PreGamePopupView::UpdateUniqueLevelView(std::string levelText) {
    UniqueLevelController& levels = UniqueLevelController::Instance();
    if (!levels.IsDifficultyActive()) {
        QuarloLogger::Info(
            "PreGamePopupView - No unique level detected setting play button to normal.");
        co_return;
    }
    QuarloLogger::Log("{0} - unique level detected: {1}, setting pre game popup.",
                      LoggingLevel::Info, "PreGamePopupView",
                      std::string(UniqueLevelsName(levels.GetUniqueLevelModel()->Level)));
    const std::shared_ptr<engine::Template> art =
        co_await levels.GetUniqueLevelTemplate(GetPreGamePopupUniqueLevelLocationEnum());
    // Looked up after the await and not before it, because the holder may have gone while the
    // template was loading.
    engine::GameObject* holder = uniqueLevelBgHolder.Get();
    if (art == nullptr || holder == nullptr)
        co_return;
    engine::GameObject* background = art->Instantiate(&holder->Transform());
    if (background == nullptr)
        co_return;
    if (auto* view = background->GetComponent<PreGamePopupUniqueLevelView>())
        view->InitView(levelText);
    // Hidden last: each early return above leaves the default background in place, so the popup is
    // never without one because a load failed.
    SetShown(_defaultBgHolder, false);
}

engine::Task<void> PreGamePopupView::ShowPopupData(PreGamePopupViewData preGamePopupViewData) {
    return Run(&PreGamePopupView::ShowPopupDataBody, this, std::move(preGamePopupViewData));
}

engine::Task<void> PreGamePopupView::ShowPopupDataBody(PreGamePopupViewData viewData) {
    _initDone = true;
    // Awaited before the rest, so the button gets its table and the loading ends only once the
    // momentum panel is ready. Under external loading a slow panel therefore also delays the
    // opening.
    if (MomentumPanelView* momentum = _momentumPanelView.Get())
        co_await momentum->Init();
    // A virtual call: PreGamePopupWithBetsView ignores this table and takes the one of its
    // stepper's current step, so the stepper must be set up before this body runs.
    UpdateButtonWithTable(viewData.LobbyTableModel);
    ShowLoadingScreen(false);
    // Comes after ShowLoadingScreen(false), which with the popup's own indicator is what shows the
    // booster panel again.
    if (PreGameBoosterPanelView* boosters = _preGameBoosterPanelView.Get())
        boosters->InitBoostersPanel();
}

void PreGamePopupView::UpdateButtonWithTable(std::shared_ptr<LobbyTableModel> lobbyTableModel) {
    GondelPreGamePopupEnergyButtonView* button = enterGameButton.Get();
    if (button == nullptr)
        return;
    // The callback holds a Ref instead of a raw this, so a click that arrives after the popup is
    // gone finds null and does nothing.
    const engine::Ref<PreGamePopupView> self(this);
    button->InitButton(std::move(lobbyTableModel), [self] {
        if (PreGamePopupView* popup = self.Get())
            popup->ButtonEnterGameClicked();
    });
}

void PreGamePopupView::ButtonEnterGameClicked() {
    // A click before ShowPopupDataBody has started is dropped, so no booster choice is saved from
    // a panel that was never filled.
    if (!_initDone)
        return;
    // Saved before the close is requested, while the panel and its selection still exist.
    if (PreGameBoosterPanelView* boosters = _preGameBoosterPanelView.Get())
        boosters->SaveSelectedBoosters();
    CloseButtonPressed();
}

void PreGamePopupView::OnBadData(bool didFailBecauseOfNetworkError) {
    QuarloLogger::Info("PreGamePopupViewOnBadData Method Called");
    // Hidden first, since an overlay shown for external loading would otherwise stay up along with
    // the error popup.
    HideGlobalLoading();
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance()) {
        // The close takes the top popup, so it has to come before ShowError; the other way round
        // it could close the error popup instead.
        popups->ClosePopup(nullptr);
        engine::Forget(popups->ShowError(didFailBecauseOfNetworkError),
                       "PreGamePopupView.ShowError");
    }
}

engine::Task<void> PreGamePopupView::OpenPopupAnimation() {
    return Run(&PreGamePopupView::OpenWhenLoaded, this);
}

engine::Task<void> PreGamePopupView::OpenWhenLoaded() {
    // Without external loading there is nothing to wait for and the animation starts at once.
    if (std::optional<engine::Task<void>> loaded = LoadingEnded()) {
        const int64_t seconds = QO::C().RemoteConfigProvider().GetLong(
            TIMEOUT_FOR_LOADING_PRE_GAME_POPUP_STRING, DEFAULT_LOADING_TIMEOUT_SECONDS);
        const bool inTime =
            co_await engine::WithTimeout(*loaded, engine::Seconds(static_cast<double>(seconds)));
        // A timeout is only logged; the popup still opens, possibly before its data has come.
        if (!inTime)
            QuarloLogger::Error(LOADING_TIMEOUT_LINE);
    }
    auto base = PopupView::OpenPopupAnimation();
    co_await base;
}

void PreGamePopupView::UpdatePopupByGoodsList(const QuarloGoodsList& addedGoods) {
    if (PreGameBoosterPanelView* boosters = _preGameBoosterPanelView.Get())
        boosters->InitBoostersPanelFromGoods(addedGoods);
}
