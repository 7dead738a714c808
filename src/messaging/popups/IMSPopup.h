#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Task.h"
#include "messaging/PanelType.h"
#include "ui/PopupView.h"

namespace engine {
class Button;
class GameObject;
class Template;
class Text;
class Transform;
}  // namespace engine
class IMSInteractionZone;
class QuarloGoodsList;
class QuarloPlatformUserModel;

// The popup of one interaction zone whose art is an asset bundle on the
// content host. The platform controller has the popups manager make it and
// hands it the zone with InitPopup; from there it works alone: it downloads
// the bundle (the global loading overlay up while that runs and the popup is
// shown), places the bundle's object template under its content holder and
// wires it by child names: "ScaleFactor", "Nickname", "Sounds", "closeBtn",
// "actionBtn", "TimerContainer"/"TimerText". A missing child skips its step.
// It reports the zone's impression, asks once for tracking event 3 when it is
// the top popup, and closes itself (never another popup) when the download
// fails, the content is no user-interface object or the zone's view limit
// runs out.
//
//   auto* popup = object->GetComponent<IMSPopup>();
//   popup->InitPopup(zone, QO::M().User());
//
// The kinds of message popup derive from it and override ButtonClicked (the
// action button) and the loading steps. Main thread only.
class IMSPopup : public PopupView {
public:
    static constexpr uint32_t BUNDLE_VERSION = 1;
    static constexpr const char* LOAD_FAILED_EVENT = "IMS_load_popup_failed";
    static constexpr const char* LOAD_FAILED_CHANNEL = "Marketing";
    static constexpr int32_t FIRST_POPUP_TRACKING_EVENT = 3;
    // Above this the countdown reads in words ("2d 5h"), else as a clock.
    static constexpr int64_t CLOCK_FORM_MAX_SECONDS = 48 * 60 * 60;
    // What a missing, empty or guest nickname reads.
    static constexpr const char* DEFAULT_NICKNAME = "player";

    IMSPopup();

    // The entry point, right after the popup was made: stores the zone and
    // the user (either may be null), stamps the zone's loading start, starts
    // the download of the zone's Source (not awaited) and appends
    // " - " + the zone's id to the popup object's name.
    virtual void InitPopup(std::shared_ptr<IMSInteractionZone> zone, QuarloPlatformUserModel* user);

    // Asks the popups manager to close this popup.
    virtual void CloseButtonClicked();
    // CloseButtonClicked when the popup has no own close button, or when it
    // is active and enabled; otherwise nothing.
    virtual void OnBackButtonClicked();
    // The content's action button; nothing here.
    virtual void ButtonClicked() {}
    // Sets the volume of the audio source of every node under root whose
    // name contains targetObjectsNames to the effects volume (sfxOutput) or
    // the music volume; a Warn line when none matches.
    virtual void ChangeAudioOutputToCorrectMixer(engine::Transform* root,
                                                 const std::string& targetObjectsNames,
                                                 bool sfxOutput);

    // IMSUtilities::GetSmallItemsGridSize.
    static int32_t GetSmallItemsGridSize(const engine::Transform* item);
    // The goods panel for a goods list: with coins, Coins_Goods_Small when
    // shouldGoSmall or the list is empty, else Coins_Goods_Large; without,
    // Goods_Small when shouldGoSmall, else Goods_Large. Never Coins.
    static PanelType GetPurchasedItemType(const QuarloGoodsList& goods, bool shouldGoSmall);

    const std::shared_ptr<IMSInteractionZone>& Zone() const { return m_iZone; }
    // The placed content, or null.
    engine::GameObject* ContentInstance() const { return m_contentInstance.Get(); }
    // The download has ended, with or without content.
    bool WasContentLoaded() const { return wasContentLoaded; }

    // Set on the object template, with the content holder (the popup's
    // Content, field "m_content"; the popup itself when unset).
    engine::Ref<engine::Button> m_close_button;
    engine::Ref<engine::GameObject> m_loader;
    // The tracking events that must have been sent, and must not have been,
    // before event 3: {1} and {5}.
    std::vector<int32_t> _firstImsPopupShowDependencyEvents;
    std::vector<int32_t> _firstImsPopupShowBlockerEvents;

protected:
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

    // Closes on a null object (with the error line and the analytics event
    // "IMS_load_popup_failed"), else keeps it and places it.
    virtual void OnAssetBundleLoaded(std::shared_ptr<engine::Template> loadedObject,
                                     std::optional<std::string> error);
    // Places the kept object under the content holder and wires it.
    virtual void InstantiateContent();
    virtual void HandleCloseButton();
    virtual void HandleActionButton();
    virtual void HandleNickname();
    // Starts the view-limit countdown afresh from the absolute expiry.
    virtual void HandleTimer();
    // One step a real-time second: closes once the expiry is reached.
    virtual engine::Routine POTimer(int64_t expired, engine::Ref<engine::Text> timerText);
    // Shows the global loading overlay while the popup is shown and its
    // download runs.
    virtual void TryShowLoadingOverlay();
    // Hides it when the popup is shown and a download was started, and
    // always when this popup put it up.
    virtual void TryHideLoadingOverlay();
    // The class name the failure event reports as "type".
    virtual std::string PopupTypeName() const { return "IMSPopup"; }

    std::shared_ptr<IMSInteractionZone> m_iZone;
    std::shared_ptr<engine::Template> m_loadedObj;
    engine::Ref<engine::GameObject> m_contentInstance;
    engine::Ref<engine::Transform> m_selectedPanel;
    // Owned by the user controller, which outlives the popups.
    QuarloPlatformUserModel* MPlatformUserModel = nullptr;
    engine::RoutineHandle timerRoutine;
    bool wasContentLoaded = false;
    bool _isLoadingContent = false;
    // This popup put the global loading overlay up and has not taken it
    // down yet.
    bool m_showsOverlay = false;

private:
    engine::Task<void> LoadContent(std::string source);
    void RouteSounds();
    engine::Transform* Find(const char* name) const;
};
