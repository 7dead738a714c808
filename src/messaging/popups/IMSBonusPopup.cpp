/*
 * Adds a goods panel to the content the base popup has instantiated. The version is read from the
 * content's own hierarchy, and only version 3 goes on to FillPanel, which parses the offer of the
 * zone's first action, picks a panel by the goods count, fills in its text and grid, and wires its
 * button to execute an action of the zone.
 */
#include "messaging/popups/IMSBonusPopup.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "goods/kinds/GoodCoinsExtensions.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/popups/IMSPopupWiring.h"
#include "platform/common/FormatUtilsExtension.h"
#include "purchasing/PurchasingUtilities.h"

namespace {

constexpr float GOODS_PANEL_VERSION = 3;

bool HasCoinsText(PanelType type) {
    return type == PanelType::Coins || type == PanelType::Coins_Goods_Large ||
           type == PanelType::Coins_Goods_Small;
}

}  // namespace

void IMSBonusPopup::InstantiateContent() {
    // The base call has to come first: it may leave m_contentInstance empty, and everything below
    // reads from that instance.
    IMSGoodsViewPopup::InstantiateContent();
    if (!m_contentInstance)
        return;
    ReadVersion();
    if (m_version == GOODS_PANEL_VERSION)
        FillPanel();
}

// The version is the name of the first child under "Version". The whole name must parse: "3" or
// "3.0" gives 3, while "3a" leaves m_version as it was.
void IMSBonusPopup::ReadVersion() {
    engine::Transform* root = &m_contentInstance->Transform();
    const engine::Transform* version = IMSUtilities::FindDeepChild(root, "Version");
    if (version == nullptr || version->ChildCount() == 0)
        return;
    const std::string& name = version->GetChild(0)->GameObject().Name();
    float value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (error == std::errc() && end == name.data() + name.size())
        m_version = value;
}

void IMSBonusPopup::FillPanel() {
    if (!m_iZone || !m_iZone->ActionsList() || m_iZone->ActionsList()->empty())
        return;
    const auto& first = m_iZone->ActionsList()->front();
    if (!first || !first->DynamicContent())
        return;
    std::optional<IMSPODynamicContent> offer =
        PurchasingUtilities::ParsePODynamicContent(first->DynamicContent().get());
    if (!offer)
        return;
    dynamicContentPOs.push_back(std::move(*offer));

    engine::Transform* root = &m_contentInstance->Transform();
    const QuarloGoodsList& goods = dynamicContentPOs.front().Goods;
    // With a small grid size of 6, an offer of 6 goods still asks for the small panel and one of 7
    // doesn't.
    const bool shouldBeSmall =
        GetSmallItemsGridSize(root) >= static_cast<int32_t>(goods.Goods.size());
    engine::Transform* panel = GetCorrectTransformPanel(GetPanelType(0, shouldBeSmall), root);
    if (panel == nullptr)
        return;
    // A fallback panel is what its name says, not what was asked for.
    const std::optional<PanelType> type = PanelTypes::OfName(panel->GameObject().Name());
    if (!type)
        return;
    panel->GameObject().SetActive(true);
    if (HasCoinsText(*type)) {
        engine::Transform* text = IMSUtilities::FindDeepChild(panel, "CoinsAmount");
        if (text == nullptr)
            text = IMSUtilities::FindDeepChild(panel, "CoinsText");
        IMSUtilities::SetTextForTransform(
            text, "<sprite=0>" + FormatUtilsExtension::FormatBalance(
                                     GoodCoinsExtensions::GetGoodsCoinsValue(goods)));
    }
    HandleGridAndAlignment(0, *type, panel);
    // The click handler outlives this call, so it holds a reference that it tests first; a click
    // after the popup is gone does nothing.
    engine::Ref<IMSBonusPopup> self(this);
    IMSPopupWiring::WireButton(IMSUtilities::FindDeepChild(panel, "Button"), [self] {
        if (self)
            self->ButtonClicked();
    });
}

void IMSBonusPopup::ButtonClicked() {
    if (QuarloIMSController* ims = QuarloIMSController::Instance())
        ims->ExecuteAction(m_iZone, 0, std::nullopt, nullptr);
}
