/*
 * Builds an action, derives its use limit and prints it as text. Both constructors fill the same
 * members; the shorter one works out the limit through UseLimitOf, the longer takes it as given.
 * UseLimitOf is static, so a limit can be derived with the caller's own readers before an action
 * exists.
 */
#include "messaging/IMSAction.h"

#include <utility>

IMSAction::IMSAction(int32_t id, std::vector<std::shared_ptr<const IMSActionValue>> values,
                     std::shared_ptr<engine::Json> dynamicContent)
    : m_id(id), m_values(std::move(values)), m_dynamicContent(std::move(dynamicContent)) {
    const std::string name = std::to_string(m_id);
    // Done in the body because m_useLimit is declared before m_dynamicContent: in the initializer
    // list it would read the content before that member was constructed.
    m_useLimit = UseLimitOf(m_dynamicContent.get(), IMSJsonReader("action", name, "dCt."),
                            IMSJsonReader("action", name, "dCt.uLt."));
}

IMSAction::IMSAction(int32_t id, std::vector<std::shared_ptr<const IMSActionValue>> values,
                     std::shared_ptr<engine::Json> dynamicContent,
                     std::shared_ptr<IMSUseLimit> useLimit)
    : m_id(id),
      m_values(std::move(values)),
      m_useLimit(std::move(useLimit)),
      m_dynamicContent(std::move(dynamicContent)) {}

std::shared_ptr<IMSUseLimit> IMSAction::UseLimitOf(const engine::Json* dynamicContent,
                                                   const IMSJsonReader& content,
                                                   const IMSJsonReader& limitReader) {
    // {"uLt": {"cot": 1, "max": 3}} gives a limit of count 1 and max 3.
    const engine::Json* limit = IMSJsonReader::Find(dynamicContent, "uLt");
    // Only a string prints as empty text.
    if (limit == nullptr || (limit->is_string() && limit->get_ref<const std::string&>().empty()))
        return nullptr;
    if (!limit->is_object()) {
        content.WarnWrongKind("uLt", *limit, "an object");
        return nullptr;
    }
    return std::make_shared<IMSUseLimit>(limitReader.Int(limit, "cot"),
                                         limitReader.Int(limit, "max"));
}

std::shared_ptr<const IMSActionValue> IMSAction::Value() const {
    return m_values.empty() ? nullptr : m_values.front();
}

std::string IMSAction::ToString() const {
    std::string text = "ID: " + std::to_string(m_id) + "\nValues: ";
    for (const auto& value : m_values) {
        // A null value still gets its line break, so it shows as a blank line.
        if (value)
            text += value->ToString();
        text += "\n";
    }
    text += "\nDynamic: ";
    text += m_dynamicContent ? IMSJsonReader::Dump(*m_dynamicContent) : "null";
    return text;
}
