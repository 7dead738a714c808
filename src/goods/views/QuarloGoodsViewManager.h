#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"
#include "goods/views/GoodSize.h"
#include "goods/views/IGoodsViewContentFetcher.h"
#include "goods/views/QuarloGoodViewConfig.h"
#include "goods/views/QuarloGoodsListEntryConfig.h"
#include "platform/common/QuarloNumericFormatting.h"

class IContentContainerGameAdapter;
class IGoodsViewGameAdapter;
class IHapticsGameAdapter;
class ISoundsGameAdapter;

// The one entry point of the goods widgets: view templates, sprites and
// entry settings (through the content fetcher set by Initialize), the host
// adapters that views play pictures, sounds and haptics through, and the
// quantity texts.
//
// Formatting and stripping work from the start; the other requests need
// Initialize (the platform adapter calls it while starting). Adapters are
// not owned and must outlive their use; an absent one silences what it
// serves. The state is process-wide and cleared when the world resets.
// Main thread only.
class QuarloGoodsViewManager {
public:
    QuarloGoodsViewManager() = delete;

    using SpriteCallback = std::function<void(std::shared_ptr<const engine::Sprite>)>;
    using GoodViewTemplates = std::map<std::string, std::shared_ptr<engine::Template>>;

    // The number options of every quantity text built here: no separators,
    // abbreviation from 10,000, one decimal kept while the text is under 5
    // characters.
    static const QuarloNumericFormatting Formatting;

    // The configuration of trail views when the caller gives none: icon
    // and text shown, no entry, no idle, size Small. Shared, like any
    // configuration record.
    static const std::shared_ptr<QuarloGoodViewConfig>& DefaultSecondaryTrailConfig();
    static IGoodsViewGameAdapter* GoodsViewGameAdapter();
    static ISoundsGameAdapter* SoundsGameAdapter();
    static IHapticsGameAdapter* HapticsAdapter();

    // Stores the adapters (null ones as absent) and the fetcher, or a new
    // DefaultGoodsViewContentFetcher over contentContainerGameAdapter when
    // none is given; replaces the trail default only when one is given. A
    // second call replaces what the first stored.
    static void Initialize(
        IGoodsViewGameAdapter* goodsViewGameAdapter,
        IContentContainerGameAdapter* contentContainerGameAdapter,
        std::shared_ptr<IGoodsViewContentFetcher> goodsViewContentFetcher = nullptr,
        std::shared_ptr<QuarloGoodViewConfig> defaultSecondaryTrailConfig = nullptr,
        ISoundsGameAdapter* soundsGameAdapter = nullptr,
        IHapticsGameAdapter* hapticsAdapter = nullptr);

    // The fetcher's answers. Before Initialize: null, or default settings.
    static engine::Task<std::shared_ptr<engine::Template>> GetGoodViewTemplate(
        const QuarloGood& good, GoodSize goodSize = GoodSize::Medium);
    static engine::Task<QuarloGoodsListEntryConfig> GetGoodsEntryConfig();
    static engine::Task<std::shared_ptr<engine::Template>> GetTooltipButtonTemplate(
        GoodSize goodSize = GoodSize::Medium);
    // The sprite (or null), also handed to the callback when one is given.
    static engine::Task<std::shared_ptr<const engine::Sprite>> GetFakeGoodSprite(
        int32_t fakeGoodId, SpriteCallback callback = nullptr);
    static engine::Task<std::shared_ptr<const engine::Sprite>> GetGameItemGoodSprite(
        int32_t gameItemId, SpriteCallback callback = nullptr);

    // One entry per distinct type code of the list, its template or null.
    // Every request is started before any is awaited.
    static engine::Task<GoodViewTemplates> GetGoodViewTemplatesConcurrently(
        const QuarloGoodsList& goodslist, GoodSize goodSize = GoodSize::Medium);
    // The template that such a look-up found for good's kind, or null with
    // the Warn line "Could not get good view template for good <id>.
    // Skipping good.".
    static std::shared_ptr<engine::Template> TemplateForGood(const GoodViewTemplates& templates,
                                                             const QuarloGood& good);

    // A new list with copies of the goods that config.CanShowGood accepts,
    // in order and never merged; each dropped good gets a Debug line.
    template <typename Config>
    static QuarloGoodsList StripGoods(const QuarloGoodsList& list, const Config& config) {
        return StripGoodsMatching(
            list, [&config](const QuarloGood& good) { return config.CanShowGood(good); });
    }

    // "x" (when showX) and the number abbreviated with Formatting:
    // x0, 9999, x10K, x12.3K, 999K, 1.2M.
    static std::string FormatGoodsView(int64_t number, bool showX = true);
    // The number read as minutes, as a short duration ("1h 30m"), after
    // "<sprite=N>" when an icon index is given.
    static std::string FormatGoodsViewTimeLimited(int64_t number,
                                                  std::optional<int32_t> iconIndex = std::nullopt);

private:
    static QuarloGoodsList StripGoodsMatching(
        const QuarloGoodsList& list, const std::function<bool(const QuarloGood&)>& canShowGood);

    struct State;
    static State& Shared();
};
