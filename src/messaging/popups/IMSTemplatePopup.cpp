/*
 * Shows a promotion popup whose art is either a single picture or an asset bundle, chosen by the
 * zone in InitPopup. The picture path can finish before or after Show: m_shown, m_rawTexture and
 * m_cantLoad record which has happened, and whichever comes second puts the picture up or closes
 * the popup. OnPictureArrived then sets up the buy strip or the plain button and the close
 * control. The bundle path places its object and wires its buttons by child name. Presses of
 * either kind go through OnDirectBuy to the controller, and expiry, timeout and load failures end
 * in CloseThis.
 */
#include "messaging/popups/IMSTemplatePopup.h"

#include <chrono>
#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "messaging/popups/BuyItemTemplate.h"
#include "messaging/popups/IMSPopupWiring.h"
#include "platform/common/DateUtils.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/CompositeFormat.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/remote/QuarloRemoteAssetManager.h"

namespace {

void Index(const engine::Ref<engine::Transform>& parent, IMSTemplatePopup::TemplateMap& into) {
    // Cleared first so that indexing again leaves no entries from an earlier run; with a null
    // parent the map ends up empty. When two children share a name, emplace keeps the first.
    into.clear();
    if (!parent)
        return;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        into.emplace(child->GameObject().Name(), engine::Ref<engine::Transform>(child));
    }
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

bool IsActiveAndEnabled(const engine::Ref<engine::Button>& button) {
    return button && button->IsEnabled() && button->GameObject().ActiveInHierarchy();
}

// Total hours (past 24), minutes and seconds, two digits each.
std::string HoursClock(int64_t seconds) {
    // Hours are not wrapped at a day: 90061 seconds give 25 hours, 1 minute and 1 second. The
    // parts go in as plain numbers, and a refused format yields an empty text.
    const std::string parts[] = {std::to_string(seconds / 3600), std::to_string(seconds / 60 % 60),
                                 std::to_string(seconds % 60)};
    return CompositeFormat::Format(QuarloTimeSpanFormattingExtensions::FORMAT_NO_DAYS, parts)
        .value_or("");
}

}  // namespace

void IMSTemplatePopup::IndexTemplates() {
    Index(m_bonus_template_parent, m_bonustemplates);
    Index(m_buy_item_template_parent, m_buyItemTemplates);
    Index(m_template_1_offer_parent, m_templates1Offer);
    Index(m_template_2_offer_parent, m_templates2Offer);
    Index(m_template_3_offer_parent, m_templates3Offer);
    Index(m_template_4_offer_parent, m_templates4Offer);
    // Holds the addresses of this object's own maps, so the list is valid just as long as this
    // popup and must not be copied to another.
    m_all_offer_templates = {&m_templates1Offer, &m_templates2Offer, &m_templates3Offer,
                             &m_templates4Offer};
}

void IMSTemplatePopup::InitPopup(std::shared_ptr<IMSInteractionZone> zone) {
    // Has to come before the download starts, because the arriving picture looks its buy strip up
    // in these maps.
    IndexTemplates();
    m_iZone = std::move(zone);
    m_template_Id = m_iZone && m_iZone->TemplateId() ? *m_iZone->TemplateId() : DEFAULT_TEMPLATE_ID;
    // The factor is read later, when the picture or the bundle arrives, so it has to be settled
    // before either load starts. Other template ids leave it at the value it had.
    if (m_template_Id.starts_with("B"))
        m_template_scale_factor = B_TEMPLATE_SCALE_FACTOR;
    // The close image stays hidden until the picture's size is known, since its place is computed
    // from that size; ApplyCloseType then decides whether it appears.
    SetActive(closeImage, false);
    // The asset manager refuses an unsafe or empty path before any request,
    // which ends as a failed download.
    const std::string source = m_iZone ? m_iZone->Source().value_or("") : std::string();
    if (m_iZone && m_iZone->IsAssetBundle())
        engine::Forget(Run(&IMSTemplatePopup::LoadAssetBundleContent, this, source),
                       "IMSTemplatePopup.LoadAssetBundleContent");
    else
        engine::Forget(Run(&IMSTemplatePopup::LoadPicture, this, source),
                       "IMSTemplatePopup.LoadPicture");
    QuarloLogger::Debug("Loading promo popup with source image: " + source);
}

