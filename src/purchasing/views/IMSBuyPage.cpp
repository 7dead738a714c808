/*
 * Shows the shop page for the current cashier and sells its packages. A cashier arrives by the
 * controller's update event, by Start or by a direct UpdateModel call, is copied, and decides
 * whether a page is downloaded, instantiated from a given template or merely refilled. Download
 * and Place are tasks that wait, and they share the counter m_placement, so a task whose number is
 * outdated stops without touching the page. All paths end in InjectLogic, which copies the
 * packages and fills the slots, and a tap on a slot comes back through OnItemClicked by package
 * index.
 */
#include "purchasing/views/IMSBuyPage.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/Destroy.h"
#include "engine/net/OfflineMode.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goods/kinds/GoodCoinsExtensions.h"
#include "messaging/IMSUtilities.h"
#include "messaging/QuarloIMSController.h"
#include "platform/common/FormatUtilsExtension.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/logging/CompositeFormat.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/remote/QuarloRemoteAssetManager.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "platform/widgets/ButtonsOverView.h"
#include "purchasing/QuarloPurchasingController.h"

namespace {

IGeneralGameAdapter* General() {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    return ims == nullptr ? nullptr : ims->GeneralGameAdapter();
}

// Accepts a null parent and then returns null, as Show accepts a null node. Lookups can therefore
// be chained, and optional parts of a template need no check of their own.
engine::Transform* Find(const engine::Transform* parent, std::string_view name) {
    return parent == nullptr ? nullptr : IMSUtilities::FindDeepChild(parent, name);
}

engine::Transform* FindEither(const engine::Transform* parent, std::string_view first,
                              std::string_view second) {
    engine::Transform* found = Find(parent, first);
    return found != nullptr ? found : Find(parent, second);
}

void Show(engine::Transform* node, bool shown) {
    if (node != nullptr)
        node->GameObject().SetActive(shown);
}

// Surrounding whitespace is ignored and the rest is compared as text: " 0 " counts as zero, "0.00"
// does not. A missing value counts as blank, so callers may dereference the optional once this has
// returned false.
bool IsBlankOrZero(const std::optional<std::string>& text) {
    if (!text)
        return true;
    const size_t first = text->find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return true;
    return text->substr(first, text->find_last_not_of(" \t\r\n") - first + 1) == "0";
}

// The coins of a package: its coins good's quantity, 0 without one.
int64_t CoinsOf(const CashierItem& item) {
    return GoodCoinsExtensions::GetGoodsCoinsValue(item.GoodsList);
}

}  // namespace

IMSBuyPage::IMSBuyPage() = default;
IMSBuyPage::~IMSBuyPage() = default;

std::optional<PanelType> IMSBuyPage::PanelTypeOfName(const std::string& name) {
    return PanelTypes::OfName(name);
}

// Created on first use with the CDN base path known at that moment. The manager is kept
// afterwards, while Download reads the base path anew and passes it with each load.
QuarloRemoteAssetManager& IMSBuyPage::remoteAssetManager() {
    if (!_remoteAssetManager) {
        IGeneralGameAdapter* general = General();
        _remoteAssetManager = std::make_unique<QuarloRemoteAssetManager>(
            general == nullptr ? std::nullopt : general->GetCdnBasePath());
    }
    return *_remoteAssetManager;
}

// The scoped subscription lives in m_modelUpdated, and Disabled ends it by resetting that member.
// Updates fired while the page is disabled do not reach it. The shown event is reported on each
// enabling, not once per page.
void IMSBuyPage::Enabled() {
    if (QuarloPurchasingController* controller = QuarloPurchasingController::Instance())
        m_modelUpdated = controller->OnModelUpdated.AddScoped(
            [this](const ::Cashier* updated) { OnPurchasingModelUpdate(updated); });
    if (IGeneralGameAdapter* general = General())
        general->ReportEvent(SHOWN_EVENT, engine::Json::object(), std::nullopt);
}

void IMSBuyPage::Disabled() {
    m_modelUpdated.Reset();
}

// The update event only tells of later changes, so the cashier that the controller already holds
// is fetched here. This is skipped once UpdateModel has run, even if it ran with a null cashier.
void IMSBuyPage::Start() {
    QuarloPurchasingController* controller = QuarloPurchasingController::Instance();
    if (!initialized && controller != nullptr)
        OnPurchasingModelUpdate(controller->Cashier());
}

