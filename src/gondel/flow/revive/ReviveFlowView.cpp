/*
 * Leads the player through the revive offer, from the first screen to a decision that goes out
 * through one callback. InitReviveFlow stores the match's provider, step and callback, then starts
 * the screens and the price view. Closing a screen moves on to the next one worth showing, and
 * when none is left the game is reported as lost. Paying and watching a video both report a revive
 * and leave the popup waiting for the server. m_choiceWaiting and m_videoRunning keep these paths
 * from overlapping, and the end-game message closes the popup from outside.
 */
#include "gondel/flow/revive/ReviveFlowView.h"

#include <exception>
#include <optional>
#include <utility>

#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/ReviveCommand.h"
#include "cardgame/records/ReviveCommandDTO.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/steps/IGameStep.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gondel/flow/endgame/QuitAndRevivePopupUniqueLevelView.h"
#include "gondel/flow/endgame/UniqueLevelController.h"
#include "gondel/flow/endgame/UniqueLevelsLocation.h"
#include "gondel/flow/revive/IReviveAboutToLoseScreen.h"
#include "gondel/flow/revive/ReviveScreenView.h"
#include "gondel/flow/revive/ReviveUpperBannerViewStateHandler.h"
#include "goods/QuarloGood.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodEnergy.h"
#include "goods/kinds/GoodGem.h"
#include "lobby/model/QuarloBonusController.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/QuarloIMSModel.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/analytics/QuarloAdManager.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/socket/SimpleParam.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

// Gives the video flag a WorldScoped slot of its own, apart from a bool stored there under another
// tag.
struct ShowingRvTag;

// format with "{0}" and "{1}" replaced by the two values.
std::string Fill(std::string format, const std::string& first, const std::string& second) {
    const std::pair<const char*, const std::string*> marks[] = {{"{0}", &first}, {"{1}", &second}};
    for (const auto& [mark, value] : marks) {
        // The search goes on behind the inserted value, so a value that contains its own mark is
        // not replaced again and the loop ends. For example "{0} x{1}" with "3" and "50" becomes
        // "3 x50"; the 3 passed to replace is the length of a mark.
        for (std::size_t at = format.find(mark); at != std::string::npos;
             at = format.find(mark, at + value->size()))
            format.replace(at, 3, *value);
    }
    return format;
}

// The in-app-message controller's model, or null before there is one.
const QuarloIMSModel* ImsModel() {
    const QuarloIMSController* ims = QuarloIMSController::Instance();
    return ims != nullptr ? &ims->Model() : nullptr;
}

// The insufficient-funds flow ("52") for the good class TGood.
template <typename TGood>
engine::Task<void> AskForFunds(int64_t balance, int64_t required) {
    // dynamic_cast gives null for a null pointer as well, so the check below covers both a missing
    // controller and one of another kind.
    auto* ims = dynamic_cast<QuarloPlatformIMSController*>(QuarloIMSController::Instance());
    if (ims == nullptr) {
        QuarloLogger::Warn("ReviveFlowView: no in-app-message controller for the shortfall.");
        co_return;
    }
    co_await ims->FetchInsufficientFunds<TGood>("52", balance, required, 0, false, "");
}

void PlaySound(const char* name) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(name);
}

}  // namespace

// The flag belongs to the world and not to one popup, because VideoRevive may have to clear it
// after the popup that set it is gone.
bool ReviveFlowView::ShowingRv() {
    return engine::WorldScoped<bool, ShowingRvTag>::GetOrCreate();
}

void ReviveFlowView::SetShowingRv(bool value) {
    engine::WorldScoped<bool, ShowingRvTag>::GetOrCreate() = value;
}

// GiveOpponentCard is the one type with the about-to-lose text; the momentum, are-you-sure and
// backpack screens share the other.
std::string ReviveFlowView::GetHeaderText(ReviveScreenType type) {
    return type == ReviveScreenType::GiveOpponentCard ? ABOUT_TO_LOSE : ARE_YOU_SURE;
}