void IMSTemplatePopup::Show() {
    // Set before anything else so that a picture still on its way is put up and reported when it
    // arrives. In that case neither branch below applies.
    m_shown = true;
    if (m_rawTexture) {
        PutPicture();
        // Its arrival, now shown, reports the impression.
        engine::Forget(Run(&IMSTemplatePopup::LoadPicture, this,
                           m_iZone ? m_iZone->Source().value_or("") : std::string()),
                       "IMSTemplatePopup.LoadPicture");
    } else if (m_cantLoad) {
        // The download failed before the popup was shown; the failure was remembered and closes
        // the popup now.
        CloseThis();
    }
}

engine::Task<void> IMSTemplatePopup::LoadPicture(std::string source) {
    std::shared_ptr<engine::Texture> texture =
        co_await QO::C().RemoteAssetManager().LoadTexture2D(std::move(source));
    // Owned by the popup: a popup destroyed meanwhile never comes here.
    OnPictureArrived(std::move(texture));
}

void IMSTemplatePopup::OnPictureArrived(std::shared_ptr<const engine::Texture> texture) {
    // The wait is over whether or not there is a picture; a timeout left running would later close
    // a popup that has its content.
    StopRoutine(m_timeoutRoutine);
    m_timeoutRoutine = {};
    if (!texture) {
        m_cantLoad = true;
        CloseThis();
        return;
    }
    m_rawTexture = std::move(texture);
    const float factor = m_template_scale_factor;
    if (popupImage)
        popupImage->Transform().SetLocalScale({factor, factor, 0});
    // A picture loaded ahead of Show is only kept. Putting it up and counting the impression wait
    // until the player can see it.
    if (m_shown) {
        PutPicture();
        ReportImpression();
    }
    if (closeImage) {
        // Moves the image to the upper right corner, measured from the centre and drawn in by
        // CLOSE_INSET. With a factor of 1 and a picture of 800 by 600, that is 400 and 300, each
        // less the inset.
        closeImage->Transform().SetLocalPosition(
            {factor * static_cast<float>(m_rawTexture->Width()) * 0.5f - CLOSE_INSET,
             factor * static_cast<float>(m_rawTexture->Height()) * 0.5f - CLOSE_INSET, 0});
    }
    // The conditional yields a temporary pointer whose life the const reference extends to the end
    // of the function, so a missing zone reads as a null action.
    const std::shared_ptr<IMSAction>& action = m_iZone ? m_iZone->Action() : nullptr;
    if (action && action->Id() == BUY_ITEM_ACTION)
        FillItemTemplate();
    else
        SetActive(noTemplateButton, true);
    ApplyCloseType();
}

void IMSTemplatePopup::PutPicture() {
    if (!popupImage || !m_rawTexture)
        return;
    // The sprite covers the whole texture with its pivot in the middle, which the corner position
    // of the close image relies on. SetNativeSize follows because it takes the size from the
    // sprite just set.
    popupImage->SetSprite(
        engine::Sprite::Create(m_rawTexture,
                               engine::Rect{0, 0, static_cast<float>(m_rawTexture->Width()),
                                            static_cast<float>(m_rawTexture->Height())},
                               {0.5f, 0.5f}));
    popupImage->SetNativeSize();
}

void IMSTemplatePopup::ReportImpression() {
    if (auto* ims = dynamic_cast<QuarloPlatformIMSController*>(QuarloIMSController::Instance()))
        ims->FireImpressionTracking(m_iZone);
}

void IMSTemplatePopup::FillItemTemplate() {
    // A picture that arrives again (Show downloads it anew) must not add a
    // second listener: one press would then buy twice.
    if (m_curTemplate)
        return;
    const auto found = m_buyItemTemplates.find(BUY_ITEM_TEMPLATE);
    if (found == m_buyItemTemplates.end() || !found->second)
        return;
    // Marks the strip as filled even when the node has no BuyItemTemplate. If the name was not
    // found above, the member stays unset and the next arrival tries again.
    m_curTemplate = found->second;
    if (auto* strip = m_curTemplate->GameObject().GetComponent<BuyItemTemplate>()) {
        engine::Ref<IMSTemplatePopup> self(this);
        strip->PopulateTemplate(m_iZone, [self] {
            if (self)
                self->OnClick();
        });
    }
}

void IMSTemplatePopup::ApplyCloseType() {
    // "L" shows the no-thanks button in place of the image, "W" and "N" show neither, and other
    // values, a missing one included, show the close image.
    const std::string type = m_iZone ? m_iZone->CloseBtnType().value_or("") : std::string();
    SetActive(closeImage, type != "W" && type != "N" && type != "L");
    SetActive(noThanksBtn, type == "L");
}

