/*
 * Loads the table's background ahead of time and hands it to the view director when the table is
 * built. InitStep stores the data provider and launches the download unawaited; the start and the
 * reconnect both end in InitTable with whatever backgroundSprite holds by then. The start does not
 * wait for the image, so the sprite is null if the download is still running or there was no tier
 * image.
 */
#include "cardgame/steps/LoadTableGameStep.h"

#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/assets/Sprite.h"
#include "engine/tasks/Forget.h"
#include "platform/contract/IIMSGameAdapter.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/remote/QuarloRemoteAssetManager.h"

LoadTableGameStep::TierImagesHook& LoadTableGameStep::TierImages() {
    // Built on first use, so the hook can be set even during another module's static
    // initialisation.
    static TierImagesHook hook;
    return hook;
}

void LoadTableGameStep::SetTierImagesHook(TierImagesHook hook) {
    TierImages() = std::move(hook);
}

IViewDirector* LoadTableGameStep::_viewDirector() const {
    return _gameDataProvider != nullptr ? _gameDataProvider->ViewDirector() : nullptr;
}

void LoadTableGameStep::InitStep(IGameDataProvider* context) {
    _gameDataProvider = context;
    engine::Forget(LoadBackgroundAsset(), "LoadTableGameStep.LoadBackgroundAsset");
}

engine::Task<void> LoadTableGameStep::LoadBackgroundAsset() {
    return Run(&LoadTableGameStep::LoadBackgroundBody, this);
}

engine::Task<void> LoadTableGameStep::LoadBackgroundBody() {
    const TierImagesHook& hook = TierImages();
    if (!hook)
        co_return;
    // Held by value in the coroutine's frame: path below refers into this vector and must stay
    // valid while the download is awaited.
    const std::vector<std::string> paths = hook();
    if (paths.empty())
        co_return;
    // One path a gives a; three paths a, b, c give b.
    const std::string& path = paths.size() == 1 ? paths[0] : paths[1];
    backgroundSprite = co_await QO::C().RemoteAssetManager().LoadSprite(path);
}

engine::Task<void> LoadTableGameStep::StartStep(IGameDataProvider* /*context*/) {
    return Run(&LoadTableGameStep::StartBody, this);
}

engine::Task<void> LoadTableGameStep::StartBody() {
    // Returning here completes the step at once, so the director goes on to the next one. The
    // provider is tested before its GameData is read.
    if (IsReconnecting() || _gameDataProvider == nullptr || !_gameDataProvider->GameData())
        co_return;
    if (IIMSGameAdapter* ims = IIMSGameAdapter::Host())
        ims->TriggerIMSEvent(MATCH_START_IMS_EVENT, false);
    else
        DebugLogUtils::Log("No in-app-message host: event 13 not triggered", LoggingLevel::Warn);
    IViewDirector* director = _viewDirector();
    if (director == nullptr)
        co_return;
    // As a General task this wait is not dropped with the Core kind, under which the director
    // awaits the step itself.
    co_await TaskUtils::DoTask(
        director->InitTable(_gameDataProvider->GameData()->GameId, backgroundSprite),
        "_viewDirector.InitTable", TaskType::General);
}

engine::Task<void> LoadTableGameStep::Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) {
    return Run(&LoadTableGameStep::ReconnectBody, this, std::move(dto));
}

engine::Task<void> LoadTableGameStep::ReconnectBody(std::shared_ptr<ReconnectCommandDTO> dto) {
    // The image may be missing because its download failed, so it is asked for again. Without a
    // hook the load returns at once and the table is built with a null sprite.
    if (!backgroundSprite)
        co_await LoadBackgroundAsset();
    IViewDirector* director = _viewDirector();
    if (director == nullptr || !dto)
        co_return;
    // The id comes from the answer, so unlike the start this path does not need GameData to be
    // set.
    co_await TaskUtils::DoTask(director->InitTable(dto->GameId, backgroundSprite),
                               "_viewDirector.InitTable", TaskType::General);
}

void LoadTableGameStep::DestroyImmediate(const std::any& /*context*/) {
    // Null before InitStep too, so tearing down a step that was never initialised does nothing.
    if (IViewDirector* director = _viewDirector())
        director->DestroyTable();
}
