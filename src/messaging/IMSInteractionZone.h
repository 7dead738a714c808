#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "messaging/IMSAction.h"
#include "messaging/IMSDynamicContent.h"
#include "messaging/IMSEventComponent.h"
#include "messaging/IMSUseLimit.h"
#include "messaging/IMSViewLimit.h"

class IMSEvent;

// One interaction zone of the document: a banner shown at a screen location
// or a popup, drawn by its template from art on the content host, with its
// actions and its limits on views and uses. The store owns zones and hands
// the same object to every reader.
//
// Built once from Fields; afterwards only the popup index, the asset-bundle
// flag, the origin metadata, the opening event and the loading start change.
// Texts, lists and parts the document left out are absent (nullopt, null),
// which readers tell apart from empty ones.
class IMSInteractionZone : public IMSEventComponent {
public:
    using OptionalParamMap = std::map<std::string, std::string>;
    using Clock = std::chrono::system_clock;

    struct Fields {
        std::string id;
        std::optional<std::string> location;
        std::optional<std::string> metadata;
        std::optional<std::string> source;
        std::optional<std::string> templateId;
        std::optional<std::string> closeBtnType;
        int32_t order = 0;
        std::shared_ptr<IMSAction> action;
        std::optional<std::vector<std::shared_ptr<IMSAction>>> actions;
        std::optional<std::vector<std::string>> childIds;
        std::shared_ptr<IMSDynamicContent> dynamicContent;
        std::optional<std::vector<std::string>> languages;
        std::shared_ptr<IMSViewLimit> viewLimit;
        std::shared_ptr<IMSUseLimit> useLimit;
        bool trackImpressions = false;
        bool trackClicks = false;
        std::shared_ptr<engine::Json> trackingData;
        int32_t popupIndex = 0;
        bool isAssetBundle = false;
        bool isBanner = false;
        std::optional<OptionalParamMap> optionalParams;
    };

    // Every field empty, the origin metadata included.
    IMSInteractionZone() = default;
    // The given fields; the origin metadata is empty text (not absent).
    explicit IMSInteractionZone(Fields fields);

    const std::string& Id() const { return m_fields.id; }
    const std::optional<std::string>& Location() const { return m_fields.location; }
    const std::optional<std::string>& Metadata() const { return m_fields.metadata; }
    const std::optional<std::string>& Source() const { return m_fields.source; }
    const std::optional<std::string>& TemplateId() const { return m_fields.templateId; }
    const std::optional<std::string>& CloseBtnType() const { return m_fields.closeBtnType; }
    int32_t Order() const { return m_fields.order; }
    const std::shared_ptr<IMSAction>& Action() const { return m_fields.action; }
    const std::optional<std::vector<std::shared_ptr<IMSAction>>>& ActionsList() const {
        return m_fields.actions;
    }
    // The actions an index into the zone counts: its list, else its single
    // action (none when it has neither).
    std::vector<std::shared_ptr<IMSAction>> ActionsInOrder() const {
        if (m_fields.actions && !m_fields.actions->empty())
            return *m_fields.actions;
        if (m_fields.action)
            return {m_fields.action};
        return {};
    }
    // The first child is the popup a banner opens.
    const std::optional<std::vector<std::string>>& ChildIds() const { return m_fields.childIds; }
    const std::shared_ptr<IMSDynamicContent>& DynamicContent() const {
        return m_fields.dynamicContent;
    }
    const std::optional<std::vector<std::string>>& Languages() const { return m_fields.languages; }
    const std::shared_ptr<IMSViewLimit>& ViewLimit() const { return m_fields.viewLimit; }
    const std::shared_ptr<IMSUseLimit>& UseLimit() const { return m_fields.useLimit; }
    bool TrackImpressions() const { return m_fields.trackImpressions; }
    bool TrackClicks() const { return m_fields.trackClicks; }
    // Shared and written in place when a banner's impression is tracked.
    const std::shared_ptr<engine::Json>& TrackingData() const { return m_fields.trackingData; }
    bool IsBanner() const { return m_fields.isBanner; }

    int32_t PopupIndex() const { return m_fields.popupIndex; }
    void SetPopupIndex(int32_t index) { m_fields.popupIndex = index; }
    bool IsAssetBundle() const { return m_fields.isAssetBundle; }
    void SetIsAssetBundle(bool isAssetBundle) { m_fields.isAssetBundle = isAssetBundle; }
    // The metadata of the zone that led to this one.
    const std::optional<std::string>& OriginMetadata() const { return m_originMetadata; }
    void SetOriginMetadata(std::optional<std::string> metadata) {
        m_originMetadata = std::move(metadata);
    }
    // The event whose decision opened the zone; null until set.
    const std::shared_ptr<IMSEvent>& OpeningEvent() const { return m_openingEvent; }
    void SetOpeningEvent(std::shared_ptr<IMSEvent> event) { m_openingEvent = std::move(event); }
    const std::optional<Clock::time_point>& LoadingStartTime() const { return m_loadingStartTime; }
    void SetLoadingStartTime(std::optional<Clock::time_point> time) { m_loadingStartTime = time; }

    // The optional parameter under key; nullopt when the zone has none or no
    // such key.
    std::optional<std::string> OptionalParam(const std::string& key) const;
    // A copy of every optional parameter (changing it leaves the zone as it
    // is); nullopt when the zone has none.
    std::optional<OptionalParamMap> OptionalParams() const { return m_fields.optionalParams; }

    // A zone's event is the one that opened it (OpeningEvent): a zone is
    // shown by many events. Throws std::logic_error.
    void SetImsEvent(const std::shared_ptr<IMSEvent>& event) override;

private:
    friend class IMSModelParser;  // the zones of an incremental offer share parameters

    Fields m_fields;
    std::optional<std::string> m_originMetadata;
    std::shared_ptr<IMSEvent> m_openingEvent;
    std::optional<Clock::time_point> m_loadingStartTime;
};