engine::Task<void> IMSTemplatePopup::LoadAssetBundleContent(std::string source) {
    auto [loaded, error] = co_await QO::C().RemoteAssetManager().LoadTemplateFromAssetBundle(
        std::move(source), BUNDLE_VERSION, false);
    if (!loaded) {
        CloseThis();
        co_return;
    }
    engine::GameObject* instance = loaded->Instantiate(m_assetBundleContent.Get());
    if (instance == nullptr) {
        CloseThis();
        co_return;
    }
    m_loaded_asset = engine::Ref<engine::GameObject>(instance);
    instance->Transform().SetLocalScale({1, 1, 1});
    instance->Transform().SetLocalPosition({0, 0, 0});
    // The template factor goes on the holder and the placed object keeps a scale of 1, so the two
    // do not multiply.
    const float factor = m_template_scale_factor;
    if (m_assetBundleContent)
        m_assetBundleContent->SetLocalScale({factor, factor, 1});
    engine::Ref<IMSTemplatePopup> self(this);
    // Stays null when the content has no usable "closeBtn"; OnCloseClick then goes by the other
    // two controls.
    m_close_button = engine::Ref<engine::Button>(
        IMSPopupWiring::WireButton(IMSUtilities::FindDeepChild(&Transform(), "closeBtn"), [self] {
            if (self)
                self->OnCloseClick();
        }));
    IMSPopupWiring::WireButton(IMSUtilities::FindDeepChild(&Transform(), "actionBtn"), [self] {
        if (self)
            self->OnClick();
    });
}

void IMSTemplatePopup::OnClick() {
    OnDirectBuy(0);
}

void IMSTemplatePopup::OnDirectBuy(int32_t index) {
    if (QuarloIMSController* ims = QuarloIMSController::Instance())
        ims->ExecuteAction(m_iZone, index, std::nullopt, nullptr);
}

void IMSTemplatePopup::OnCloseClick() {
    // A close request counts while at least one close control is showing. With type "W" or "N" and
    // no active bundle button, the call does nothing.
    const bool visible = (closeImage && closeImage->ActiveSelf()) ||
                         IsActiveAndEnabled(m_close_button) ||
                         (noThanksBtn && noThanksBtn->ActiveSelf());
    if (visible)
        CloseThis();
}

void IMSTemplatePopup::ManageTimer() {
    // Stopping the earlier routine first makes repeated calls harmless: at most one countdown
    // started here runs at a time.
    StopRoutine(m_timer_routine);
    m_timer_routine = {};
    const std::shared_ptr<IMSViewLimit> limit = m_iZone ? m_iZone->ViewLimit() : nullptr;
    if (limit) {
        // An expiry below 1 means no countdown at all, so the popup is not closed on account of
        // it; passed to Countdown, it would count as long past.
        if (limit->Expires() < 1) {
            if (m_timer_text)
                m_timer_text->GameObject().SetActive(false);
        } else if (GameObject().ActiveInHierarchy()) {
            m_timer_routine = StartRoutine(Countdown(limit->Expires()));
        }
        // A limit that is not visible has still started its countdown above, so it closes the
        // popup on expiry all the same.
        if (limit->IsVIsible())
            return;
    }
    if (m_timer_text)
        m_timer_text->GameObject().SetActive(false);
}

engine::Routine IMSTemplatePopup::Countdown(int64_t expires) {
    if (m_timer_text)
        m_timer_text->GameObject().SetActive(true);
    while (true) {
        // Derived from the absolute expiry on each pass, so delays between steps do not add up.
        const int64_t remaining = DateUtils::TotalSeconds(expires);
        if (remaining < 1) {
            CloseThis();
            co_return;
        }
        if (m_timer_text)
            m_timer_text->SetText(HoursClock(remaining));
        co_yield engine::WaitSecondsRealtime{1};
    }
}

engine::Routine IMSTemplatePopup::TimeoutCheck(float popupLoadTimeout) {
    co_yield engine::WaitSecondsRealtime{popupLoadTimeout};
    CloseThis();
}

void IMSTemplatePopup::StartTimeoutCheck(float popupLoadTimeout) {
    // A new check replaces the one before, so the wait starts over with the new length.
    // OnPictureArrived stops it through the same handle.
    StopRoutine(m_timeoutRoutine);
    m_timeoutRoutine = {};
    if (GameObject().ActiveInHierarchy())
        m_timeoutRoutine = StartRoutine(TimeoutCheck(popupLoadTimeout));
}

void IMSTemplatePopup::CloseThis() {
    CallClosePopupMethod();
}

void IMSTemplatePopup::Destroyed() {
    // The picture may still be shown elsewhere (the asset manager's cache, a
    // banner): only this popup's hold on it ends.
    m_rawTexture.reset();
}
