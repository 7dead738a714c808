/*
 * Runs a coroutine that shows one text after another while the component is enabled. Enabled
 * starts Rotate with a fresh cancellation token and Disabled cancels it; Rotate wraps RotateTexts
 * to log its exceptions, since the task is started through Forget and not awaited. The index field
 * carries the position from one run to the next.
 */
#include "ui/QuarloRotatingTextView.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/localisation/QuarloLocalizationController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

void QuarloRotatingTextView::Enabled() {
    labelText = engine::Ref<engine::Text>(GameObject().GetComponent<engine::Text>());
    // Cancels a rotation left from an earlier enable; two loops would both advance index and write
    // to the same label.
    if (rotationCancellationSource)
        rotationCancellationSource->Cancel();
    rotationCancellationSource = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(Run(&QuarloRotatingTextView::Rotate, this, rotationCancellationSource->Token()),
                   "QuarloRotatingTextView");
}

void QuarloRotatingTextView::Disabled() {
    if (rotationCancellationSource)
        rotationCancellationSource->Cancel();
}

engine::Task<void> QuarloRotatingTextView::Rotate(engine::CancellationToken token) {
    try {
        co_await RotateTexts(token);
    } catch (const std::exception& error) {
        // No stack trace is at hand in this build; the line keeps its place.
        QuarloLogger::Error(std::string(ROTATION_ERROR) + error.what() + "\n");
    }
}

std::string QuarloRotatingTextView::TextAt(std::size_t at) const {
    const std::string& text = texts[at];
    if (!localize)
        return text;
    QuarloLocalizationController* localization = QO::C().Localization();
    if (localization == nullptr)
        return text;
    std::string translated = localization->GetTranslation(text);
    // An empty translation falls back to the entry itself, so the label shows the key and not a
    // blank.
    return translated.empty() ? text : translated;
}

engine::Task<void> QuarloRotatingTextView::RotateTexts(
    engine::CancellationToken cancellationToken) {
    while (!cancellationToken.IsCancellationRequested()) {
        // Both would otherwise be a modulo by zero and a null text.
        if (texts.empty())
            throw std::runtime_error("the list of texts is empty");
        if (!labelText)
            throw std::runtime_error("the object has no text component");
        // index is public and may be out of range: with three texts, both 5 and -1 restart at 0.
        if (index < 0 || static_cast<std::size_t>(index) >= texts.size())
            index = 0;
        labelText->SetText(TextAt(static_cast<std::size_t>(index)));
        // Advances before the wait, so a cancelled delay leaves index on the next text. With three
        // texts, 2 gives 3 % 3 = 0.
        index = static_cast<int32_t>((static_cast<std::size_t>(index) + 1) % texts.size());
        co_await engine::Delay(
            engine::Milliseconds(GeneralUtilities::ToMiliseconds(textChangeRate)),
            cancellationToken);
    }
}