// The order matters. The provider is stored first because the price and video checks read it, and
// MomentumScreenWillShow has to run before ShowScreen(0), whose banner handling uses its result.
// The screens also get their provider and listeners before the first one is shown.
void ReviveFlowView::InitReviveFlow(IGameStep* gameStep, IGameDataProvider* gameDataProvider,
                                    PopupClosedCallback popupClosed) {
    _gameDataProvider = gameDataProvider;
    _parentStep = gameStep;
    EndGameCommand::EndGameReceivedFromServer().Resubscribe(this, &ReviveFlowView::EndGameArrived);
    _popupClosed = std::move(popupClosed);
    MomentumScreenWillShow();
    InitScreens(gameDataProvider);
    if (QuarloIMSBannerView* lower = _lowerImsBannerViewV2.Get()) {
        const auto revive = gameDataProvider != nullptr ? gameDataProvider->ReviveModel() : nullptr;
        // The revive record's attempt count picks the lower banner; without a record the index is
        // 0.
        lower->SetIndex(revive != nullptr ? revive->ReviveUserAttempts : 0);
        lower->UpdateModel(true);
    }
    // Neither task is awaited here. InitView can finish much later because it loads art, so both
    // set the unique-level title: ShowScreen when that view already exists, InitView once it has
    // made it.
    engine::Forget(ShowScreen(0), "ReviveFlowView.ShowScreen");
    engine::Forget(InitView(), "ReviveFlowView.InitView");
}

// Asks the momentum screens ahead of time, since the banner of the earlier GiveOpponentCard screen
// depends on whether one will follow. The flag is reset first so that an answer from a previous
// run does not remain.
void ReviveFlowView::MomentumScreenWillShow() {
    _isMomentumWillShow = false;
    for (const auto& ref : _screenTemplates) {
        ReviveScreenView* screen = ref.Get();
        if (screen != nullptr && screen->ScreenType() == ReviveScreenType::MomentumPanel &&
            screen->ShouldShowReviveScreen())
            _isMomentumWillShow = true;
    }
}

void ReviveFlowView::InitScreens(IGameDataProvider* gameDataProvider) {
    for (const auto& ref : _screenTemplates) {
        ReviveScreenView* screen = ref.Get();
        if (screen == nullptr)
            continue;
        screen->SendDataProvider(gameDataProvider);
        // A template's listener cannot pass the show event's match record
        // on, so the about-to-lose screens inside are bound here.
        for (IReviveAboutToLoseScreen* aboutToLose :
             screen->GameObject().GetComponentsInChildren<IReviveAboutToLoseScreen>(
                 engine::IncludeInactive::Yes)) {
            // The listener keeps a Ref and resolves it again at each show, so a screen that has
            // been destroyed by then is skipped. Inactive children are searched too, because a
            // screen that is not showing is kept inactive.
            engine::Ref<IReviveAboutToLoseScreen> target(aboutToLose);
            screen->onScreenShow.AddListener([target](IGameDataProvider* provider) {
                if (IReviveAboutToLoseScreen* shown = target.Get())
                    shown->InitView(provider);
            });
        }
    }
}

void ReviveFlowView::Enabled() {
    if (QuarloIMSBannerView* lower = _lowerImsBannerViewV2.Get())
        lower->MidDoubleClickProtection = false;
    PopupView::Enabled();
}

// The message events are reached through static accessors and do not belong to the popup, so its
// handlers are removed before the base class tears it down.
void ReviveFlowView::Destroyed() {
    Unsubscribe();
    PopupView::Destroyed();
}

// This can run more than once for a popup, for instance in EndGameArrived and again in Destroyed,
// so removing a handler that is already gone has to stay harmless.
void ReviveFlowView::Unsubscribe() {
    EndGameCommand::EndGameReceivedFromServer().Remove(this, &ReviveFlowView::EndGameArrived);
    StopListeningToRevive();
}