void IMSBuyPage::OnPurchasingModelUpdate(const ::Cashier* newCashier) {
    UpdateModel(newCashier, nullptr, nullptr, nullptr);
}

// Takes a copy of the cashier, so the caller's object need not outlive the call. A custom bundle
// path takes precedence over customDefaultTemplate; with neither, the page already in place is
// refilled. A null cashier also counts as initialization.
void IMSBuyPage::UpdateModel(const ::Cashier* newCashier,
                             std::shared_ptr<engine::Template> customDefaultTemplate,
                             Action onShopItemClick, Action onInstantiate) {
    initialized = true;
    if (newCashier == nullptr) {
        // With the cashier gone, InjectLogic returns at once and a tap buys nothing, though slots
        // filled earlier stay as they are.
        cashier.reset();
        // Offline no in-app messages come, and with them no cashier.
        if (engine::OfflineMode::NotOffered("the shop"))
            return;
        QuarloLogger::Warn(
            "IMS data updated but did not contain a valid cashier - cannot show an IMS buy page.");
        return;
    }
    cashier = *newCashier;
    const std::string path = cashier->CustomBundlePath.value_or("");
    if (path.empty()) {
        if (customDefaultTemplate)
            InstantiateDynamicContent(std::move(customDefaultTemplate), nullptr,
                                      std::move(onInstantiate));
        else
            InjectLogic(nullptr, nullptr);
        return;
    }
    // lastCustomBundlePath holds the last bundle that loaded successfully. The same path again
    // means that only the contents changed, so the page is refilled without a download or a new
    // instance.
    if (path != lastCustomBundlePath)
        engine::Forget(
            GetDynamicContentFromRemote(std::move(onShopItemClick), std::move(onInstantiate)),
            "IMSBuyPage download");
    else
        InjectLogic(nullptr, nullptr);
}

// The path is handed over by value because the cashier may be replaced or reset while the download
// waits. Raising m_placement makes every download or placement started earlier outdated.
engine::Task<void> IMSBuyPage::GetDynamicContentFromRemote(Action onShopItemClick,
                                                           Action onInstantiate) {
    return Run(&IMSBuyPage::Download, this, cashier ? cashier->CustomBundlePath.value_or("") : "",
               ++m_placement, std::move(onShopItemClick), std::move(onInstantiate));
}

engine::Task<void> IMSBuyPage::Download(std::string path, uint64_t placement,
                                        Action onShopItemClick, Action onInstantiate) {
    IGeneralGameAdapter* general = General();
    std::optional<std::string> host = general == nullptr ? std::nullopt : general->GetCdnBasePath();
    auto [loaded, error] =
        co_await remoteAssetManager().LoadTemplateFromAssetBundle(path, 0, false, {}, host);
    // A newer cashier asked for another page meanwhile: it places its own.
    if (placement != m_placement)
        co_return;
    // A failed load keeps the page that is in place and fills it for the new cashier.
    // lastCustomBundlePath is left alone, so the next update with this path tries the download
    // again.
    if (!loaded) {
        QuarloLogger::Error("Failed getting bundle for IMS buy page - stopping initialization.");
        InjectLogic(nullptr, nullptr);
        co_return;
    }
    lastCustomBundlePath = path;
    InstantiateDynamicContent(std::move(loaded), std::move(onShopItemClick),
                              std::move(onInstantiate));
}

// Takes a number of its own. If a download ran as 4, its placement runs as 5; should another
// update start 6 during the wait in Place, number 5 stops there and only the newer page is built.
void IMSBuyPage::InstantiateDynamicContent(std::shared_ptr<engine::Template> pageTemplate,
                                           Action onShopItemClick, Action onInstantiate) {
    engine::Forget(Run(&IMSBuyPage::Place, this, std::move(pageTemplate), ++m_placement,
                       std::move(onShopItemClick), std::move(onInstantiate)),
                   "IMSBuyPage placement");
}

