#include "messaging/platform/RegisterMessagingTypes.h"

#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "messaging/popups/BuyItemTemplate.h"
#include "messaging/popups/IMSPopup.h"
#include "messaging/popups/IMSTemplatePopup.h"
#include "ui/RegisterUiBaseTypes.h"

void RegisterMessagingTypes(engine::Types& types) {
    auto bundle = types.Component<IMSPopup>("IMSPopup");
    PopupFields<IMSPopup>(bundle)
        .Property(
            "m_content",
            [](const IMSPopup& popup) { return engine::Ref<engine::GameObject>(popup.Content()); },
            [](IMSPopup& popup, engine::Ref<engine::GameObject> holder) {
                popup.SetContent(holder.Get());
            })
        .Field("m_close_button", &IMSPopup::m_close_button)
        .Field("m_loader", &IMSPopup::m_loader)
        .Method("CloseButtonClicked", &IMSPopup::CloseButtonClicked)
        .Method("OnBackButtonClicked", &IMSPopup::OnBackButtonClicked);

    auto picture = types.Component<IMSTemplatePopup>("IMSTemplatePopup");
    PopupFields<IMSTemplatePopup>(picture)
        .Field("closeImage", &IMSTemplatePopup::closeImage)
        .Field("m_assetBundleContent", &IMSTemplatePopup::m_assetBundleContent)
        .Field("m_bonus_template_parent", &IMSTemplatePopup::m_bonus_template_parent)
        .Field("m_buy_item_template_parent", &IMSTemplatePopup::m_buy_item_template_parent)
        .Field("m_template_1_offer_parent", &IMSTemplatePopup::m_template_1_offer_parent)
        .Field("m_template_2_offer_parent", &IMSTemplatePopup::m_template_2_offer_parent)
        .Field("m_template_3_offer_parent", &IMSTemplatePopup::m_template_3_offer_parent)
        .Field("m_template_4_offer_parent", &IMSTemplatePopup::m_template_4_offer_parent)
        .Field("noTemplateButton", &IMSTemplatePopup::noTemplateButton)
        .Field("noThanksBtn", &IMSTemplatePopup::noThanksBtn)
        .Field("popupImage", &IMSTemplatePopup::popupImage)
        .Field("m_timer_text", &IMSTemplatePopup::m_timer_text)
        .Method("OnClick", &IMSTemplatePopup::OnClick)
        .Method("OnDirectBuy", &IMSTemplatePopup::OnDirectBuy)
        .Method("OnCloseClick", &IMSTemplatePopup::OnCloseClick)
        .Method("ManageTimer", &IMSTemplatePopup::ManageTimer)
        .Method("StartTimeoutCheck", &IMSTemplatePopup::StartTimeoutCheck);

    types.Component<BuyItemTemplate>("BuyItemTemplate")
        .Field("m_buttons", &BuyItemTemplate::m_buttons)
        .Field("m_coins", &BuyItemTemplate::m_coins);
}