void ReviveFlowView::StopListeningToRevive() {
    ReviveCommand::ReviveReceivedFromServer().Remove(this,
                                                     &ReviveFlowView::ReviveReceivedFromServer);
}

// The good belongs to the revive model and not to the caller. The coroutines below copy its code
// and quantity and do not touch the pointer after an await.
const QuarloGood* ReviveFlowView::ReviveCost() const {
    const auto revive = _gameDataProvider != nullptr ? _gameDataProvider->ReviveModel() : nullptr;
    return revive != nullptr ? revive->GetReviveCostSingleGood() : nullptr;
}

// The video is offered when the location has banners and the attempt count is below the remote
// limit. With a limit of 2, counts 0 and 1 offer it and 2 does not. A missing revive model counts
// as 0 attempts.
bool ReviveFlowView::IsRvConfigured() const {
    const QuarloIMSModel* model = ImsModel();
    if (model == nullptr || !model->HasBanners(_bannerLocation))
        return false;
    const auto revive = _gameDataProvider != nullptr ? _gameDataProvider->ReviveModel() : nullptr;
    const int64_t attempts = revive != nullptr ? revive->ReviveUserAttempts : 0;
    return attempts <
           QO::C().RemoteConfigProvider().GetLong(REVIVE_VIDEO_APPEARANCE_THRESHOLD,
                                                  REVIVE_VIDEO_APPEARANCE_THRESHOLD_DEFAULT);
}

engine::Task<void> ReviveFlowView::InitView() {
    return Run(&ReviveFlowView::InitViewBody, this);
}

engine::Task<void> ReviveFlowView::InitViewBody() {
    // The button layout is settled before the price is checked. The three failed checks below
    // return early, which leaves the price text unwritten and skips the opening sound and the
    // unique-level art, while the layout stays set.
    const bool twoButtons = IsRvConfigured();
    if (engine::GameObject* two = _twoButtons.Get())
        two->SetActive(twoButtons);
    if (engine::GameObject* one = _oneButton.Get())
        one->SetActive(!twoButtons);
    const QuarloGood* cost = ReviveCost();
    if (cost == nullptr) {
        QuarloLogger::Error("ReviveFlowView: Failed to get revive cost - goodCost is null");
        co_return;
    }
    if (cost->Quantity < 1) {
        QuarloLogger::ErrorFormat("ReviveFlowView: Invalid good quantity: {0}", cost->Quantity);
        co_return;
    }
    const std::string code(cost->TypeCode());
    SetCurrencyPanelsView(code);
    // Optional rather than a plain number, so that sprite index 0 can be told apart from an
    // unknown code.
    std::optional<int32_t> sprite;
    if (const QuarloConfig* config = QO::Config())
        sprite = config->Game().GetTextSpriteIndex(code);
    if (!sprite.has_value()) {
        QuarloLogger::Error("ReviveFlowView: Unknown TypeCode: " + code);
        co_return;
    }
    const std::string quantity =
        QuarloNumericFormattingExtensions::FormatAbbreviation(cost->Quantity);
    if (twoButtons) {
        if (engine::Text* text = _twoButtonGemsText.Get())
            text->SetText(Fill(TWO_BUTTONS_PRICE_TEXT, std::to_string(*sprite), quantity));
    } else if (engine::Text* text = _oneButtonGemsText.Get()) {
        text->SetText(Fill(ONE_BUTTON_PRICE_TEXT, std::to_string(*sprite), quantity));
    }
    PlaySound(REVIVE_POPUP_OPEN_SOUND);
    UniqueLevelController& levels = UniqueLevelController::Instance();
    if (!levels.IsDifficultyActive())
        co_return;
    std::shared_ptr<engine::Template> art =
        co_await levels.GetUniqueLevelTemplate(UniqueLevelsLocation::QuitPopup);
    // The holder is resolved after the await, because the popup's objects may have gone while the
    // art was loading.
    engine::Transform* holder = uniqueLevelBgHolder.Get();
    if (art == nullptr || holder == nullptr)
        co_return;
    engine::GameObject* shown = art->Instantiate(holder);
    auto* view =
        shown != nullptr ? shown->GetComponent<QuitAndRevivePopupUniqueLevelView>() : nullptr;
    // Kept so that ShowScreenBody can change the title when the player moves to another screen.
    uniqueLevelView = engine::Ref<QuitAndRevivePopupUniqueLevelView>(view);
    ReviveScreenView* first = _screenTemplates.empty() ? nullptr : _screenTemplates.front().Get();
    if (view != nullptr && first != nullptr)
        view->UpdateTitleText(GetHeaderText(first->ScreenType()));
}