engine::Task<void> IMSBuyPage::Place(std::shared_ptr<engine::Template> pageTemplate,
                                     uint64_t placement, Action onShopItemClick,
                                     Action onInstantiate) {
    // The old page goes before the wait, so content is empty for the frames in between.
    if (content)
        content->DestroyChildren();
    co_await engine::DelayFrames(2);
    // Checked after the wait, because a newer placement may have started or content may have been
    // destroyed during those two frames.
    if (placement != m_placement || !content || !pageTemplate)
        co_return;
    // The keys are labels of the page just removed. A new label could get the same address and
    // would then be given the old label's format.
    m_bonusFormats.clear();
    instantiatedBP = pageTemplate->Instantiate(content.Get());
    Rescale();
    // The callback finds the page instantiated and scaled, but its slots are not filled yet.
    if (onInstantiate)
        onInstantiate();
    InjectLogic(nullptr, std::move(onShopItemClick));
}

void IMSBuyPage::Rescale() {
    engine::GameObject* page = instantiatedBP.Get();
    if (page == nullptr)
        return;
    float factor = 1;
    if (engine::Transform* scaleFactor = Find(&page->Transform(), "ScaleFactor");
        scaleFactor != nullptr && scaleFactor->LocalScale().x != 0)
        factor = 1.0f / scaleFactor->LocalScale().x;
    page->Transform().SetLocalScale({factor, factor, 1});
    page->Transform().SetLocalPosition({0, 0, 0});
}

// Falls back to content when no instantiated page is alive, so slots that sit directly under
// content can be filled as well.
engine::Transform* IMSBuyPage::PageRoot() const {
    if (engine::GameObject* page = instantiatedBP.Get())
        return &page->Transform();
    return content.Get();
}

// Can run repeatedly on the same page, since a refill uses it too. Without a cashier or an
// "ItemsHolder", or with version 1, it returns early, and then neither the impression is tracked
// nor onComplete called.
void IMSBuyPage::InjectLogic(Action onComplete, Action onShopItemClick) {
    if (!cashier)
        return;
    cashierPackages = cashier->CashierPackages;
    engine::Transform* root = PageRoot();
    container = Find(root, "ItemsHolder");
    if (!container)
        return;
    IMSUtilities::SetTextForTransform(Find(root, "LevelGroupText"), "LEVELS " + GetLevelText());
    // The version is the name of the first child under "Version". from_chars has to consume the
    // entire name: "2" and "2.5" are read, while "2a" gives a warning and leaves version at its
    // previous value.
    if (engine::Transform* versionObject = Find(root, "Version");
        versionObject != nullptr && versionObject->ChildCount() > 0) {
        const std::string name = versionObject->GetChild(0)->GameObject().Name();
        double read = 0;
        const auto [end, fault] = std::from_chars(name.data(), name.data() + name.size(), read);
        if (fault == std::errc() && end == name.data() + name.size())
            version = static_cast<float>(read);
        else
            QuarloLogger::Warn("The buy page's version \"" + name + "\" is not a number.");
    }
    if (version == 1) {
        QuarloLogger::Error(V1_REFUSED);
        return;
    }
    Version2(std::move(onShopItemClick));
    // Tracked after the slots are filled, on each successful run, so a refill for an updated
    // cashier counts as an impression too.
    if (QuarloPurchasingController* controller = QuarloPurchasingController::Instance())
        controller->FireImpressionTracking(*cashier);
    if (onComplete)
        onComplete();
}

// The child count of the holder limits the slots, but each slot is found by its name, counted from
// 1. With 6 children and 4 packages, "CashierItem1" to "CashierItem4" are filled and 5 and 6
// hidden. A missing name is skipped without shifting later packages, and packages beyond the last
// slot are not shown.
void IMSBuyPage::Version2(Action onShopItemClick) {
    engine::Transform* root = PageRoot();
    const int32_t slots = container ? container->ChildCount() : 0;
    for (int32_t i = 0; i < slots; ++i) {
        engine::Transform* slot = Find(root, "CashierItem" + std::to_string(i + 1));
        if (slot == nullptr)
            continue;
        if (cashierPackages.size() <= static_cast<size_t>(i)) {
            Show(slot, false);
            continue;
        }
        FillSlot(slot, i, onShopItemClick);
    }
}

