/*
 * Takes a zone's popup from download to wired content and on to its closing. InitPopup starts
 * LoadContent, which hands its result to OnAssetBundleLoaded; a template goes on to
 * InstantiateContent, a null one closes the popup. InstantiateContent has to place the object
 * before the Handle steps run, since they look nodes up by name below the popup's own transform.
 * Enabled and Disabled can come while the download still runs, so the overlay is decided from
 * shared flags and the object's active state. The expired countdown, the close button and both
 * load failures end in CloseButtonClicked.
 */
#include "messaging/popups/IMSPopup.h"

#include <chrono>
#include <string_view>
#include <utility>

#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodCoinsExtensions.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "messaging/popups/IMSPopupWiring.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/analytics/QuarloRestTrackingController.h"
#include "platform/common/DateUtils.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/CompositeFormat.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/remote/QuarloRemoteAssetManager.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/QuarloStateController.h"
#include "platform/widgets/MaterialRefresher.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloPopupsManager.h"

namespace {

// The name the nickname text shows: the player's, or "player" for none, an
// empty one and the guest's.
std::string ShownName(const QuarloPlatformUserModel* user) {
    const std::optional<std::string>* nickname = user != nullptr ? &user->Nickname() : nullptr;
    // The guest check is an exact, case-sensitive match, so "guest" would be shown as a real
    // nickname.
    if (nickname == nullptr || !nickname->has_value() || (*nickname)->empty() ||
        **nickname == "Guest")
        return IMSPopup::DEFAULT_NICKNAME;
    return **nickname;
}

// format with every "{0}" replaced by name, for a format the positional
// formatting refuses (a stray brace, another index).
std::string ReplaceEach(std::string format, std::string_view placeholder, const std::string& name) {
    // The search resumes behind the inserted name. A name that itself contains "{0}" is therefore
    // left as typed; searching from the start again would find it each time and never end.
    for (std::size_t at = format.find(placeholder); at != std::string::npos;
         at = format.find(placeholder, at + name.size()))
        format.replace(at, placeholder.size(), name);
    return format;
}

}  // namespace

IMSPopup::IMSPopup() : _firstImsPopupShowDependencyEvents{1}, _firstImsPopupShowBlockerEvents{5} {}

void IMSPopup::InitPopup(std::shared_ptr<IMSInteractionZone> zone, QuarloPlatformUserModel* user) {
    m_iZone = std::move(zone);
    MPlatformUserModel = user;
    std::string source;
    if (m_iZone) {
        // The impression report turns it into the load time.
        m_iZone->SetLoadingStartTime(IMSInteractionZone::Clock::now());
        source = m_iZone->Source().value_or("");
    }
    // The asset manager refuses an unsafe or empty path before any request;
    // that ends as a failed download.
    engine::Forget(Run(&IMSPopup::LoadContent, this, std::move(source)), "IMSPopup.LoadContent");
    // Compared with the top popup's name before tracking event 3.
    GameObject().SetName(GameObject().Name() + " - " + (m_iZone ? m_iZone->Id() : std::string()));
}

engine::Task<void> IMSPopup::LoadContent(std::string source) {
    // Has to be set before the overlay call, which shows nothing unless a download is marked as
    // running. It stays true afterwards; wasContentLoaded is what marks the end.
    _isLoadingContent = true;
    TryShowLoadingOverlay();
    auto [loaded, error] = co_await QO::C().RemoteAssetManager().LoadTemplateFromAssetBundle(
        std::move(source), BUNDLE_VERSION, false);
    // Owned by the popup: a popup destroyed meanwhile never comes here.
    OnAssetBundleLoaded(std::move(loaded), std::move(error));
    // Set for a failed download too, so that a later Enabled does not put the overlay up again for
    // a download that is over.
    wasContentLoaded = true;
    TryHideLoadingOverlay();
}

