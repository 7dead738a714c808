/*
 * Forwards template, sprite and settings requests to one content fetcher and builds the quantity
 * texts, all over a single world-scoped state record. Initialize fills that record; a request then
 * copies the fetcher pointer out of it and lets Through keep that copy until the answer arrives.
 * Without a fetcher, requests are answered with null or default settings. Sprite requests pass
 * through CallBack as well, and the concurrent look-up gathers its answers in a map shared by its
 * coroutines.
 */
#include "goods/views/QuarloGoodsViewManager.h"

#include <chrono>
#include <utility>
#include <vector>

#include "engine/core/WorldScoped.h"
#include "engine/tasks/WhenAll.h"
#include "goods/QuarloGood.h"
#include "goods/views/DefaultGoodsViewContentFetcher.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"
#include "platform/logging/QuarloLogger.h"

const QuarloNumericFormatting QuarloGoodsViewManager::Formatting(false, 0, 999.9, 10000, 1, 5);

struct QuarloGoodsViewManager::State {
    std::string _stringBuilder;
    std::shared_ptr<IGoodsViewContentFetcher> _goodsViewContentFetcher;
    // Built together with the state by a lambda that is called on the spot, so trail views have a
    // configuration before Initialize has run, and a state created anew after a world reset starts
    // with these values again.
    std::shared_ptr<QuarloGoodViewConfig> DefaultSecondaryTrailConfig = [] {
        auto config = std::make_shared<QuarloGoodViewConfig>();
        config->SetShowIcon(true);
        config->SetHideText(false);
        config->SetPlayEnterAnimationOnShow(false);
        config->SetPlayIdleAnimation(false);
        config->SetGoodSize(GoodSize::Small);
        return config;
    }();
    IGoodsViewGameAdapter* GoodsViewGameAdapter = nullptr;
    ISoundsGameAdapter* SoundsGameAdapter = nullptr;
    IHapticsGameAdapter* HapticsAdapter = nullptr;
};

QuarloGoodsViewManager::State& QuarloGoodsViewManager::Shared() {
    return engine::WorldScoped<State>::GetOrCreate();
}

const std::shared_ptr<QuarloGoodViewConfig>& QuarloGoodsViewManager::DefaultSecondaryTrailConfig() {
    return Shared().DefaultSecondaryTrailConfig;
}
IGoodsViewGameAdapter* QuarloGoodsViewManager::GoodsViewGameAdapter() {
    return Shared().GoodsViewGameAdapter;
}
ISoundsGameAdapter* QuarloGoodsViewManager::SoundsGameAdapter() {
    return Shared().SoundsGameAdapter;
}
IHapticsGameAdapter* QuarloGoodsViewManager::HapticsAdapter() {
    return Shared().HapticsAdapter;
}

void QuarloGoodsViewManager::Initialize(
    IGoodsViewGameAdapter* goodsViewGameAdapter,
    IContentContainerGameAdapter* contentContainerGameAdapter,
    std::shared_ptr<IGoodsViewContentFetcher> goodsViewContentFetcher,
    std::shared_ptr<QuarloGoodViewConfig> defaultSecondaryTrailConfig,
    ISoundsGameAdapter* soundsGameAdapter, IHapticsGameAdapter* hapticsAdapter) {
    State& state = Shared();
    state.GoodsViewGameAdapter = goodsViewGameAdapter;
    state.SoundsGameAdapter = soundsGameAdapter;
    state.HapticsAdapter = hapticsAdapter;
    // The container adapter is used only when no fetcher is passed; with a fetcher of the caller's
    // own it is ignored.
    state._goodsViewContentFetcher =
        goodsViewContentFetcher
            ? std::move(goodsViewContentFetcher)
            : std::make_shared<DefaultGoodsViewContentFetcher>(contentContainerGameAdapter);
    // Passing null keeps the configuration already in place, either the built-in one or the one an
    // earlier call supplied, so the pointer is not overwritten with null.
    if (defaultSecondaryTrailConfig)
        state.DefaultSecondaryTrailConfig = std::move(defaultSecondaryTrailConfig);
}