void IMSBuyPage::FillSlot(engine::Transform* slot, int32_t i, const Action& onShopItemClick) {
    const CashierItem& item = cashierPackages[static_cast<size_t>(i)];
    // The count includes the coins good. A small grid of 4 takes 4 goods, while 5 need the large
    // panel; a grid size of 0 sends any package with goods to the large one.
    const bool shouldBeSmall =
        GetSmallItemsGridSize(slot) >= static_cast<int32_t>(item.GoodsList.Goods.size());
    engine::Transform* panel = GetCorrectTransformPanel(GetPanelType(i, shouldBeSmall), slot);
    if (panel == nullptr)
        return;
    // The type is read back from the panel found, because a fallback candidate may have another
    // name than the type asked for. The steps below follow the panel that is really there.
    const std::optional<PanelType> type = PanelTypeOfName(panel->GameObject().Name());
    // GetCorrectTransformPanel has already hidden the panels, so returning before Show leaves the
    // slot without a visible one.
    if (!type) {
        QuarloLogger::Warn("The buy page's panel \"" + panel->GameObject().Name() +
                           "\" is no panel type; its slot stays hidden.");
        return;
    }
    Show(panel, true);
    Show(Find(panel, "MGAPIndicator"), false);
    QuarloPurchasingController* controller = QuarloPurchasingController::Instance();
    if (controller != nullptr)
        IMSUtilities::SetTextForTransform(
            FindEither(panel, "CostText", "PriceText"),
            controller->GetLocalizedPrice(item.Price.value_or(""), item.Id.value_or("")));
    if (*type == PanelType::Coins || *type == PanelType::Coins_Goods_Large ||
        *type == PanelType::Coins_Goods_Small)
        IMSUtilities::SetTextForTransform(FindEither(panel, "CoinsAmount", "CoinsText"),
                                          "<sprite=0>" + FormatBalance(CoinsOf(item)));
    FillBonus(panel, item);
    if (engine::Transform* crossCost = Find(panel, "CrossCostContainer"))
        HandleCrossCost(item, crossCost, Find(panel, "DiscountContainer"));
    else
        Show(Find(panel, "DiscountContainer"), false);
    FillWas(panel, item);
    if (*type != PanelType::Coins && !item.GoodsList.Goods.empty())
        HandleGoods(panel, i);
    for (engine::Transform* node : IMSUtilities::FindDeepChildren(slot, "Button")) {
        auto* button = node->GameObject().GetComponent<engine::Button>();
        if (button == nullptr)
            continue;
        node->GameObject().GetOrAddComponent<ButtonsOverView>();
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        // The buttons survive a refill, so the previous listener has to go first. Otherwise a page
        // filled three times would call OnItemClicked three times for one tap.
        protection.RemoveAllOtherListeners();
        const size_t index = static_cast<size_t>(i);
        // The listener keeps an index and a reference instead of the package or a raw pointer. A
        // tap thus uses the package list current at that time, and does nothing once the page is
        // gone.
        protection.AddButtonClickedAction(
            [self = engine::Ref<IMSBuyPage>(this), index, onShopItemClick] {
                if (IMSBuyPage* page = self.Get())
                    page->OnItemClicked(index, onShopItemClick);
            });
    }
}

// Shows the bonus only for a positive PercentageMore and a panel with a text label. A format that
// cannot be filled gives a warning and leaves the label's text unchanged, but the container is
// still shown.
void IMSBuyPage::FillBonus(engine::Transform* panel, const CashierItem& item) {
    engine::Transform* bonus = Find(panel, "BonusContainer");
    if (bonus == nullptr)
        return;
    engine::Transform* bonusText = Find(panel, "BonusText");
    engine::Text* text =
        bonusText == nullptr ? nullptr : bonusText->GameObject().GetComponent<engine::Text>();
    if (item.PercentageMore <= 0 || text == nullptr) {
        Show(bonus, false);
        return;
    }
    // Writing the label overwrites its placeholder, so the first text seen is kept as the format,
    // and try_emplace never replaces it. A label "{0}% MORE" becomes "50% MORE" and, on a refill
    // with 75, "75% MORE".
    const std::string& format = m_bonusFormats.try_emplace(text, text->GetText()).first->second;
    const std::array<std::string, 1> args{FormatBalance(item.PercentageMore)};
    if (std::optional<std::string> filled = CompositeFormat::Format(format, args))
        text->SetText(*filled);
    else
        QuarloLogger::Warn("The buy page's bonus format \"" + format + "\" cannot be filled.");
    Show(bonus, true);
}

