#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "messaging/IMSActionValue.h"
#include "messaging/IMSEventComponent.h"
#include "messaging/IMSJsonReader.h"
#include "messaging/IMSUseLimit.h"

// What a zone does when the player uses it: the action id (selects the
// action handler: 1 open the cashier, 2 direct buy, ...), its parameters and
// its dynamic content, from which a limit on its uses is derived. The
// dynamic content is a shared JSON object; every holder sees the same one.
class IMSAction : public IMSEventComponent {
public:
    // Derives UseLimit from dynamicContent (UseLimitOf); a value it cannot
    // use is named "action {id}" in its Warn line.
    IMSAction(int32_t id, std::vector<std::shared_ptr<const IMSActionValue>> values,
              std::shared_ptr<engine::Json> dynamicContent);
    // As above, with the use limit already derived by a reader that names
    // the zone the action belongs to.
    IMSAction(int32_t id, std::vector<std::shared_ptr<const IMSActionValue>> values,
              std::shared_ptr<engine::Json> dynamicContent, std::shared_ptr<IMSUseLimit> useLimit);

    // The use limit of a dynamic content: none when it is null, has no "uLt"
    // or the text of "uLt" is empty; otherwise the integers under "cot"
    // (count) and "max" (max) of the "uLt" object, 0 when missing. A "uLt"
    // that is not an object (and not empty text) gives none and a Warn line.
    // content reads the dynamic content's keys, limitReader those of "uLt"; they
    // name the part that holds the action in Warn lines.
    static std::shared_ptr<IMSUseLimit> UseLimitOf(const engine::Json* dynamicContent,
                                                   const IMSJsonReader& content,
                                                   const IMSJsonReader& limitReader);

    int32_t Id() const { return m_id; }
    const std::vector<std::shared_ptr<const IMSActionValue>>& Values() const { return m_values; }
    // The first value, or null when there is none.
    std::shared_ptr<const IMSActionValue> Value() const;
    // Null when the action has no limit.
    const std::shared_ptr<IMSUseLimit>& UseLimit() const { return m_useLimit; }
    // Null when the action has none.
    const std::shared_ptr<engine::Json>& DynamicContent() const { return m_dynamicContent; }
    void SetImsEvent(const std::shared_ptr<IMSEvent>& event) override { imsEvent = event; }

    // "ID: {id}\nValues: " + each value's text form and "\n" + "\nDynamic: "
    // + the dynamic content's JSON text or "null"; for the debug data viewer.
    std::string ToString() const;

private:
    int32_t m_id;
    std::vector<std::shared_ptr<const IMSActionValue>> m_values;
    std::shared_ptr<IMSUseLimit> m_useLimit;
    std::shared_ptr<engine::Json> m_dynamicContent;
};
