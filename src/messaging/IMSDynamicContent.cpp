#include "messaging/IMSDynamicContent.h"

#include "messaging/IMSJsonReader.h"

namespace {

// A null entry prints as nothing, like any other absent part of a text form.
void AppendItems(const IMSDynamicContent::JsonList& items, std::string& text) {
    for (const auto& item : items) {
        if (item)
            text += IMSJsonReader::Dump(*item);
        text += "\n";
    }
}

}  // namespace

std::string IMSDynamicContent::ToString() const {
    std::string text;
    AppendItems(m_content, text);
    AppendItems(m_style, text);
    if (m_placeholders)
        text += IMSJsonReader::Dump(*m_placeholders);
    return text.empty() ? "Null" : text;
}