// One panel is on and the other off: "C" shows the coins panel, while "G", "EG" or another code
// shows the gems panel.
void ReviveFlowView::SetCurrencyPanelsView(const std::string& goodType) {
    const bool coins = goodType == "C";
    if (engine::GameObject* panel = _coinsCurrencyPanel.Get())
        panel->SetActive(coins);
    if (engine::GameObject* panel = _gemsCurrencyPanel.Get())
        panel->SetActive(!coins);
}

engine::Task<void> ReviveFlowView::ShowScreen(int32_t screenNum) {
    return Run(&ReviveFlowView::ShowScreenBody, this, screenNum);
}

// A single pass hides the other screens and shows the chosen one; empty template slots are
// skipped. The number becomes current even if no screen has that index, as with an empty list, so
// code that indexes by _curScreenNum checks the range itself.
engine::Task<void> ReviveFlowView::ShowScreenBody(int32_t screenNum) {
    for (std::size_t i = 0; i < _screenTemplates.size(); ++i) {
        ReviveScreenView* screen = _screenTemplates[i].Get();
        if (screen == nullptr)
            continue;
        if (static_cast<int32_t>(i) != screenNum) {
            screen->GameObject().SetActive(false);
            continue;
        }
        HandleUpperBanner(*screen);
        // Activation comes before OnScreenShow, so the work started by showing the screen runs on
        // an active object.
        screen->GameObject().SetActive(true);
        screen->OnScreenShow();
        const std::string header = GetHeaderText(screen->ScreenType());
        if (engine::Text* text = _headerText.Get())
            text->SetText(header);
        if (QuitAndRevivePopupUniqueLevelView* view = uniqueLevelView.Get())
            view->UpdateTitleText(header);
    }
    _curScreenNum = screenNum;
    co_return;
}

void ReviveFlowView::HandleUpperBanner(const ReviveScreenView& screen) {
    ReviveUpperBannerViewStateHandler* banner = _upperImsBannerParentView.Get();
    if (banner == nullptr)
        return;
    // GiveOpponentCard passes true, false normally and false, false when a momentum screen is to
    // follow. The switch has no default, so a new screen type leaves the banner in its previous
    // state until it gets a case.
    switch (screen.ScreenType()) {
        case ReviveScreenType::GiveOpponentCard:
            banner->SetView(!_isMomentumWillShow, false);
            break;
        case ReviveScreenType::MomentumPanel:
            banner->SetView(true, true);
            break;
        case ReviveScreenType::AreYouSure:
        case ReviveScreenType::Backpack:
            banner->SetView(false, true);
            break;
    }
}

// An index outside the list or an empty slot counts as a screen not to show, so the result can be
// used without a separate null check.
bool ReviveFlowView::CheckIfShowScreen(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(_screenTemplates.size()))
        return false;
    ReviveScreenView* screen = _screenTemplates[static_cast<std::size_t>(index)].Get();
    return screen != nullptr && screen->ShouldShowReviveScreen();
}

