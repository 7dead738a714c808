/*
 * Loads the nav bar, hands the match record to its entries and runs the resign question as a
 * coroutine that lasts as long as its popup. InitStep has to come before StartStep, because the
 * record it keeps is what the entries receive. The resign button is switched on and off by adding
 * or removing one handler on the presenter's event, so a path that ends a question has to decide
 * whether to add it again. The presenter and the popup are held in refs that are checked at use,
 * since either object may go while a task is waiting.
 */
#include "cardgame/navbar/InitNavBarGameStep.h"

#include <any>
#include <functional>
#include <utility>

#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/EndRoundCommand.h"
#include "cardgame/navbar/NavBarPresenter.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/CoreGameAnalyticsEvents.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IQuestionPopup.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/common/ActionUtilities.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"

namespace {

// Empty types that only tell the world-scoped slots apart: two of those slots hold an
// engine::Event<>, and without different tags they would be one and the same event.
struct QuitRequestedTag {};
struct BoosterInfoTag {};
struct QuitLogTag {};

// The predicate keeps its own copy of the ref, which tests false once the popup's object is gone.
// A raw pointer would stay non-null after the destruction and the wait would not end.
std::function<bool()> QuitPopupClosed(engine::Ref<engine::GameObject> popup) {
    return [popup] { return !popup; };
}

}  // namespace

engine::Event<>& InitNavBarGameStep::QuitRequested() {
    return engine::WorldScoped<engine::Event<>, QuitRequestedTag>::GetOrCreate();
}

engine::Event<>& InitNavBarGameStep::OnBoosterInfoRequested() {
    return engine::WorldScoped<engine::Event<>, BoosterInfoTag>::GetOrCreate();
}

InitNavBarGameStep::QuitLogHook& InitNavBarGameStep::QuitMatchDataLog() {
    return engine::WorldScoped<QuitLogHook, QuitLogTag>::GetOrCreate();
}

// Either command may arrive before StartStep has built a bar; the handlers then find empty refs
// and leave it at that.
void InitNavBarGameStep::InitStep(IGameDataProvider* context) {
    _gameDataProvider = context;
    EndGameCommand::EndGameReceivedFromServer().Add(this, &InitNavBarGameStep::EndGameArrived);
    EndRoundCommand::EndRoundReceivedFromServer().Add(this,
                                                      &InitNavBarGameStep::EndRoundCommandArrived);
}

engine::Task<void> InitNavBarGameStep::StartStep(IGameDataProvider* /*context*/) {
    return Run(&InitNavBarGameStep::StartBody, this);
}

engine::Task<void> InitNavBarGameStep::StartBody() {
    DestroyNavBar();
    // A step that is started again must forget an earlier accept, or closing the next question
    // would leave the button disarmed.
    m_quitAccepted = false;
    engine::GameObject* bar =
        co_await TaskUtils::DoTask(InstantiateGameBar(), "InstantiateGameBar", TaskType::General);
    _navBarGo = engine::Ref<engine::GameObject>(bar);
    if (bar == nullptr) {
        QuarloLogger::Debug("_navBarGo is null");
        co_return;
    }
    ::NavBarPresenter* presenter = bar->GetComponentInChildren<::NavBarPresenter>();
    if (presenter == nullptr) {
        QuarloLogger::Error("The nav bar template has no NavBarPresenter");
        co_return;
    }
    _navBarPresenter = engine::Ref<::NavBarPresenter>(presenter);
    // The any holds an IGameDataProvider*, and any_cast matches the exact type, so an entry that
    // reads the context has to ask for that pointer type. The entries are set up before the resign
    // button can be answered.
    presenter->InitComponents(std::any(_gameDataProvider));
    ArmResignButton();
}

