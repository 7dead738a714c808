/*
 * Binds a widget to its template and writes a pair of numbers into a text through a composite
 * format, for example "{0}/{1}" with 3 and 5 gives "3/5".
 */
#include "missions/views/SimpleMissionTemplateComponentView.h"

#include <array>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "missions/views/SimpleMissionTemplateView.h"
#include "platform/logging/CompositeFormat.h"
#include "platform/logging/QuarloLogger.h"

void SimpleMissionTemplateComponentView::Initialize(SimpleMissionTemplateView* view) {
    _parentView = engine::Ref<SimpleMissionTemplateView>(view);
}

void SimpleMissionTemplateComponentView::WriteNumbers(engine::Text* text, const std::string& format,
                                                      const char* fallback, int32_t first,
                                                      int32_t second) {
    if (text == nullptr)
        return;
    // The fallback replaces only a blank format, not a malformed one. The conditional yields a
    // temporary string, which this reference keeps alive to the end of the function.
    const std::string& used = engine::IsEmptyOrWhiteSpace(format) ? std::string(fallback) : format;
    const std::array<std::string, 2> args{std::to_string(first), std::to_string(second)};
    const std::optional<std::string> written = CompositeFormat::Format(used, args);
    if (!written) {
        // Leaving early keeps the last good text on screen.
        QuarloLogger::WarnFormat("Text format \"{0}\" of {1} is malformed; the text is kept", used,
                                 text->GameObject().Name());
        return;
    }
    text->SetText(*written);
}
