/*
 * Turns offer data into label texts and switches named nodes of a downloaded template on and off,
 * keeping no state of its own. A look-up that fails hands null on, and the showing and filling
 * steps accept it, so callers chain them without checks. The purchasing and messaging controllers
 * are fetched at the time of use; without one the step is skipped or gives an empty text. Panel
 * choice comes first for an item, because the goods step depends on the panel really found.
 */
#include "purchasing/views/IMSPOOfferViews.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGood.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodCoinsExtensions.h"
#include "messaging/IMSDynamicContent.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUseLimit.h"
#include "messaging/IMSUtilities.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/banners/IMSBannerInjector.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "platform/common/FormatUtilsExtension.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/logging/CompositeFormat.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "platform/widgets/ButtonsOverView.h"
#include "platform/widgets/PointerDownHandler.h"
#include "purchasing/QuarloPurchasingController.h"

QuarloNumericFormatting IMSPOOfferViews::OfferFormatting() {
    return QuarloNumericFormatting(false, 0, 100, 10000, 1, 0);
}

// The bonus id depends on the caller: 18 with bonusOffers gives Bonus, and 18 without it gives
// Purchase, for a view that has no bonus look.
OfferType IMSPOOfferViews::OfferTypeOfAction(int32_t actionId, bool bonusOffers) {
    switch (actionId) {
        case BONUS_ACTION_ID:
            return bonusOffers ? OfferType::Bonus : OfferType::Purchase;
        case 26:
        case 48:
        case 49:
        case 50:
        case 51:
        case 60:
        case 62:
            return OfferType::Video;
        case EXCHANGE_ACTION_ID:
            return OfferType::Exchange;
        default:
            return OfferType::Purchase;
    }
}

engine::Transform* IMSPOOfferViews::Find(const engine::Transform* parent, std::string_view name) {
    return parent == nullptr ? nullptr : IMSUtilities::FindDeepChild(parent, name);
}

// The second name is tried when the first is nowhere below the parent, so with both present the
// first wins wherever it sits.
engine::Transform* IMSPOOfferViews::FindEither(const engine::Transform* parent,
                                               std::string_view first, std::string_view second) {
    engine::Transform* found = Find(parent, first);
    return found != nullptr ? found : Find(parent, second);
}

void IMSPOOfferViews::Show(engine::Transform* node, bool shown) {
    if (node != nullptr)
        node->GameObject().SetActive(shown);
}

// The panel comes back still hidden when it is a direct child; the caller has to show it. If no
// candidate is found, the item is left with its panels hidden.
engine::Transform* IMSPOOfferViews::CorrectPanel(PanelType panelType,
                                                 const engine::Transform* item) {
    engine::Transform* panels = Find(item, "Panels");
    if (panels == nullptr)
        return nullptr;
    for (engine::Transform* child : panels->Children())
        Show(child, false);
    // Candidates are tried in order of preference, so the panel found can be of another type than
    // the one asked for. Its name tells which one it is.
    for (std::string_view name : PanelTypes::CandidatesOf(panelType))
        if (engine::Transform* panel = Find(panels, name))
            return panel;
    return nullptr;
}

int64_t IMSPOOfferViews::CoinsOf(const QuarloGoodsList& goods) {
    return GoodCoinsExtensions::GetGoodsCoinsValue(goods);
}

std::string IMSPOOfferViews::ExchangeCostText(const IMSPODynamicContent& entry,
                                              const QuarloNumericFormatting& formatting) {
    // The list may be empty or hold a null good, so both are tested before the first good is read.
    // Further goods of the cost are ignored.
    if (!entry.GoodsCost || entry.GoodsCost->Goods.empty() || !entry.GoodsCost->Goods.front())
        return "";
    const QuarloGood& cost = *entry.GoodsCost->Goods.front();
    std::string text;
    QuarloIMSController* ims = QuarloIMSController::Instance();
    IGoodsGameAdapter* goods = ims == nullptr ? nullptr : ims->GoodsGameAdapter();
    if (goods != nullptr) {
        const std::optional<int32_t> index =
            goods->GetGoodTextSpriteIndex(std::string(cost.TypeCode()));
        // No index and a negative index both mean that there is no sprite; the text is then the
        // amount alone. An index of 3 gives "<sprite=3>" in front of it.
        if (index && *index >= 0)
            text = "<sprite=" + std::to_string(*index) + ">";
    }
    return text + QuarloNumericFormattingExtensions::FormatAbbreviation(cost.Quantity, formatting);
}