engine::Task<engine::GameObject*> InitNavBarGameStep::InstantiateGameBar() {
    std::shared_ptr<engine::Template> bar =
        co_await TaskUtils::DoTask(KeyedAssetsUtils::LoadKeyedAssetReference(_gameNavBar),
                                   "LoadKeyedAssetReference_gameNavBar", TaskType::LoadKeyedAsset);
    if (!bar) {
        QuarloLogger::Error("The nav bar template " + _gameNavBar.Key() + " came back empty");
        co_return nullptr;
    }
    // The canvas is looked up after the load, so the bar goes under the one that is current when
    // the instance is made.
    engine::Transform* canvas = CameraService::CurrentCanvasTransform(RenderModeType::Default);
    co_return bar->Instantiate(canvas);
}

engine::Task<void> InitNavBarGameStep::Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) {
    co_await TaskUtils::DoTask(GameStep::Reconnect(std::move(dto)), "Reconnect InitNavBarStep",
                               TaskType::Core);
}

void InitNavBarGameStep::OpenResignPopup() {
    engine::Forget(Run(&InitNavBarGameStep::OpenResignPopupBody, this),
                   "InitNavBarGameStep.OpenResignPopup");
}

engine::Task<void> InitNavBarGameStep::OpenResignPopupBody() {
    if (::NavBarPresenter* presenter = _navBarPresenter.Get())
        presenter->CloseNavBar();
    // A second press while the question is on its way does nothing.
    DisarmResignButton();
    // Each run remembers its own number. Say question 1 is declined and the player asks again
    // while its popup is still closing: the counter is now 2, so when run 1 wakes it sees 1 != 2
    // and leaves the second question's pointer, ref and button alone.
    const uint64_t asked = ++m_questionsAsked;
    IPopupGameAdapter* popups = IPopupGameAdapter::Host();
    engine::GameObject* popup = nullptr;
    if (popups != nullptr)
        popup = co_await TaskUtils::DoTask(
            popups->CreatePopup(QUIT_QUESTION_POPUP, QuarloPopupAddMode::AddToQueueEnd, true, true),
            "CreatePopup-QUIT_QUESTION_POPUP", TaskType::General);
    // Queued behind a popup that is still closing, the question is not active
    // yet; it must be found all the same, or its answer would reach nobody.
    IQuestionPopup* question =
        popup != nullptr
            ? popup->GetComponentInChildren<IQuestionPopup>(engine::IncludeInactive::Yes)
            : nullptr;
    if (question == nullptr) {
        // Left disarmed, the player could never resign in this match.
        QuarloLogger::Warn(popups == nullptr ? "Quit question not shown: no popup adapter"
                                             : "Quit question not shown");
        ArmResignButton();
        co_return;
    }
    // The pointer and the ref are set before the handlers are added, because QuitMatch ignores an
    // accept unless both the question and its live object are there.
    _basePopupView = question;
    m_quitPopupObject = engine::Ref<engine::GameObject>(popup);
    // Accept quits and loses the match: its button says so.
    question->UpdateView("Are you sure?", "Quitting will result in a loss.", "Quit", "Play on!");
    question->OnDeclinePressed().Add(this, &InitNavBarGameStep::OnQuitDeclined);
    question->OnAcceptPressed().Add(this, &InitNavBarGameStep::QuitMatch);

    // However the question goes (its close control, a flow that removes
    // every popup), the button must not stay disarmed unless the player quit.
    // Made outside the co_await: a lambda with a capture that owns
    // something, as a temporary of a co_await expression, is destroyed twice
    // by g++ 12.
    engine::Task<bool> closed = engine::WaitUntil(QuitPopupClosed(m_quitPopupObject));
    co_await TaskUtils::DoTask(std::move(closed), "WaitQuitQuestionClosed", TaskType::General,
                               false);
    // A newer question (asked after a decline, while this one was closing)
    // owns the button now.
    if (asked != m_questionsAsked)
        co_return;
    _basePopupView = nullptr;
    m_quitPopupObject = engine::Ref<engine::GameObject>();
    if (!m_quitAccepted)
        ArmResignButton();
}

void InitNavBarGameStep::OnQuitDeclined() {
    QO::C().Analytics().SendEvent(ResignCoreGameAnalyticsEvent().GetAnalyticsEvent(), false);
    ArmResignButton();
}