void IMSPopup::OnAssetBundleLoaded(std::shared_ptr<engine::Template> loadedObject,
                                   std::optional<std::string> error) {
    // Ends a countdown that Enabled may have started before the content came; HandleTimer starts a
    // new one once the content is placed.
    StopAllRoutines();
    if (loadedObject == nullptr) {
        CloseButtonClicked();
        if (m_iZone) {
            QuarloLogger::Error("IMSPopup_load - Cannot load popup for iZone " + m_iZone->Id() +
                                ", error: " + error.value_or(""));
        }
        AnalyticsEvent::ParameterMap parameters{{"type", PopupTypeName()},
                                                {"error", error.value_or("")}};
        // A popup without a zone reports the id as null.
        parameters["izone_id"] = m_iZone ? m_iZone->Id() : std::string("null");
        QO::C().Analytics().SendEvent(
            AnalyticsEvent(LOAD_FAILED_EVENT, LOAD_FAILED_CHANNEL, std::move(parameters)), false);
        return;
    }
    // Kept as a member because InstantiateContent can be called again later without a new
    // download, as IMSOpenTablePopup::SetData does.
    m_loadedObj = std::move(loadedObject);
    InstantiateContent();
}

engine::Transform* IMSPopup::Find(const char* name) const {
    return IMSUtilities::FindDeepChild(&Transform(), name);
}

void IMSPopup::InstantiateContent() {
    // SetData of a derived popup may come before the download has ended; there is nothing to place
    // yet, and OnAssetBundleLoaded makes this call again when there is.
    if (!m_loadedObj)
        return;
    if (m_loader)
        m_loader->SetActive(false);
    engine::Transform* holder = Content() != nullptr ? &Content()->Transform() : &Transform();
    engine::GameObject* instance = m_loadedObj->Instantiate(holder);
    m_contentInstance = engine::Ref<engine::GameObject>(instance);
    if (instance == nullptr || instance->RectTransformOrNull() == nullptr) {
        QuarloLogger::Error("IMSPopup - the content " + m_loadedObj->Key() + " of iZone " +
                            (m_iZone ? m_iZone->Id() : std::string("null")) +
                            " is not a user-interface object (no rectangle transform); closing "
                            "the popup.");
        CloseButtonClicked();
        return;
    }

    // Content authored at another scale says so by the x scale of "ScaleFactor".
    float factor = 1;
    // The lookup covers the content just placed. The factor is the inverse of the authored scale:
    // an x of 0.5 gives 2, an x of 2 gives 0.5, and a missing node leaves 1.
    if (const engine::Transform* scale = Find("ScaleFactor")) {
        const float x = scale->LocalScale().x;
        // A zero scale would make the content infinitely large.
        if (x != 0)
            factor = 1 / x;
    }
    instance->Transform().SetLocalScale({factor, factor, 1});
    instance->Transform().SetLocalPosition({0, 0, 0});

    HandleNickname();
    RouteSounds();
    MaterialRefresher::RefreshShadersAndMaterials(*instance);
    MaterialRefresher::ReapplyShadersOnTextComponents(*instance);
    // Reached after the content passed the rectangle check, so a failed load or rejected content
    // reports no impression. The cast gives null for no controller or one of another type, and the
    // report is then skipped.
    if (m_iZone) {
        if (auto* ims = dynamic_cast<QuarloPlatformIMSController*>(QuarloIMSController::Instance()))
            ims->FireImpressionTracking(m_iZone);
    }
    HandleTimer();
    HandleCloseButton();
    HandleActionButton();

    // Content placed while the popup is hidden is complete at this point; what follows concerns a
    // popup the player can see, so event 3 is not requested for a hidden one.
    if (!GameObject().ActiveInHierarchy())
        return;
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    // The names are compared as whole strings, and InitPopup has appended the zone's id to this
    // object's name. Changing that suffix on one side alone would keep the event from being
    // requested.
    if (popups != nullptr && popups->GetTopPopupName() == GameObject().Name()) {
        engine::Forget(QO::C().RestTracking().TrackEvent(FIRST_POPUP_TRACKING_EVENT, true, true,
                                                         _firstImsPopupShowDependencyEvents,
                                                         _firstImsPopupShowBlockerEvents),
                       "IMSPopup.TrackEvent");
    }
}