// Works back from the present coins to the amount before the bonus. A Bonus of 25 gives a factor
// of 1.25, so 12,500 coins read "WAS 10,000". Halves go to the even number: 5 coins with a Bonus
// of 100 give 2.5, written as 2. Panels lacking either node are left alone.
void IMSBuyPage::FillWas(engine::Transform* panel, const CashierItem& item) {
    engine::Transform* wasText = Find(panel, "WasText");
    engine::Transform* wasLine = Find(panel, "WasLine");
    if (wasText == nullptr || wasLine == nullptr)
        return;
    const double factor = (item.Bonus + 100) / 100.0;
    // A page re-filled for another cashier shows the line again.
    Show(wasLine, factor > 1);
    if (factor <= 1)
        return;
    // nearbyint rounds halves to even in the default rounding mode.
    const auto former =
        static_cast<int64_t>(std::nearbyint(static_cast<double>(CoinsOf(item)) / factor));
    IMSUtilities::SetTextForTransform(wasText, "WAS " + FormatBalance(former));
}

// The discount is shown only together with a crossed-out cost: without a usable CrossCost both
// containers are hidden, whatever the discount says. With one, a DiscountPercentage of "20" reads
// "20%", and a blank or zero discount hides just its own container.
void IMSBuyPage::HandleCrossCost(const CashierItem& cashierItem,
                                 engine::Transform* crossCostContainer,
                                 engine::Transform* discountPercentageContainer) {
    // A label that is not null also proves that DiscountPercentage has a value, which the
    // dereference further down relies on.
    engine::Transform* discountLabel =
        discountPercentageContainer != nullptr && !IsBlankOrZero(cashierItem.DiscountPercentage)
            ? Find(discountPercentageContainer, "DiscountText")
            : nullptr;
    engine::Transform* crossCostText = Find(crossCostContainer, "CrossCostText");
    if (crossCostText == nullptr || IsBlankOrZero(cashierItem.CrossCost)) {
        Show(crossCostContainer, false);
        Show(discountPercentageContainer, false);
        return;
    }
    if (QuarloPurchasingController* controller = QuarloPurchasingController::Instance())
        IMSUtilities::SetTextForTransform(
            crossCostText,
            controller->GetLocalizedPrice(*cashierItem.CrossCost, cashierItem.Id.value_or("")));
    Show(crossCostContainer, true);
    if (discountLabel == nullptr) {
        Show(discountPercentageContainer, false);
        return;
    }
    IMSUtilities::SetTextForTransform(discountLabel, *cashierItem.DiscountPercentage + "%");
    Show(discountPercentageContainer, true);
}

void IMSBuyPage::HandleGoods(engine::Transform* panel, int32_t packageIndex) {
    engine::Transform* placeholder = Find(panel, "GV_Placeholder");
    if (placeholder == nullptr)
        return;
    // Grid size dummies are only hidden, because GetSmallItemsGridSize reads the name of the first
    // child again on the next fill. Other children, such as goods from an earlier fill, are
    // destroyed so that they do not pile up.
    for (engine::Transform* child : placeholder->Children()) {
        if (IsValidGridSizeDummyName(child->GameObject().Name()))
            Show(child, false);
        else
            engine::Destroy(&child->GameObject());
    }
    QuarloIMSController* ims = QuarloIMSController::Instance();
    IGoodsGameAdapter* goods = ims == nullptr ? nullptr : ims->GoodsGameAdapter();
    if (goods != nullptr)
        goods->PopulateGoods(cashierPackages[static_cast<size_t>(packageIndex)].GoodsList,
                             placeholder, nullptr, GOODS_LOCATION);
}

// The bands run from high to low and the first lower bound reached wins: level 150 misses 220 and
// 180 and gives "140-179". Without an adapter the level is 0, which ends in "1-19".
std::string IMSBuyPage::GetLevelText() {
    IGeneralGameAdapter* general = General();
    const int32_t level = general == nullptr ? 0 : general->GetUserData().Level;
    static constexpr std::array<std::pair<int32_t, const char*>, 6> kBands{{{220, "220+"},
                                                                            {180, "180-219"},
                                                                            {140, "140-179"},
                                                                            {100, "100-139"},
                                                                            {60, "60-99"},
                                                                            {20, "20-59"}}};
    for (const auto& [from, band] : kBands)
        if (level >= from)
            return band;
    return "1-19";
}

