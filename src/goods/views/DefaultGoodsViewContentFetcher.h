#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "goods/views/IGoodsViewContentFetcher.h"
#include "goods/views/QuarloGoodsViewContentContainer.h"

class IContentContainerGameAdapter;

// Takes everything from the QuarloGoodsViewContentContainer that the
// content-container adapter gives. The container is asked for on the first
// request, one fetch at a time: requests made while a fetch is under way
// wait for it and use its result. Once delivered it is kept for the life
// of the world; when the adapter delivers none, nothing is kept, each
// request logs its own line and yields its fallback, and the next request
// asks again.
//
// The state is process-wide, shared by every instance (cleared when the
// world resets); the last constructed instance's adapter is the one asked.
// The adapter is not owned and must outlive its use. Main thread only.
class DefaultGoodsViewContentFetcher : public IGoodsViewContentFetcher {
public:
    explicit DefaultGoodsViewContentFetcher(
        IContentContainerGameAdapter* contentContainerGameAdapter);

    engine::Task<QuarloGoodsListEntryConfig> GetGoodsEntryConfig() override;
    engine::Task<std::shared_ptr<engine::Template>> GetGoodViewTemplate(const QuarloGood& good,
                                                                        GoodSize goodSize) override;
    engine::Task<std::shared_ptr<const engine::Sprite>> GetFakeGoodSprite(int32_t id) override;
    engine::Task<std::shared_ptr<const engine::Sprite>> GetGameItemSprite(int32_t id) override;
    engine::Task<std::shared_ptr<engine::Template>> GetGoodTooltipButton(
        GoodSize goodSize) override;

private:
    struct State {
        bool _fetchingGoodsViewContentContainer = false;
        std::vector<std::function<void()>> _onGoodsViewContentContainerFetch;
        IContentContainerGameAdapter* _contentContainerGameAdapter = nullptr;
        std::shared_ptr<const QuarloGoodsViewContentContainer> _goodsViewContentContainer;
    };
    static State& Shared();

    // The container, fetched first when not held; null when the adapter
    // delivered none.
    static engine::Task<std::shared_ptr<const QuarloGoodsViewContentContainer>> Container();
    static engine::Task<std::shared_ptr<engine::Template>> GoodViewTemplate(
        std::unique_ptr<QuarloGood> good, GoodSize goodSize);
    static engine::Task<std::shared_ptr<const engine::Sprite>> Sprite(int32_t id, bool fake);
};