std::string IMSPOOfferViews::CoinsText(const IMSPODynamicContent& entry,
                                       const QuarloNumericFormatting& formatting) {
    return "<sprite=0>" +
           QuarloNumericFormattingExtensions::FormatAbbreviation(CoinsOf(entry.Goods), formatting);
}

std::string IMSPOOfferViews::PriceText(double price) {
    return QuarloNumericFormattingExtensions::ShortestDecimalText(price);
}

// The price travels as its short decimal text, so 4.99 is looked up as "4.99" and not with a tail
// of binary rounding digits.
std::string IMSPOOfferViews::LocalizedPrice(double price, const std::string& packageId) {
    QuarloPurchasingController* controller = QuarloPurchasingController::Instance();
    return controller == nullptr ? std::string()
                                 : controller->GetLocalizedPrice(PriceText(price), packageId);
}

// The node's present text is the format and the result overwrites it: "+{0}%" with "25" becomes
// "+25%". The placeholder is then gone, so a second call on the same node has nothing left to
// replace.
void IMSPOOfferViews::SetFormatted(engine::Transform* node, std::span<const std::string> args,
                                   std::string_view what) {
    engine::Text* text =
        node == nullptr ? nullptr : node->GameObject().GetComponent<engine::Text>();
    if (text == nullptr)
        return;
    if (std::optional<std::string> filled = CompositeFormat::Format(text->GetText(), args))
        text->SetText(std::move(*filled));
    else
        QuarloLogger::Warn("The offer's " + std::string(what) + " format \"" + text->GetText() +
                           "\" cannot be filled; it keeps its text.");
}

void IMSPOOfferViews::FillPercentageMore(engine::Transform* parent, int64_t percentageMore) {
    engine::Transform* container = Find(parent, "BonusContainer");
    if (container == nullptr)
        return;
    engine::Transform* text = Find(container, "BonusText");
    // Zero, a negative percentage and a missing text node all hide the whole container, so no
    // badge frame stays behind without a value.
    if (percentageMore <= 0 || text == nullptr) {
        Show(container, false);
        return;
    }
    const std::string args[] = {FormatUtilsExtension::FormatBalance(percentageMore)};
    SetFormatted(text, args, "percentage more");
    // Shown after the text was set. A format that could not be filled still ends here and shows
    // the template's own text.
    Show(container, true);
}

// A count past the maximum is cut to 0: Max 3 and Count 5 give 0, not -2.
int32_t IMSPOOfferViews::Remaining(const IMSUseLimit& useLimit) {
    return std::max(0, useLimit.Max() - useLimit.Count());
}

void IMSPOOfferViews::FillUseLimit(engine::Transform* panel, const IMSUseLimit* useLimit,
                                   engine::Transform* buttonLook) {
    engine::Transform* container = Find(panel, "UseLimitActionContainer");
    if (container == nullptr)
        return;
    engine::Transform* text = Find(container, "UseLimitActionText");
    if (useLimit == nullptr || text == nullptr) {
        Show(container, false);
        return;
    }
    // Max 0 counts as spent, not as unlimited. With Max 3, a Count of 2 leaves the button alone
    // and a Count of 3 disables it. The label below is written in both cases.
    if (useLimit->Max() == 0 || useLimit->Count() >= useLimit->Max()) {
        engine::Transform* node = Find(panel, "Button");
        if (auto* button =
                node == nullptr ? nullptr : node->GameObject().GetComponent<engine::Button>())
            // Through the protection, whose end would make the button
            // interactable again.
            ButtonUtils::GetButtonDoubleClickProtection(*button).SetButtonEnabled(false);
        Show(buttonLook, false);
    }
    // The order fixes the placeholders: {0} is what remains and {1} the maximum, so "{0}/{1}" with
    // Max 3 and Count 1 reads "2/3".
    const std::string args[] = {std::to_string(Remaining(*useLimit)),
                                std::to_string(useLimit->Max())};
    SetFormatted(text, args, "use limit");
}