void IMSPopup::HandleCloseButton() {
    // The callback holds a Ref and tests it at each press, because the button's listener can be
    // called independently of this function's lifetime; a raw this would carry no such test.
    engine::Ref<IMSPopup> self(this);
    IMSPopupWiring::WireButton(Find("closeBtn"), [self] {
        if (self)
            self->CloseButtonClicked();
    });
}

void IMSPopup::HandleActionButton() {
    engine::Ref<IMSPopup> self(this);
    // ButtonClicked is virtual, so a derived popup changes what the press does by overriding it
    // and needs no wiring of its own.
    IMSPopupWiring::WireButton(Find("actionBtn"), [self] {
        if (self)
            self->ButtonClicked();
    });
}

void IMSPopup::HandleNickname() {
    const engine::Transform* node = Find("Nickname");
    engine::Text* text =
        node != nullptr ? node->GameObject().GetComponent<engine::Text>() : nullptr;
    if (text == nullptr)
        return;
    const std::string name = ShownName(MPlatformUserModel);
    // A player's name is shown as typed, never read as markup.
    const std::string shown = text->RichText() ? engine::RichTextParser::Escape(name) : name;
    const std::string& format = text->GetText();
    // A text without a placeholder is replaced as a whole: "Nickname" becomes the bare name, while
    // "Hi {0}!" keeps its words around it.
    if (format.find("{0}") == std::string::npos) {
        text->SetText(shown);
        return;
    }
    const std::string args[] = {shown};
    std::optional<std::string> formatted = CompositeFormat::Format(format, args);
    // Format gives no value for a template it refuses, such as one with a stray brace; the plain
    // replacement then still puts the name in and leaves the rest of the template unchanged.
    text->SetText(formatted ? std::move(*formatted) : ReplaceEach(format, "{0}", shown));
}

void IMSPopup::RouteSounds() {
    const engine::Transform* sounds = Find("Sounds");
    if (sounds == nullptr)
        return;
    const QuarloStateController& state = QuarloStateController::Instance();
    // Looks at the direct children of "Sounds" and skips those without an audio source. The name
    // "BGSound" has to match exactly to get the music volume; other names get the effects volume.
    for (int i = 0; i < sounds->ChildCount(); ++i) {
        const engine::GameObject& child = sounds->GetChild(i)->GameObject();
        if (auto* source = child.GetComponent<engine::AudioSource>())
            source->SetVolume(child.Name() == "BGSound" ? state.GetMusicSetting()
                                                        : state.GetSFXSetting());
    }
}

void IMSPopup::ChangeAudioOutputToCorrectMixer(engine::Transform* root,
                                               const std::string& targetObjectsNames,
                                               bool sfxOutput) {
    std::vector<engine::Transform*> found;
    if (!IMSUtilities::FindDeepChildsContains(root, targetObjectsNames, &found)) {
        QuarloLogger::Warn("no audio sources to route to mixer output containing the name " +
                           targetObjectsNames + " found under parent " +
                           (root != nullptr ? root->GameObject().Name() : std::string("null")));
        return;
    }
    const QuarloStateController& state = QuarloStateController::Instance();
    const float volume = sfxOutput ? state.GetSFXSetting() : state.GetMusicSetting();
    for (engine::Transform* node : found)
        if (auto* source = node->GameObject().GetComponent<engine::AudioSource>())
            source->SetVolume(volume);
}