namespace {

template <typename T>
engine::Task<T> Ready(T value) {
    co_return value;
}

// Holds the fetcher across the await, so a second Initialize cannot free it
// under a request.
template <typename T>
engine::Task<T> Through(std::shared_ptr<IGoodsViewContentFetcher> fetcher, engine::Task<T> task) {
    T result = co_await task;
    // Lets go of the fetcher as soon as the answer is in, rather than when the coroutine's frame
    // is destroyed.
    fetcher.reset();
    co_return result;
}

engine::Task<std::shared_ptr<const engine::Sprite>> CallBack(
    engine::Task<std::shared_ptr<const engine::Sprite>> request,
    QuarloGoodsViewManager::SpriteCallback callback) {
    // The callback runs before this task completes, and a null sprite is passed on too, so the
    // callback has to handle null. The check is needed because calling an empty std::function
    // throws.
    auto sprite = co_await request;
    if (callback)
        callback(sprite);
    co_return sprite;
}

}  // namespace

engine::Task<std::shared_ptr<engine::Template>> QuarloGoodsViewManager::GetGoodViewTemplate(
    const QuarloGood& good, GoodSize goodSize) {
    auto fetcher = Shared()._goodsViewContentFetcher;
    if (!fetcher)
        return Ready<std::shared_ptr<engine::Template>>(nullptr);
    // The request is made in its own statement before the pointer is moved. Inside one call the
    // order of the arguments is not fixed, so the move could empty fetcher before it is used to
    // make the request.
    auto request = fetcher->GetGoodViewTemplate(good, goodSize);
    return Through(std::move(fetcher), std::move(request));
}

engine::Task<QuarloGoodsListEntryConfig> QuarloGoodsViewManager::GetGoodsEntryConfig() {
    auto fetcher = Shared()._goodsViewContentFetcher;
    if (!fetcher)
        return Ready(QuarloGoodsListEntryConfig());
    auto request = fetcher->GetGoodsEntryConfig();
    return Through(std::move(fetcher), std::move(request));
}

engine::Task<std::shared_ptr<engine::Template>> QuarloGoodsViewManager::GetTooltipButtonTemplate(
    GoodSize goodSize) {
    auto fetcher = Shared()._goodsViewContentFetcher;
    if (!fetcher)
        return Ready<std::shared_ptr<engine::Template>>(nullptr);
    auto request = fetcher->GetGoodTooltipButton(goodSize);
    return Through(std::move(fetcher), std::move(request));
}

engine::Task<std::shared_ptr<const engine::Sprite>> QuarloGoodsViewManager::GetFakeGoodSprite(
    int32_t fakeGoodId, SpriteCallback callback) {
    auto fetcher = Shared()._goodsViewContentFetcher;
    // Passes a copy of the pointer instead of moving it, so both arguments can use fetcher in
    // either order.
    auto request = fetcher ? Through(fetcher, fetcher->GetFakeGoodSprite(fakeGoodId))
                           : Ready<std::shared_ptr<const engine::Sprite>>(nullptr);
    return CallBack(std::move(request), std::move(callback));
}

engine::Task<std::shared_ptr<const engine::Sprite>> QuarloGoodsViewManager::GetGameItemGoodSprite(
    int32_t gameItemId, SpriteCallback callback) {
    auto fetcher = Shared()._goodsViewContentFetcher;
    auto request = fetcher ? Through(fetcher, fetcher->GetGameItemSprite(gameItemId))
                           : Ready<std::shared_ptr<const engine::Sprite>>(nullptr);
    return CallBack(std::move(request), std::move(callback));
}

