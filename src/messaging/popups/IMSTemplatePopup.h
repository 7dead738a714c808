#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Task.h"
#include "ui/PopupView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Texture;
class Transform;
}  // namespace engine
class IMSInteractionZone;

// The promotional popup of a zone whose art is one picture on the content
// host (or, with the zone's asset-bundle flag, a bundle's object template):
// the picture at its native size scaled by the template's factor, the close
// control the zone's close type picks, and one click that runs the zone's
// action. For a direct item purchase (action 39) it fills the buy-item
// template "S30" instead of the plain click area.
//
//   popup->InitPopup(zone);   // starts the download
//   popup->Show();            // puts the picture up once it is there
//
// InitPopup and Show may meet the picture in either order; the impression is
// reported by an arrival after Show. Every close it starts itself closes this
// popup, never the one on top. The downloaded picture is shared with the
// asset manager's cache and other holders: the popup only drops its
// reference. Main thread only.
class IMSTemplatePopup : public PopupView {
public:
    using TemplateMap = std::map<std::string, engine::Ref<engine::Transform>>;

    static constexpr const char* DEFAULT_TEMPLATE_ID = "S1";
    static constexpr const char* BUY_ITEM_TEMPLATE = "S30";
    static constexpr int32_t BUY_ITEM_ACTION = 39;
    static constexpr float DEFAULT_SCALE_FACTOR = 1.42857f;
    static constexpr float B_TEMPLATE_SCALE_FACTOR = 1.5f;
    // The close control's distance in from the picture's top-right corner.
    static constexpr float CLOSE_INSET = 46;
    static constexpr uint32_t BUNDLE_VERSION = 1;

    // Indexes the templates, stores the zone, takes its template id ("S1"
    // for none) and scale factor, hides closeImage and starts the download
    // of the zone's Source (not awaited).
    virtual void InitPopup(std::shared_ptr<IMSInteractionZone> zone);
    // Puts an arrived picture up and downloads it again (that arrival reports
    // the impression); after a failed picture, closes this popup.
    void Show();

    // The zone's action at index 0.
    void OnClick();
    // The zone's action at index.
    void OnDirectBuy(int32_t index);
    // Closes this popup when a close control is visible: closeImage, the
    // content's "closeBtn" (active and enabled) or noThanksBtn.
    void OnCloseClick();
    // Starts the countdown of the zone's view limit, hiding the timer text
    // when the limit is not to be shown. Not started by the popup itself.
    void ManageTimer();
    // Waits popupLoadTimeout seconds of real time, then closes this popup.
    engine::Routine TimeoutCheck(float popupLoadTimeout);
    // TimeoutCheck as the load time-out, which the picture's arrival stops.
    void StartTimeoutCheck(float popupLoadTimeout);

    const std::string& TemplateId() const { return m_template_Id; }
    float TemplateScaleFactor() const { return m_template_scale_factor; }
    const std::shared_ptr<IMSInteractionZone>& Zone() const { return m_iZone; }
    bool CantLoad() const { return m_cantLoad; }
    // The downloaded picture, or null.
    const std::shared_ptr<const engine::Texture>& RawTexture() const { return m_rawTexture; }
    // The placed bundle content, or null.
    engine::GameObject* LoadedAsset() const { return m_loaded_asset.Get(); }
    const TemplateMap& BuyItemTemplates() const { return m_buyItemTemplates; }

    // Set on the object template.
    engine::Ref<engine::GameObject> closeImage;
    engine::Ref<engine::Transform> m_assetBundleContent;
    engine::Ref<engine::Transform> m_bonus_template_parent;
    engine::Ref<engine::Transform> m_buy_item_template_parent;
    engine::Ref<engine::Transform> m_template_1_offer_parent;
    engine::Ref<engine::Transform> m_template_2_offer_parent;
    engine::Ref<engine::Transform> m_template_3_offer_parent;
    engine::Ref<engine::Transform> m_template_4_offer_parent;
    engine::Ref<engine::GameObject> noTemplateButton;
    engine::Ref<engine::GameObject> noThanksBtn;
    engine::Ref<engine::Image> popupImage;
    engine::Ref<engine::Text> m_timer_text;

protected:
    void Destroyed() override;

private:
    void IndexTemplates();
    engine::Task<void> LoadPicture(std::string source);
    void OnPictureArrived(std::shared_ptr<const engine::Texture> texture);
    // The picture on popupImage at its native size.
    void PutPicture();
    void FillItemTemplate();
    void ApplyCloseType();
    engine::Task<void> LoadAssetBundleContent(std::string source);
    engine::Routine Countdown(int64_t expires);
    void CloseThis();
    void ReportImpression();

    // One dictionary per offer count, m_all_offer_templates[0] for one offer.
    std::array<const TemplateMap*, 4> m_all_offer_templates{};
    TemplateMap m_bonustemplates;
    TemplateMap m_buyItemTemplates;
    TemplateMap m_templates1Offer;
    TemplateMap m_templates2Offer;
    TemplateMap m_templates3Offer;
    TemplateMap m_templates4Offer;
    bool m_cantLoad = false;
    engine::Ref<engine::Button> m_close_button;
    engine::Ref<engine::Transform> m_curTemplate;
    std::shared_ptr<IMSInteractionZone> m_iZone;
    engine::Ref<engine::GameObject> m_loaded_asset;
    std::shared_ptr<const engine::Texture> m_rawTexture;
    bool m_shown = false;
    std::string m_template_Id;
    float m_template_scale_factor = DEFAULT_SCALE_FACTOR;
    engine::RoutineHandle m_timeoutRoutine;
    engine::RoutineHandle m_timer_routine;
};