// Shared guard of the close, gems and video buttons. Without it, a close press during a payment
// could report LoseGame for a game that is being revived.
bool ReviveFlowView::IsVideoOrChoiceBusy() const {
    return m_choiceWaiting || m_videoRunning || IsClosing();
}

void ReviveFlowView::PopupClosedClicked() {
    if (IsVideoOrChoiceBusy())
        return;
    engine::Forget(OnCloseButtonClicked(), "ReviveFlowView.OnCloseButtonClicked");
}

// ShowScreen also sets the current number, so the walk through the later screens starts again from
// index 0.
void ReviveFlowView::ShowFirstScreen() {
    engine::Forget(ShowScreen(0), "ReviveFlowView.ShowScreen");
}

engine::Task<void> ReviveFlowView::OnCloseButtonClicked() {
    return Run(&ReviveFlowView::OnCloseButtonClickedBody, this);
}

engine::Task<void> ReviveFlowView::OnCloseButtonClickedBody() {
    const bool noneLeft = co_await MoveToNextAvailableScreen();
    if (!noneLeft)
        co_return;
    // The loss is reported before the closing starts, so the callback does not wait for the last
    // screen's closing to finish.
    if (_popupClosed)
        _popupClosed(ReviveDecision::LoseGame, ReviveType::LOSE_GAME);
    ClosePopup();
}

engine::Task<bool> ReviveFlowView::MoveToNextAvailableScreen() {
    return Run(&ReviveFlowView::MoveToNextBody, this);
}

// True means that no further screen wants to be shown. Example with four screens and the first one
// showing: if screen 1 declines and screen 2 accepts, _curScreenNum goes from 0 to 1 to 2, screen
// 0 is closed, screen 2 is shown and the result is false.
engine::Task<bool> ReviveFlowView::MoveToNextBody() {
    const int32_t count = static_cast<int32_t>(_screenTemplates.size());
    if (_curScreenNum < 0 || _curScreenNum + 1 >= count)
        co_return true;
    // Remembered because the loop moves _curScreenNum on before the visible screen has been
    // closed.
    const int32_t showing = _curScreenNum;
    int32_t candidate = 0;
    while (true) {
        candidate = _curScreenNum + 1;
        if (candidate >= count)
            co_return true;
        const bool show = CheckIfShowScreen(candidate);
        ++_curScreenNum;
        if (show)
            break;
    }
    // The closing is awaited before the next screen is shown, since ShowScreen deactivates the old
    // one and would cut its closing short.
    if (ReviveScreenView* shown = _screenTemplates[static_cast<std::size_t>(showing)].Get())
        co_await shown->OnScreenClose();
    co_await ShowScreen(candidate);
    co_return false;
}

void ReviveFlowView::ClosePopup() {
    engine::Forget(Run(&ReviveFlowView::ClosePopupBody, this), "ReviveFlowView.ClosePopup");
}

// With no valid current screen, for example when the template list is empty, there is no closing
// to await and the popup closes at once. The sign is tested as well because a negative number
// turns into a huge index when cast.
engine::Task<void> ReviveFlowView::ClosePopupBody() {
    const std::size_t index = static_cast<std::size_t>(_curScreenNum);
    ReviveScreenView* shown = _curScreenNum >= 0 && index < _screenTemplates.size()
                                  ? _screenTemplates[index].Get()
                                  : nullptr;
    if (shown != nullptr)
        co_await shown->OnScreenClose();
    CloseButtonPressed();
}

// Skips both the current screen's closing and the decision callback. The handlers are removed
// first, so a server message that arrives late does not start another close.
void ReviveFlowView::ClosePopupWithNoAction() {
    Unsubscribe();
    CallClosePopupMethod();
}

// The match has ended on the server, so the offer is void: the popup closes without reporting a
// decision of the player.
void ReviveFlowView::EndGameArrived(std::shared_ptr<DTO> /*record*/) {
    Unsubscribe();
    m_choiceWaiting = false;
    ClosePopup();
}

