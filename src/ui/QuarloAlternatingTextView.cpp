/*
 * Steps through a list of terms in one coroutine that the first enabling with a text box starts.
 * Disabled cancels the token that the coroutine waits on, and m_started is never cleared, so
 * enabling the object again does not restart it.
 */
#include "ui/QuarloAlternatingTextView.h"

#include "engine/core/Duration.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/localisation/QuarloLocalizationController.h"
#include "platform/locator/QO.h"

void QuarloAlternatingTextView::Enabled() {
    if (m_started || !textBox)
        return;
    m_started = true;
    engine::Forget(Run(&QuarloAlternatingTextView::Cycle, this), "QuarloAlternatingTextView");
}

void QuarloAlternatingTextView::Disabled() {
    source.Cancel();
}

engine::Task<void> QuarloAlternatingTextView::Cycle() {
    const engine::CancellationToken token = source.Token();
    // An empty list ends at once, looping or not.
    if (translateTermsList.empty())
        co_return;
    // With two terms and timeToWait 10, the texts appear at 0 and 10 seconds and the pass ends at
    // 20. Then loopTexts, read afresh after each pass, either starts again with the first term or
    // leaves the second on screen.
    do {
        for (std::size_t i = 0; i < translateTermsList.size(); ++i) {
            if (QuarloLocalizationController* localization = QO::C().Localization()) {
                const std::string text = localization->GetTranslation(translateTermsList[i]);
                if (!text.empty() && textBox)
                    textBox->SetText(text);
            }
            co_await engine::Delay(
                engine::Milliseconds(GeneralUtilities::ToMiliseconds(timeToWait)), token);
            if (token.IsCancellationRequested())
                co_return;
        }
    } while (loopTexts && !token.IsCancellationRequested());
}
