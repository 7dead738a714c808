/*
 * Serves goods art out of one content container that is fetched on demand and shared by all
 * instances. Each public request awaits Container(), which returns the held container, joins a
 * running fetch or starts one, and then reads its answer from the result or yields its fallback.
 * The shared state belongs to the world, so it is looked up again after a wait instead of being
 * kept by reference.
 */
#include "goods/views/DefaultGoodsViewContentFetcher.h"

#include <utility>

#include "engine/core/WorldScoped.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "goods/QuarloGood.h"
#include "platform/contract/IContentContainerGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

DefaultGoodsViewContentFetcher::DefaultGoodsViewContentFetcher(
    IContentContainerGameAdapter* contentContainerGameAdapter) {
    // Replaces the adapter for every instance, but leaves a container already held and a fetch
    // under way as they are.
    Shared()._contentContainerGameAdapter = contentContainerGameAdapter;
}

DefaultGoodsViewContentFetcher::State& DefaultGoodsViewContentFetcher::Shared() {
    return engine::WorldScoped<State>::GetOrCreate();
}

engine::Task<std::shared_ptr<const QuarloGoodsViewContentContainer>>
DefaultGoodsViewContentFetcher::Container() {
    // This reference holds only up to the co_await below; a world reset during the wait destroys
    // the state behind it.
    State& state = Shared();
    if (state._goodsViewContentContainer)
        co_return state._goodsViewContentContainer;

    engine::TaskCompletionSource<void> fetched;
    if (state._fetchingGoodsViewContentContainer) {
        // The request queues its own completion, which the running fetch triggers when it ends.
        state._onGoodsViewContentContainerFetch.push_back([fetched] { fetched.TrySetResult(); });
    } else if (state._contentContainerGameAdapter == nullptr) {
        // With no adapter there is nothing to wait for: the await passes at once and the result is
        // null.
        fetched.TrySetResult();
    } else {
        // Set before the call because the adapter may call back at once. Set afterwards, it would
        // stay true with no fetch running, and later requests would queue for good.
        state._fetchingGoodsViewContentContainer = true;
        state._contentContainerGameAdapter->GetContentContainer<QuarloGoodsViewContentContainer>(
            [fetched](std::shared_ptr<const QuarloGoodsViewContentContainer> container) {
                // The world may have been reset while the host was looking.
                State* current = engine::WorldScoped<State>::Get();
                if (current != nullptr) {
                    // The result is stored and the flag cleared before anyone is woken, so a
                    // resumed request finds the container, or can start a new fetch if there is
                    // none.
                    current->_goodsViewContentContainer = std::move(container);
                    current->_fetchingGoodsViewContentContainer = false;
                    // The list is moved out first: an action may resume code that requests the
                    // container again and adds to the list, which would upset a loop over it.
                    auto waiting = std::move(current->_onGoodsViewContentContainerFetch);
                    current->_onGoodsViewContentContainerFetch.clear();
                    for (auto& action : waiting)
                        action();
                }
                fetched.TrySetResult();
            });
    }
    co_await fetched.Task();
    State* current = engine::WorldScoped<State>::Get();
    co_return current != nullptr ? current->_goodsViewContentContainer : nullptr;
}

engine::Task<QuarloGoodsListEntryConfig> DefaultGoodsViewContentFetcher::GetGoodsEntryConfig() {
    auto container = co_await Container();
    if (!container) {
        QuarloLogger::Error(
            "Failed to get goods view content container. Cannot provide goods entry config.");
        co_return QuarloGoodsListEntryConfig();
    }
    co_return container->GoodsEntryConfig();
}

engine::Task<std::shared_ptr<engine::Template>> DefaultGoodsViewContentFetcher::GetGoodViewTemplate(
    const QuarloGood& good, GoodSize goodSize) {
    // The caller's good may be gone by the time the container arrives.
    return GoodViewTemplate(good.DeepCopy(), goodSize);
}

// Takes the copy by value so that it lives in the coroutine frame, and the reference passed to
// GetGoodView holds until that call is done.
engine::Task<std::shared_ptr<engine::Template>> DefaultGoodsViewContentFetcher::GoodViewTemplate(
    std::unique_ptr<QuarloGood> good, GoodSize goodSize) {
    auto container = co_await Container();
    if (!container) {
        QuarloLogger::Error(
            "Failed to get goods view content container. Cannot provide good view template.");
        co_return nullptr;
    }
    co_return co_await container->GetGoodView(*good, goodSize);
}

// A missing container and an unknown id both give null, with no log line here.
engine::Task<std::shared_ptr<const engine::Sprite>> DefaultGoodsViewContentFetcher::Sprite(
    int32_t id, bool fake) {
    auto container = co_await Container();
    if (!container)
        co_return nullptr;
    const auto& map = fake ? container->FakeGoodSpriteMap() : container->GameItemGoodSpriteMap();
    const auto found = map.find(id);
    co_return found != map.end() ? found->second : nullptr;
}

engine::Task<std::shared_ptr<const engine::Sprite>>
DefaultGoodsViewContentFetcher::GetFakeGoodSprite(int32_t id) {
    return Sprite(id, true);
}

engine::Task<std::shared_ptr<const engine::Sprite>>
DefaultGoodsViewContentFetcher::GetGameItemSprite(int32_t id) {
    return Sprite(id, false);
}

engine::Task<std::shared_ptr<engine::Template>>
DefaultGoodsViewContentFetcher::GetGoodTooltipButton(GoodSize goodSize) {
    auto container = co_await Container();
    if (!container) {
        QuarloLogger::Error(
            "Failed to get goods view content container. Cannot provide tooltip button "
            "template.");
        co_return nullptr;
    }
    co_return co_await container->GetTooltipButtonTemplate(goodSize);
}