// Nothing happens unless both the container and the label are set. The text is written when hiding
// too, so callers pass an empty string to clear the previous message.
void ReviveFlowView::SetSomethingWrongText(bool shouldBeActive, const std::string& text) {
    engine::GameObject* container = _somethingWentWrongTextContainer.Get();
    engine::Text* label = _somethingWentWrongText.Get();
    if (container == nullptr || label == nullptr)
        return;
    container->SetActive(shouldBeActive);
    label->SetText(text);
}

// Shows the message and ends the wait, so the player can try again or close the popup.
void ReviveFlowView::SetBadReviveFromServer(const std::string& errorText) {
    SetSomethingWrongText(true, errorText);
    ReleaseChoice();
}

void ReviveFlowView::GemsRevivePressed() {
    if (IsVideoOrChoiceBusy())
        return;
    engine::Forget(TryChooseGoodsRevive(true), "ReviveFlowView.TryChooseGoodsRevive");
}

engine::Task<bool> ReviveFlowView::TryChooseGoodsRevive(bool shouldClosePopup) {
    return Run(&ReviveFlowView::TryChooseGoodsBody, this, shouldClosePopup);
}

engine::Task<bool> ReviveFlowView::TryChooseGoodsBody(bool shouldClosePopup) {
    // Tested again here because the method can be called without going through GemsRevivePressed
    // and its guard.
    if (m_choiceWaiting)
        co_return false;
    SetSomethingWrongText(false, "");
    // Held from here: a second press while the balance is checked is no
    // second payment.
    m_choiceWaiting = true;
    const bool cannotPay = co_await TryShowInsufficientBalance();
    if (cannotPay) {
        // Releases the hold, so the player can press again after topping up the balance.
        m_choiceWaiting = false;
        co_return false;
    }
    QuarloLogger::Debug("Player have enough gems,trying to claim revive bonus");
    // Listening starts before the callback reports the revive, so that an answer triggered by the
    // report finds its handler in place.
    WaitForServerAnswer();
    if (_popupClosed)
        _popupClosed(ReviveDecision::Revive, ReviveType::GEMS_OR_COINS);
    PlaySound(REVIVE_CLICKED_SOUND);
    // The popup stays for the server's answer, which closes it when the
    // revive is accepted; shouldClosePopup only says that the caller does
    // not close it itself.
    (void)shouldClosePopup;
    co_return true;
}

engine::Task<bool> ReviveFlowView::TryShowInsufficientBalance() {
    return Run(&ReviveFlowView::InsufficientBalanceBody, this);
}

// True tells the caller not to go on with the payment. For a cost of 50 "G", a balance of 50
// returns false and the payment proceeds, while 49 opens the funds flow with 49 and 50 and returns
// true.
engine::Task<bool> ReviveFlowView::InsufficientBalanceBody() {
    const QuarloGood* cost = ReviveCost();
    if (cost == nullptr) {
        QuarloLogger::Error("ReviveFlowView: Failed to get revive cost in TryShowInsufficientGems");
        co_return false;
    }
    // Both values are copied out before the funds flow is awaited, so the cost pointer is not
    // needed afterwards.
    const std::string code(cost->TypeCode());
    const int64_t required = cost->Quantity;
    const QuarloPlatformUserModel* user = QO::M().User();
    if (code == "C" || code == "G" || code == "EG") {
        // A missing user model counts as a balance of 0, which sends a positive cost to the funds
        // flow.
        const int64_t balance = user == nullptr ? 0
                                : code == "C"   ? user->GetCoins()
                                : code == "G"   ? user->GemsBalance()
                                                : user->EnergyBalance();
        if (balance >= required)
            co_return false;
        if (code == "C")
            co_await AskForFunds<GoodCoins>(balance, required);
        else if (code == "G")
            co_await AskForFunds<GoodGem>(balance, required);
        else
            co_await AskForFunds<GoodEnergy>(balance, required);
        // The balance is not read again after the funds flow, so even a player who has just topped
        // up has to press the button once more.
        co_return true;
    }
    // Paying in a currency whose balance this flow cannot check would be a
    // request the server can only refuse.
    QuarloLogger::Error("ReviveFlowView: Unsupported revive cost type: " + code);
    co_return true;
}