namespace {

// Stores the answer under the code even when it is null, so the finished map can tell a kind
// without a template from one that was not asked for.
engine::Task<void> StoreTemplate(
    std::shared_ptr<QuarloGoodsViewManager::GoodViewTemplates> templates, std::string code,
    engine::Task<std::shared_ptr<engine::Template>> request) {
    auto found = co_await request;
    (*templates)[code] = std::move(found);
}

// Owns the requests while they run. The map is moved out only after WhenAll, when no StoreTemplate
// has a write left to make.
engine::Task<QuarloGoodsViewManager::GoodViewTemplates> Collect(
    std::shared_ptr<QuarloGoodsViewManager::GoodViewTemplates> templates,
    std::vector<engine::Task<void>> requests) {
    co_await engine::WhenAll(requests);
    co_return std::move(*templates);
}

}  // namespace

engine::Task<QuarloGoodsViewManager::GoodViewTemplates>
QuarloGoodsViewManager::GetGoodViewTemplatesConcurrently(const QuarloGoodsList& goodslist,
                                                         GoodSize goodSize) {
    auto templates = std::make_shared<GoodViewTemplates>();
    std::vector<engine::Task<void>> requests;
    requests.reserve(goodslist.Goods.size());
    for (const auto& good : goodslist.Goods) {
        if (!good)
            continue;
        // Looks for stored answers, not for pending requests. With two goods of code "C", the
        // second sends no request if the first is already answered; otherwise both ask, and the
        // later answer replaces the earlier under the same key, leaving one entry.
        std::string code(good->TypeCode());
        // A kind already answered needs no second request.
        if (templates->count(code) != 0)
            continue;
        requests.push_back(
            StoreTemplate(templates, std::move(code), GetGoodViewTemplate(*good, goodSize)));
    }
    return Collect(std::move(templates), std::move(requests));
}

std::shared_ptr<engine::Template> QuarloGoodsViewManager::TemplateForGood(
    const GoodViewTemplates& templates, const QuarloGood& good) {
    const auto found = templates.find(std::string(good.TypeCode()));
    if (found == templates.end() || !found->second) {
        QuarloLogger::Warn("Could not get good view template for good " + std::to_string(good.ID) +
                           ". Skipping good.");
        return nullptr;
    }
    return found->second;
}

QuarloGoodsList QuarloGoodsViewManager::StripGoodsMatching(
    const QuarloGoodsList& list, const std::function<bool(const QuarloGood&)>& canShowGood) {
    QuarloGoodsList stripped;
    for (const auto& good : list.Goods) {
        // Null entries are dropped without a log line, as the predicate and the message both need
        // a good to work on.
        if (!good)
            continue;
        if (canShowGood(*good)) {
            stripped.Goods.push_back(good->DeepCopy());
        } else {
            QuarloLogger::DebugFormat(
                "Stripping good {0} from list because it is not configured to be shown in the "
                "goods view.",
                good->ToString());
        }
    }
    return stripped;
}

std::string QuarloGoodsViewManager::FormatGoodsView(int64_t number, bool showX) {
    // The text is built in the shared buffer, but returning through the reference copies it, so a
    // later call does not change a string already handed out.
    std::string& builder = Shared()._stringBuilder;
    builder.clear();
    if (showX)
        builder += "x";
    builder += QuarloNumericFormattingExtensions::FormatAbbreviation(number, Formatting);
    return builder;
}

std::string QuarloGoodsViewManager::FormatGoodsViewTimeLimited(int64_t number,
                                                               std::optional<int32_t> iconIndex) {
    std::string& builder = Shared()._stringBuilder;
    builder.clear();
    if (iconIndex) {
        builder += "<sprite=";
        builder += std::to_string(*iconIndex);
        builder += ">";
    }
    // For example, 90 with icon index 3 gives "<sprite=3>1h 30m", and without an index just "1h
    // 30m".
    builder += QuarloTimeSpanFormattingExtensions::FormatAbbreviated(
        engine::SaturatedDuration(std::chrono::minutes(number)));
    return builder;
}
