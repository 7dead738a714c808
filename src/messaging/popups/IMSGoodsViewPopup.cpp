/*
 * Picks the panel of a message popup that matches the goods on offer and fills it. There are two
 * paths. For a list of offers, GetPanelType classifies the offer at an index,
 * GetCorrectTransformPanel finds a panel the content has, and HandleGridAndAlignment fills its
 * grid from dynamicContentPOs. For a single offer, HandlePanels makes the choice itself from
 * m_dynamicContentPO, remembers the panel in m_selectedPanel and passes it to HandleCoins. The
 * offers must be stored before these calls, or there are no goods to choose by.
 */
#include "messaging/popups/IMSGoodsViewPopup.h"

#include <span>

#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodAvatarItem.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodCoinsExtensions.h"
#include "goods/kinds/GoodVoucher.h"
#include "goods/views/QuarloGoodsListView.h"
#include "messaging/IMSUtilities.h"
#include "messaging/QuarloIMSController.h"
#include "platform/common/FormatUtilsExtension.h"
#include "platform/contract/IGoodsGameAdapter.h"

namespace {

// The order of each list is the order of preference, as the caller takes the first name the
// content has. A value outside the enum falls out of the switch and gives an empty span, hence no
// panel.
std::span<const std::string_view> CandidatesOf(PanelType type) {
    switch (type) {
        case PanelType::Coins:
            return PanelTypes::COINS_CANDIDATES;
        case PanelType::Coins_Goods_Large:
            return PanelTypes::COINS_GOODS_LARGE_CANDIDATES;
        case PanelType::Coins_Goods_Small:
            return PanelTypes::COINS_GOODS_SMALL_CANDIDATES;
        case PanelType::Goods_Large:
            return PanelTypes::GOODS_LARGE_CANDIDATES;
        case PanelType::Goods_Small:
            return PanelTypes::GOODS_SMALL_CANDIDATES;
    }
    return {};
}

// Looks one level down only, so a node of the same name nested inside a panel is not taken for the
// panel.
engine::Transform* DirectChild(engine::Transform* parent, std::string_view name) {
    if (parent == nullptr)
        return nullptr;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child->GameObject().Name() == name)
            return child;
    }
    return nullptr;
}

}  // namespace

// An index outside the list is not an error: it is classified like an offer without goods.
PanelType IMSGoodsViewPopup::GetPanelType(int32_t index, bool shouldBeSmall) const {
    if (index < 0 || static_cast<size_t>(index) >= dynamicContentPOs.size())
        return GetPurchasedItemType(QuarloGoodsList(), shouldBeSmall);
    return GetPurchasedItemType(dynamicContentPOs[index].Goods, shouldBeSmall);
}

bool IMSGoodsViewPopup::IsValidGridSizeDummyName(std::string_view name) const {
    if (name.size() < 3)
        return false;
    // find gives the first hit: in "GV2X2_Dummy" the "X" is at 3 and the "_" at 5, so it passes,
    // while "X2_Dummy" fails with its "X" at 0.
    const size_t underscore = name.find('_');
    const size_t x = name.find('X');
    return underscore != std::string_view::npos && underscore >= 2 && x != std::string_view::npos &&
           x >= 2;
}

engine::Transform* IMSGoodsViewPopup::GetCorrectTransformPanel(PanelType type,
                                                               engine::Transform* item) const {
    engine::Transform* panels = IMSUtilities::FindDeepChild(item, "Panels");
    if (panels == nullptr)
        return nullptr;
    // The panel returned below is still hidden, so the caller has to activate it.
    for (int i = 0; i < panels->ChildCount(); ++i)
        panels->GetChild(i)->GameObject().SetActive(false);
    for (std::string_view name : CandidatesOf(type)) {
        if (engine::Transform* found = DirectChild(panels, name))
            return found;
    }
    return nullptr;
}

