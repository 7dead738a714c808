#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"

#include "messaging/IMSEventComponent.h"

// The content, style and placeholders of a zone, as shared JSON objects:
// banners and popups read item 0 of Content for its goods ("gds"), counts
// ("cot") and purchase metadata ("pMe"). A list entry is null where the
// document held something other than an object there.
class IMSDynamicContent : public IMSEventComponent {
public:
    using JsonList = std::vector<std::shared_ptr<engine::Json>>;

    IMSDynamicContent(JsonList content, JsonList style, std::shared_ptr<engine::Json> placeholders)
        : m_content(std::move(content)),
          m_style(std::move(style)),
          m_placeholders(std::move(placeholders)) {}

    const JsonList& Content() const { return m_content; }
    const JsonList& Style() const { return m_style; }
    // Null when the document gave none.
    const std::shared_ptr<engine::Json>& Placeholders() const { return m_placeholders; }
    void SetImsEvent(const std::shared_ptr<IMSEvent>& event) override { imsEvent = event; }

    // The JSON text of each content item and then each style item, each
    // followed by "\n", then the placeholders' text; "Null" when that is
    // empty. For the debug data viewer.
    std::string ToString() const;

private:
    JsonList m_content;
    JsonList m_style;
    std::shared_ptr<engine::Json> m_placeholders;
};