void IMSPopup::HandleTimer() {
    engine::Transform* container = Find("TimerContainer");
    // Without a container, a zone or a view limit there is no countdown to run. Enabled also calls
    // this before the content has arrived, when the container may not exist yet.
    if (container == nullptr || !m_iZone || !m_iZone->ViewLimit())
        return;
    container->GameObject().SetActive(true);
    const engine::Transform* node = IMSUtilities::FindDeepChild(container, "TimerText");
    engine::Text* text =
        node != nullptr ? node->GameObject().GetComponent<engine::Text>() : nullptr;
    if (text == nullptr)
        return;
    const int64_t expires = m_iZone->ViewLimit()->Expires();
    // Writes the raw expiry number until POTimer puts its first countdown text over it.
    text->SetText(std::to_string(expires));
    // Both Enabled and InstantiateContent lead here, so the earlier routine is stopped first;
    // otherwise two countdowns would write the same text and each would close the popup.
    StopRoutine(timerRoutine);
    timerRoutine = {};
    // A hidden popup starts no routine; the call from Enabled starts it once the popup is shown.
    if (GameObject().ActiveInHierarchy())
        timerRoutine = StartRoutine(POTimer(expires, engine::Ref<engine::Text>(text)));
}

engine::Routine IMSPopup::POTimer(int64_t expired, engine::Ref<engine::Text> timerText) {
    if (timerText)
        timerText->GameObject().SetActive(true);
    while (true) {
        // Worked out anew from the absolute expiry on each pass, so a late step or time spent
        // hidden does not stretch the limit. With 1 second left the text is still written; at 0 or
        // below the popup closes.
        const int64_t remaining = DateUtils::TotalSeconds(expired);
        if (remaining < 1) {
            CloseButtonClicked();
            co_return;
        }
        if (timerText)
            timerText->SetText(IMSUtilities::CountdownText(remaining));
        co_yield engine::WaitSecondsRealtime{1};
    }
}

void IMSPopup::CloseButtonClicked() {
    CallClosePopupMethod();
}

void IMSPopup::OnBackButtonClicked() {
    // With a close button of its own, the popup lets the back button do just what that button
    // would allow at this moment: content that hides or disables it also blocks the back button.
    // Without one, back closes the popup.
    if (!m_close_button ||
        (m_close_button->GameObject().ActiveInHierarchy() && m_close_button->IsEnabled()))
        CloseButtonClicked();
}

void IMSPopup::TryShowLoadingOverlay() {
    // All three conditions count: a hidden popup must not cover the screen for others, and Enabled
    // calls this at each showing, also before a download was started or after it ended.
    if (GameObject().ActiveInHierarchy() && !wasContentLoaded && _isLoadingContent) {
        GlobalUIView::ShowLoadingOverlay(0);
        m_showsOverlay = true;
    }
}

void IMSPopup::TryHideLoadingOverlay() {
    // A popup covered while its download ran still takes its overlay down,
    // or nothing would: shown again, it has no download left to wait for.
    if ((GameObject().ActiveInHierarchy() && _isLoadingContent) || m_showsOverlay) {
        GlobalUIView::HideLoadingOverlay();
        m_showsOverlay = false;
    }
}

void IMSPopup::Enabled() {
    // The base class goes first. The countdown and the overlay are then taken up again, since
    // either may have been skipped or taken down while the popup was hidden.
    PopupView::Enabled();
    HandleTimer();
    TryShowLoadingOverlay();
}

void IMSPopup::Disabled() {
    // The overlay is global, so a popup that goes away during its download must not leave it over
    // the rest of the screen. Enabled puts it back if the download still runs.
    TryHideLoadingOverlay();
}

void IMSPopup::Destroyed() {
    StopAllRoutines();
}

int32_t IMSPopup::GetSmallItemsGridSize(const engine::Transform* item) {
    return IMSUtilities::GetSmallItemsGridSize(item);
}

PanelType IMSPopup::GetPurchasedItemType(const QuarloGoodsList& goods, bool shouldGoSmall) {
    // The empty-list check applies to the coin case alone: 500 coins with no goods give
    // Coins_Goods_Small even when shouldGoSmall is false, while no coins and no goods give
    // Goods_Large.
    if (GoodCoinsExtensions::GetGoodsCoinsValue(goods) >= 1)
        return shouldGoSmall || goods.Goods.empty() ? PanelType::Coins_Goods_Small
                                                    : PanelType::Coins_Goods_Large;
    return shouldGoSmall ? PanelType::Goods_Small : PanelType::Goods_Large;
}