void ReviveFlowView::RvRevivePressed() {
    if (IsVideoOrChoiceBusy())
        return;
    engine::Forget(PlayerChooseRvRevive(), "ReviveFlowView.PlayerChooseRvRevive");
}

engine::Task<void> ReviveFlowView::PlayerChooseRvRevive() {
    return Run(&ReviveFlowView::RvBody, this);
}

engine::Task<void> ReviveFlowView::RvBody() {
    if (m_choiceWaiting || m_videoRunning)
        co_return;
    SetSomethingWrongText(false, "");
    const QuarloIMSModel* model = ImsModel();
    const QuarloIMSModel::ZoneList zones = model != nullptr
                                               ? model->GetBannersByLocation(_bannerLocation)
                                               : QuarloIMSModel::ZoneList{};
    std::shared_ptr<IMSInteractionZone> zone = zones.empty() ? nullptr : zones.front();
    if (zone == nullptr) {
        // Neither flag has been set at this point, so the buttons stay usable and the player can
        // still pay or close.
        SetSomethingWrongText(true, BAD_VIDEO_CONFIG);
        co_return;
    }
    // The running flag, the turn pause and the showing flag are set together before the advert.
    // VideoRevive undoes them on both its failed and its watched path, so a new exit there has to
    // do the same.
    m_videoRunning = true;
    StopClientTurn(true);
    SetShowingRv(true);
    // The rest outlives the popup, which the match closes when the reconnect
    // after a full-screen advert begins: a watched video must still revive.
    engine::Forget(
        VideoRevive(engine::Ref<ReviveFlowView>(this), engine::Ref<IGameStep>(_parentStep),
                    _bannerLocation, zone, _popupClosed),
        "ReviveFlowView.VideoRevive");
}

// Works through its parameters and not through the popup's members. They are taken by value, so
// the coroutine holds its own location, zone and callback, and the popup is reached through a Ref
// that is checked again after each await.
engine::Task<void> ReviveFlowView::VideoRevive(engine::Ref<ReviveFlowView> view,
                                               engine::Ref<IGameStep> parentStep,
                                               std::string location,
                                               std::shared_ptr<IMSInteractionZone> zone,
                                               PopupClosedCallback popupClosed) {
    // The flag is shared, so the background listener and the coroutine both keep it alive.
    auto wentToBackground = std::make_shared<bool>(false);
    engine::ScopedSubscription background;
    if (QuarloBackgroundController* controller = QuarloBackgroundController::Instance())
        background = controller->OnGoingToBackground.AddScoped(
            [wentToBackground] { *wentToBackground = true; });
    // Without an ad manager this stays false and is handled like a video that was not watched.
    bool watched = false;
    if (QuarloAdManager* ads = QO::C().Ads())
        watched = co_await ads->ShowRewardedVideoAd(location);
    // Dropped as soon as the advert is over, so a later trip to the background does not count as
    // part of it.
    background = {};
    // No decision is reported on this path: a popup that still exists shows the message and
    // accepts presses again, and the turn resumes.
    if (!watched) {
        SetShowingRv(false);
        if (ReviveFlowView* shown = view.Get()) {
            shown->m_videoRunning = false;
            shown->SetSomethingWrongText(true, BAD_VIDEO_STATUS);
        }
        SendTurnPause(false);
        co_return;
    }
    // A full-screen advert that took the app to the background makes the
    // match reconnect on its return; the revive goes out after that. An
    // advert that never left the app has no reconnect to wait for.
    IGameStep* step = parentStep.Get();
    if (step != nullptr && (step->IsReconnecting() || *wentToBackground))
        co_await step->WaitForReconnect();
    if (ReviveFlowView* shown = view.Get())
        shown->m_videoRunning = false;
    // The showing flag and the turn pause last until the reconnect is over and are lifted before
    // the bonus is claimed.
    SetShowingRv(false);
    SendTurnPause(false);
    QuarloLogger::Debug("success watching rv, claiming revive bonus");
    // The claim is awaited before the callback runs, so the revive is reported after the bonus
    // claim has finished.
    co_await QO::C().Bonus().ClaimDynamicVideoBonus(zone, 0, true, nullptr, false);
    // A popup that is still open starts listening before the decision is reported, as with a
    // payment. If it is gone, the copied callback still reports the revive.
    if (ReviveFlowView* shown = view.Get())
        shown->WaitForServerAnswer();
    if (popupClosed)
        popupClosed(ReviveDecision::Revive, ReviveType::RV);
    PlaySound(REVIVE_CLICKED_SOUND);
}

