#pragma once

#if GONDEL_DEV_TOOLS

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace engine {
class Template;
}

// The developer's cheats panel of the village screen, in development
// builds only (a release build compiles none): six operations that send the
// crafting controller's cheats, without waiting for them, and the way into
// the attack screen (made from attackScreen beside the panel on the first
// attack, so that no attack screen exists, nor asks for the social
// controller, until a developer asks for an attack). The panel's
// template binds its buttons and the balance input to them. While a build
// is under way (from OnStructureClicked to OnStructureBuilt) cheatsButton
// is not interactable; the cheat buttons themselves stay usable.
//
// Inputs are read as decimal int32 (surrounding white space allowed); text
// that is not one makes its cheat do nothing. The tier cheats need the
// evergreen controller and do nothing with another; the attack needs the
// social one. Main thread only.
class CraftingCheatsView : public engine::Component {
public:
    // The panel's template key (in the development catalogue) and the
    // village screen it goes in.
    static constexpr const char* PANEL_KEY = "Crafting/CheatsPanel";
    static constexpr const char* VILLAGE_SCREEN_KEY = "Crafting/CraftingVillageScreen";

    // From now on every village screen built from VILLAGE_SCREEN_KEY gets
    // the panel as its last child and as its cheatsView, when PANEL_KEY is
    // registered (the development catalogue has been read); a screen that
    // already has a cheats panel is left alone, so calling this again adds
    // none. Development runs call it once.
    static void AuthorInTheVillageScreen();

    void OpenCheatsContainer();
    void CloseCheatsContainer();
    // Through the button's double-click protection: drops every other
    // click action and adds onClick.
    void SetButtonLogic(engine::Button& button, std::function<void()> onClick);
    // setTokenBalanceButton is interactable exactly when value is neither
    // empty nor white space.
    void OnTokenBalanceInputFieldChanged(const std::string& value);
    // The same for the input's current text (for template bindings, which
    // pass no text).
    void TokenBalanceInputFieldChanged();

    void PurgePlanButtonClicked();
    void SetTokenBalanceButtonClicked();
    void AlmostCompleteTierButtonClicked();
    void ResetFtueButtonClicked();
    void SetTierButtonClicked();
    void GetVillageAssetsButtonClicked();
    // Enters the attack screen through the attack portal (no user,
    // multiplier 1): the only way a person reaches it. Without an attack
    // portal it first makes attackScreen under the panel's parent, drawn
    // over the panel; without either, or without the social controller, it
    // does nothing.
    void AttackButtonClicked();

    // The text as a decimal int32, or nothing.
    static std::optional<int32_t> ParseInt32(const std::string& text);

    // Set where the panel is authored.
    engine::Ref<engine::Button> almostCompleteTierButton;
    engine::Ref<engine::Button> attackButton;
    std::shared_ptr<engine::Template> attackScreen;
    engine::Ref<engine::Button> cheatsButton;
    engine::Ref<engine::GameObject> cheatsContainer;
    engine::Ref<engine::Button> closeContainerButton;
    engine::Ref<engine::Button> getVillageAssetsButton;
    engine::Ref<engine::Button> purgePlanButton;
    engine::Ref<engine::Button> resetFtueButton;
    engine::Ref<engine::Button> setTierButton;
    engine::Ref<engine::Button> setTokenBalanceButton;
    engine::Ref<engine::InputField> tierInputField;
    engine::Ref<engine::InputField> tokenBalanceInputField;
    engine::Ref<engine::InputField> getVillageAssetsInputField;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    // The input's value, or nothing (no input, not a number).
    static std::optional<int32_t> ValueOf(const engine::Ref<engine::InputField>& input);

    std::vector<engine::ScopedSubscription> m_subscriptions;
};

#endif