void InitNavBarGameStep::QuitMatch() {
    if (_basePopupView == nullptr || !m_quitPopupObject)
        return;
    // Set before anything else happens, so that the coroutine waiting for this popup to close
    // finds it and does not arm the button again.
    m_quitAccepted = true;
    // An unset std::function tests false, and calling it would throw std::bad_function_call, so
    // the test has to stay.
    if (const QuitLogHook& log = QuitMatchDataLog())
        log(_gameDataProvider);
    QuarloSocketServerCommandManager::Instance().ClearCommandsQueues();
    ActionUtilities::SafeInvoke(QuitRequested());
    ServiceProvider* provider = ServiceProvider::Instance();
    if (provider != nullptr && provider->SocketCommunicationService)
        provider->SocketCommunicationService->Send(
            SocketCommunicationService::GetMMEssageFromParameters(nullptr, "G7"));
    else
        QuarloLogger::Warn("Quit not sent: no socket service");
    // Reached on the warning path too, so the Game queue is released whether or not the message
    // could be sent.
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game, "QuitMatch");
}

void InitNavBarGameStep::EndRoundCommandArrived(std::shared_ptr<DTO> /*dto*/) {
    if (::NavBarPresenter* presenter = _navBarPresenter.Get())
        presenter->CloseNavBar();
}

void InitNavBarGameStep::EndGameArrived(std::shared_ptr<DTO> /*dto*/) {
    // UnsubscribeFromEvents removes this handler again when the step is disabled or destroyed, so
    // the removal must also be harmless for a handler that is no longer there.
    EndGameCommand::EndGameReceivedFromServer().Remove(this, &InitNavBarGameStep::EndGameArrived);
    DestroyNavBar();
}

void InitNavBarGameStep::OnStepDisabled() {
    // Unsubscribing goes first: DisarmResignButton reaches the event through _navBarPresenter,
    // which DestroyNavBar empties.
    UnsubscribeFromEvents();
    DestroyNavBar();
}

void InitNavBarGameStep::UnsubscribeFromEvents() {
    EndRoundCommand::EndRoundReceivedFromServer().Remove(
        this, &InitNavBarGameStep::EndRoundCommandArrived);
    EndGameCommand::EndGameReceivedFromServer().Remove(this, &InitNavBarGameStep::EndGameArrived);
    // The question is a raw pointer, so it may be followed only while the ref to its object still
    // holds.
    if (_basePopupView != nullptr && m_quitPopupObject) {
        _basePopupView->OnAcceptPressed().Remove(this, &InitNavBarGameStep::QuitMatch);
        _basePopupView->OnDeclinePressed().Remove(this, &InitNavBarGameStep::OnQuitDeclined);
    }
    DisarmResignButton();
}

void InitNavBarGameStep::Disabled() {
    OnStepDisabled();
    GameStep::Disabled();
}

void InitNavBarGameStep::Destroyed() {
    // The class-wide events would call a destroyed step.
    UnsubscribeFromEvents();
    GameStep::Destroyed();
}

void InitNavBarGameStep::ArmResignButton() {
    if (::NavBarPresenter* presenter = _navBarPresenter.Get())
        presenter->PlayerPressedResignedButton.Add(this, &InitNavBarGameStep::OpenResignPopup);
}

void InitNavBarGameStep::DisarmResignButton() {
    if (::NavBarPresenter* presenter = _navBarPresenter.Get())
        presenter->PlayerPressedResignedButton.Remove(this, &InitNavBarGameStep::OpenResignPopup);
}

void InitNavBarGameStep::DestroyNavBar() {
    if (engine::GameObject* bar = _navBarGo.Get())
        engine::Destroy(bar);
    // The refs are emptied here too, so the step counts as having no bar from this call on,
    // whenever the engine finishes the destruction.
    _navBarGo = engine::Ref<engine::GameObject>();
    _navBarPresenter = engine::Ref<::NavBarPresenter>();
}