void ReviveFlowView::StopClientTurn(bool shouldPause) {
    SendTurnPause(shouldPause);
}

// Sends "GD" to pause the turn and "GE" to resume it, with "0" as the single parameter. It uses no
// popup state, so VideoRevive can resume the turn after the popup is gone. Without a socket
// service nothing is sent.
void ReviveFlowView::SendTurnPause(bool shouldPause) {
    ServiceProvider* services = ServiceProvider::Instance();
    if (services == nullptr || !services->SocketCommunicationService)
        return;
    ParamList parameters{std::make_shared<SimpleParam>("0")};
    services->SocketCommunicationService->Send(
        SocketCommunicationService::GetMMEssageFromParameters(&parameters,
                                                              shouldPause ? "GD" : "GE"));
}

// The payment path arrives with the flag already held, whereas the video path sets it here, after
// m_videoRunning has been cleared. From here on the presses are blocked by the flag, and the offer
// buttons are disabled as well.
void ReviveFlowView::WaitForServerAnswer() {
    m_choiceWaiting = true;
    SetOfferButtonsInteractable(false);
    ReviveCommand::ReviveReceivedFromServer().Resubscribe(
        this, &ReviveFlowView::ReviveReceivedFromServer);
}

void ReviveFlowView::ReviveReceivedFromServer(std::shared_ptr<DTO> record) {
    auto revive = std::dynamic_pointer_cast<ReviveCommandDTO>(record);
    // An answer that comes when no choice is pending, a record of another kind and a status other
    // than 0 are ignored. The popup then goes on waiting; SetBadReviveFromServer is the method
    // that gives the buttons back.
    if (!m_choiceWaiting || revive == nullptr || revive->Status != 0)
        return;
    StopListeningToRevive();
    OnReviveAccepted();
}

// m_choiceWaiting stays set on purpose of the guard: presses made while the popup closes are still
// ignored.
void ReviveFlowView::OnReviveAccepted() {
    Unsubscribe();
    ClosePopup();
}

// Reverses WaitForServerAnswer: the revive handler, the flag and the disabled buttons are all
// undone. The end-game handler stays, because the popup remains open and the match can still end.
void ReviveFlowView::ReleaseChoice() {
    StopListeningToRevive();
    m_choiceWaiting = false;
    SetOfferButtonsInteractable(true);
}

// Both layouts are handled, inactive buttons included, so the caller does not need to know which
// of them InitView has chosen to show.
void ReviveFlowView::SetOfferButtonsInteractable(bool interactable) {
    for (const auto& group : {_oneButton, _twoButtons}) {
        engine::GameObject* object = group.Get();
        if (object == nullptr)
            continue;
        for (engine::Button* button :
             object->GetComponentsInChildren<engine::Button>(engine::IncludeInactive::Yes))
            button->SetInteractable(interactable);
    }
}
