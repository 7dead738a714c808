#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace engine {
class Text;
}
class QuarloLocalizationController;

// Shows one translation term on the Text of its object and follows every
// language update while enabled. Needs the localisation controller; without
// one it shows nothing and follows nothing. Main thread only.
class QuarloLocalize : public engine::Component {
public:
    const std::string& TermKey() const { return termKey; }
    void SetTermKey(std::string key) { termKey = std::move(key); }

    // The term's translation in the current language onto the text.
    void UpdateText();

    // QuarloLocalizationController::Instance().
    static QuarloLocalizationController* Controller();
    // The Text of the same object, looked up on first use and kept.
    engine::Text* TextComponent();

protected:
    void Enabled() override;
    void Disabled() override;
    void Start() override;

private:
    std::string termKey;
    engine::Text* textComponent = nullptr;
    engine::SubscriptionId m_subscription;
    QuarloLocalizationController* m_subscribedTo = nullptr;
};