void IMSGoodsViewPopup::HandleGridAndAlignment(int32_t i, PanelType type,
                                               engine::Transform* panel) {
    if (type == PanelType::Coins || panel == nullptr || i < 0 ||
        static_cast<size_t>(i) >= dynamicContentPOs.size())
        return;
    const QuarloGoodsList& goods = dynamicContentPOs[i].Goods;
    if (goods.Goods.empty())
        return;
    if (auto* view = panel->GameObject().GetComponentInChildren<QuarloGoodsListView>()) {
        // The list is copied: the task outlives this call.
        auto list = std::make_shared<QuarloGoodsList>(goods);
        // The lambda captures nothing and takes its data as parameters, because a coroutine copies
        // parameters into its own frame, while captures would die with the temporary lambda at the
        // end of this statement. The Ref is tested in case the view is gone by then.
        engine::Forget(
            [](engine::Ref<QuarloGoodsListView> target,
               std::shared_ptr<QuarloGoodsList> shown) -> engine::Task<void> {
                if (target)
                    co_await target->Initialize(shown.get(), nullptr);
            }(engine::Ref<QuarloGoodsListView>(view), list),
            "IMSGoodsViewPopup.GoodsListView");
        return;
    }
    engine::Transform* placeholder = IMSUtilities::FindDeepChild(panel, "GV_Placeholder");
    if (placeholder == nullptr)
        return;
    // Collected first and destroyed after the walk, so that child indices cannot shift under the
    // loop. Size markers are only hidden and stay in the placeholder.
    std::vector<engine::GameObject*> extra;
    for (int c = 0; c < placeholder->ChildCount(); ++c) {
        engine::GameObject& child = placeholder->GetChild(c)->GameObject();
        if (IsValidGridSizeDummyName(child.Name()))
            child.SetActive(false);
        else
            extra.push_back(&child);
    }
    for (engine::GameObject* child : extra)
        engine::Destroy(child);
    QuarloIMSController* ims = QuarloIMSController::Instance();
    if (ims != nullptr && ims->GoodsGameAdapter() != nullptr)
        ims->GoodsGameAdapter()->PopulateGoods(goods, placeholder, nullptr, "IMS");
}

void IMSGoodsViewPopup::HandlePanels(engine::Transform* parent) {
    if (parent == nullptr || !m_dynamicContentPO)
        return;
    for (int i = 0; i < parent->ChildCount(); ++i)
        parent->GetChild(i)->GameObject().SetActive(false);
    const QuarloGoodsList& goods = m_dynamicContentPO->Goods;
    const bool coins = !goods.GetGoodsOfType<GoodCoins>().empty();
    const bool voucher = !goods.GetGoodsOfType<GoodVoucher>().empty();
    const bool item = !goods.GetGoodsOfType<GoodAvatarItem>().empty();
    auto pick = [parent](std::initializer_list<std::string_view> names) -> engine::Transform* {
        for (std::string_view name : names)
            if (engine::Transform* found = DirectChild(parent, name))
                return found;
        return nullptr;
    };
    engine::Transform* panel = nullptr;
    // The fullest combination is tested first, or coins alone would match an offer that also has a
    // voucher. There is no fallback to a smaller combination: coins and item without a
    // "Coins_Item" panel leave every panel hidden.
    if (coins && voucher && item)
        panel = pick({"Coins_Voucher_Item"});
    else if (coins && item)
        panel = pick({"Coins_Item"});
    else if (coins && voucher)
        panel = pick({"Coins_Voucher"});
    else if (voucher && item)
        panel = pick({"Voucher_Item"});
    else if (coins)
        panel = pick({"CoinsPanel", "Coins"});
    else if (voucher)
        panel = pick({"VoucherPanel", "Voucher"});
    else if (item)
        panel = pick({"ItemPanel", "Item"});
    // Stored even when null, so no earlier selection survives.
    m_selectedPanel = engine::Ref<engine::Transform>(panel);
    if (panel == nullptr)
        return;
    panel->GameObject().SetActive(true);
    HandleCoins(panel);
}

void IMSGoodsViewPopup::HandleCoins(engine::Transform* panel) {
    if (panel == nullptr || !m_dynamicContentPO)
        return;
    const int64_t coins = GoodCoinsExtensions::GetGoodsCoinsValue(m_dynamicContentPO->Goods);
    if (coins <= 0)
        return;
    IMSUtilities::SetTextForTransform(IMSUtilities::FindDeepChild(panel, "CoinsAmount"),
                                      "<sprite=1> " + FormatUtilsExtension::FormatBalance(coins));
}

void IMSGoodsViewPopup::LoadCorrectMgapIndicator(engine::Transform* marker) {
    if (marker == nullptr)
        return;
    auto place = [marker](const char* name, const std::shared_ptr<engine::Template>& indicator) {
        engine::Transform* holder = IMSUtilities::FindDeepChild(marker, name);
        // Only a holder that is active right now gets its indicator, so the panels must be
        // switched before this call.
        if (holder == nullptr || !holder->GameObject().ActiveInHierarchy())
            return;
        // Hidden before the indicator is added: in an empty holder the new indicator would itself
        // be child 0.
        if (holder->ChildCount() > 0)
            holder->GetChild(0)->GameObject().SetActive(false);
        if (indicator)
            indicator->Instantiate(holder);
    };
    place("MGWheelPlaceholder", rouletteMGAPIndicator);
    place("MGLotteryPlaceholder", lotteryMGAPIndicator);
}