// The type has to be that of the panel really used, since a fallback panel may differ from the one
// first wanted. A Coins panel returns before the goods adapter is asked.
void IMSPOOfferViews::PopulateGoods(PanelType type, engine::Transform* panel,
                                    const IMSPODynamicContent& entry) {
    if (type == PanelType::Coins || entry.Goods.Goods.empty() || panel == nullptr)
        return;
    QuarloIMSController* ims = QuarloIMSController::Instance();
    IGoodsGameAdapter* goods = ims == nullptr ? nullptr : ims->GoodsGameAdapter();
    if (goods == nullptr)
        return;
    engine::Transform* placeholder = Find(panel, "GV_Placeholder");
    goods->PopulateGoods(entry.Goods, placeholder != nullptr ? placeholder : panel, nullptr,
                         GOODS_LOCATION);
}

void IMSPOOfferViews::ReportButtonClicked(int32_t index) {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    if (IGeneralGameAdapter* general = ims == nullptr ? nullptr : ims->GeneralGameAdapter())
        general->ReportEvent(BUTTON_CLICKED_EVENT, engine::Json{{"index", std::to_string(index)}},
                             std::nullopt);
}

// The pointer belongs to the zone's content, so it must not be kept beyond the zone or a change of
// that content. Just the first element counts: if it is null or no object, the result is null even
// when a later element is one.
const engine::Json* IMSPOOfferViews::FirstContentOf(const IMSInteractionZone* zone) {
    if (zone == nullptr || !zone->DynamicContent())
        return nullptr;
    const auto& content = zone->DynamicContent()->Content();
    if (content.empty() || !content.front() || !content.front()->is_object())
        return nullptr;
    return content.front().get();
}

void IMSPOOfferViews::WirePressToFirstAction(IMSBannerInjector& injector) {
    engine::GameObject* banner = injector.LoadedAsset();
    engine::Transform* button =
        banner == nullptr ? nullptr : Find(&banner->Transform(), "ActionButton");
    if (button == nullptr)
        return;
    button->GameObject().GetOrAddComponent<ButtonsOverView>();
    auto& press = button->GameObject().GetOrAddComponent<PointerDownHandler>();
    // The component is reused when the banner is injected again; without this, one press would run
    // the action once per injection.
    press.OnPress().RemoveAllListeners();
    // Through the view's current injector: content replaced meanwhile never
    // reaches a freed one.
    engine::Ref<QuarloIMSBannerView> view(injector.BannerView());
    // The content is tested at press time, not while wiring, so the press follows whatever zone
    // the current injector has by then.
    press.OnPress().AddListener([view] {
        IMSBannerInjector* current = view ? view->Injector() : nullptr;
        if (current != nullptr && FirstContentOf(current->Zone().get()) != nullptr)
            current->Clicked(0);
    });
}

// Floating-point values are cut towards zero, so 12.9 gives 12. Callers treat none as "no value"
// and hide the label or use 0.
std::optional<int64_t> IMSPOOfferViews::IntegerOf(const engine::Json& value) {
    if (value.is_number_integer())
        return value.get<int64_t>();
    if (value.is_number_float())
        return static_cast<int64_t>(value.get<double>());
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        int64_t read = 0;
        // The whole text has to be consumed: "25" gives 25, while "25%", " 25", "+25" and an empty
        // text give none. A number too large for 64 bits reports a fault and gives none as well.
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), read);
        if (fault == std::errc() && end == text.data() + text.size())
            return read;
    }
    return std::nullopt;
}

// Texts are taken out directly because their JSON form would carry quotation marks into the label.
std::string IMSPOOfferViews::TextOf(const engine::Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}