std::string IMSBuyPage::FormatBalance(int64_t price) {
    return FormatUtilsExtension::FormatBalance(price);
}

// Looks for an underscore and a capital X, both at index 2 or later and in either order. "GV_3X2"
// passes, whereas "3X2_" fails because its X is at index 1. The digits are not checked.
bool IMSBuyPage::IsValidGridSizeDummyName(const std::string& dummyName) {
    return dummyName.size() >= 3 && dummyName.find('_', 2) != std::string::npos &&
           dummyName.find('X', 2) != std::string::npos;
}

// Returns 0 unless the small panel's placeholder starts with a dummy of a valid name, so
// IMSUtilities is asked only about slots that have one.
int32_t IMSBuyPage::GetSmallItemsGridSize(engine::Transform* item) {
    engine::Transform* panels = Find(item, "Panels");
    engine::Transform* small = FindEither(panels, "Coins_Goods_Small", "Goods_Small");
    engine::Transform* placeholder = Find(small, "GV_Placeholder");
    if (placeholder == nullptr || placeholder->ChildCount() == 0 ||
        !IsValidGridSizeDummyName(placeholder->GetChild(0)->GameObject().Name()))
        return 0;
    return IMSUtilities::GetSmallItemsGridSize(item);
}

// Coins count as one of the goods, so a list of at most one entry with coins is a pure coins
// package. Coins plus two other goods make 3 entries, which in a small grid of 3 give
// Coins_Goods_Small.
PanelType IMSBuyPage::GetPanelType(int32_t index, bool shouldBeSmall) {
    const QuarloGoodsList& goods = cashierPackages[static_cast<size_t>(index)].GoodsList;
    const int64_t coins = GoodCoinsExtensions::GetGoodsCoinsValue(goods);
    if (coins > 0) {
        if (goods.Goods.size() <= 1)
            return PanelType::Coins;
        return shouldBeSmall ? PanelType::Coins_Goods_Small : PanelType::Coins_Goods_Large;
    }
    return shouldBeSmall ? PanelType::Goods_Small : PanelType::Goods_Large;
}

// Hides every panel first, so a refill with another type does not leave the former panel visible.
// The first candidate name that exists wins and is returned still hidden; showing it is up to the
// caller. Null means that the slot has no fitting panel.
engine::Transform* IMSBuyPage::GetCorrectTransformPanel(PanelType panelType,
                                                        engine::Transform* item) {
    engine::Transform* panels = Find(item, "Panels");
    if (panels == nullptr)
        return nullptr;
    for (engine::Transform* child : panels->Children())
        Show(child, false);
    for (std::string_view name : PanelTypes::CandidatesOf(panelType))
        if (engine::Transform* panel = Find(panels, name))
            return panel;
    return nullptr;
}

// The callback runs first, even if the tap leads to no purchase. The index is checked again
// because the list may have become shorter since the button was wired.
void IMSBuyPage::OnItemClicked(size_t index, const Action& onShopItemClick) {
    if (onShopItemClick)
        onShopItemClick();
    if (!cashier || index >= cashierPackages.size())
        return;
    // A copy, because an update of the model during the calls below would replace cashierPackages
    // and leave a reference dangling.
    const CashierItem item = cashierPackages[index];
    QuarloPurchasingController* controller = QuarloPurchasingController::Instance();
    if (controller != nullptr)
        controller->FireClickTracking(*cashier, item);
    if (IGeneralGameAdapter* general = General())
        general->ReportEvent(OFFER_CLICKED_EVENT,
                             engine::Json{{"package_id", item.Id.value_or("")}}, std::nullopt);
    // The click event above is reported even without a controller; only the purchase needs one.
    if (controller == nullptr)
        return;
    PurchaseTrackingData tracking;
    tracking.imsActionValue = item.ImsActionValue;
    tracking.imsMetaData = cashier->ImsMetadata.value_or("");
    engine::Forget(controller->BuyPackage(item.Id.value_or(""), std::move(tracking),
                                          QuarloPopupAddMode::ShowImmediatelyAndRemoveOther),
                   "IMSBuyPage purchase");
}
