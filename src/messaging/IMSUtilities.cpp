#include "messaging/IMSUtilities.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/ui/Text.h"
#include "messaging/IMSEvent.h"
#include "messaging/IMSInteractionZone.h"
#include "platform/common/DateUtils.h"

namespace {

const std::string& NameOf(const engine::Transform& node) {
    return node.GameObject().Name();
}

}  // namespace

engine::Transform* IMSUtilities::FindDeepChild(const engine::Transform* aParent,
                                               std::string_view aName) {
    if (aParent == nullptr)
        return nullptr;
    if (engine::Transform* direct = aParent->FindChild(aName))
        return direct;
    for (int i = 0; i < aParent->ChildCount(); ++i)
        if (engine::Transform* found = FindDeepChild(aParent->GetChild(i), aName))
            return found;
    return nullptr;
}

std::vector<engine::Transform*> IMSUtilities::FindDeepChildren(const engine::Transform* aParent,
                                                               std::string_view aName) {
    std::vector<engine::Transform*> found;
    if (aParent == nullptr)
        return found;
    for (int i = 0; i < aParent->ChildCount(); ++i) {
        engine::Transform* child = aParent->GetChild(i);
        if (NameOf(*child) == aName)
            found.push_back(child);
        const auto deeper = FindDeepChildren(child, aName);
        found.insert(found.end(), deeper.begin(), deeper.end());
    }
    return found;
}

bool IMSUtilities::FindDeepChildsContains(const engine::Transform* aParent,
                                          std::string_view aNameContains,
                                          std::vector<engine::Transform*>* foundChildren) {
    if (foundChildren == nullptr || aParent == nullptr)
        return false;
    bool appended = false;
    for (int i = 0; i < aParent->ChildCount(); ++i) {
        engine::Transform* child = aParent->GetChild(i);
        if (NameOf(*child).find(aNameContains) != std::string::npos) {
            foundChildren->push_back(child);
            appended = true;
        }
    }
    for (int i = 0; i < aParent->ChildCount(); ++i)
        appended =
            FindDeepChildsContains(aParent->GetChild(i), aNameContains, foundChildren) || appended;
    return appended;
}

void IMSUtilities::SetTextForTransform(engine::Transform* trns, const std::string& value,
                                       std::optional<int32_t> spriteIndex) {
    if (trns == nullptr)
        return;
    engine::Text* text = trns->GameObject().GetComponent<engine::Text>();
    if (text == nullptr)
        return;
    // A sprite tag would show as plain characters without rich text.
    if (spriteIndex && text->RichText())
        text->SetText("<sprite=" + std::to_string(*spriteIndex) + ">" + value);
    else
        text->SetText(value);
}

void IMSUtilities::SetTextForTransform(const std::string& value, engine::Transform* trns,
                                       std::optional<int32_t> spriteIndex) {
    SetTextForTransform(trns, value, spriteIndex);
}

void IMSUtilities::SetImpressionData(const std::shared_ptr<IMSInteractionZone>& iZone) {
    if (!iZone || !iZone->TrackImpressions() || !iZone->TrackingData())
        return;
    engine::Json& data = *iZone->TrackingData();
    if (!data.is_object())
        return;
    data["mDa"] = iZone->Metadata() ? engine::Json(*iZone->Metadata()) : engine::Json(nullptr);
    const std::shared_ptr<IMSEvent> opening = iZone->OpeningEvent();
    data["eId"] = opening ? opening->Id() : std::string("0");
    data["ts"] = DateUtils::UnixTimestamp();
    if (const auto& start = iZone->LoadingStartTime()) {
        const std::chrono::duration<double> elapsed = IMSInteractionZone::Clock::now() - *start;
        data["lt"] = elapsed.count();
    }
}
