/*
 * Connects a developer panel's buttons to the crafting controller's cheat calls and adds the panel
 * to the village screen, compiled only when GONDEL_DEV_TOOLS is set. The click handlers look up
 * the controller afresh, take a number from an input field where they need one, and do nothing if
 * either is lacking; the cheat tasks are started without being awaited. While enabled, the view
 * also listens to the controller, locking the cheats button from a structure click until a
 * structure has been built.
 */
#include "crafting/views/CraftingCheatsView.h"

#if GONDEL_DEV_TOOLS

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <utility>

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/controllers/QuarloCraftingEvergreenController.h"
#include "crafting/controllers/QuarloCraftingSocialController.h"
#include "crafting/views/BaseCraftingVillageUI.h"
#include "crafting/views/CraftingAttackUIPortal.h"
#include "engine/assets/Template.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

// Takes an unsigned char because std::isspace is undefined for negative values other than EOF,
// which a plain char can hold for the bytes of non-ASCII text.
bool IsSpace(unsigned char c) {
    return std::isspace(c) != 0;
}

// Null both without a controller and when the current one is of another kind, since dynamic_cast
// of a null pointer gives null; callers need just one check.
QuarloCraftingEvergreenController* Evergreen() {
    return dynamic_cast<QuarloCraftingEvergreenController*>(QuarloCraftingController::Instance());
}

}  // namespace

void CraftingCheatsView::Created() {
    if (cheatsButton)
        cheatsButton->GameObject().SetActive(false);
    if (cheatsContainer)
        cheatsContainer->SetActive(false);
}

void CraftingCheatsView::Enabled() {
    // Clearing first keeps a repeated enabling from handling each event twice.
    m_subscriptions.clear();
    // Only a controller that exists now is listened to; one created later is picked up at the next
    // enabling.
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    if (controller == nullptr)
        return;
    // The handlers capture this, so the subscriptions must not outlive the view; Disabled drops
    // them.
    m_subscriptions.push_back(controller->OnStructureClicked.AddScoped([this](int32_t) {
        if (cheatsButton)
            cheatsButton->SetInteractable(false);
    }));
    m_subscriptions.push_back(
        controller->OnStructureBuilt.AddScoped([this](std::shared_ptr<CraftingBuildResponseModel>) {
            if (cheatsButton)
                cheatsButton->SetInteractable(true);
        }));
}

void CraftingCheatsView::Disabled() {
    m_subscriptions.clear();
}

void CraftingCheatsView::OpenCheatsContainer() {
    if (cheatsContainer)
        cheatsContainer->SetActive(true);
}

void CraftingCheatsView::CloseCheatsContainer() {
    if (cheatsContainer)
        cheatsContainer->SetActive(false);
}

void CraftingCheatsView::SetButtonLogic(engine::Button& button, std::function<void()> onClick) {
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(button);
    // Existing listeners go before the new one is added, so that a button set up twice runs only
    // the latest action.
    protection.RemoveAllOtherListeners();
    protection.AddButtonClickedAction(std::move(onClick));
}

void CraftingCheatsView::OnTokenBalanceInputFieldChanged(const std::string& value) {
    if (!setTokenBalanceButton)
        return;
    // all_of is true for an empty range, so empty and all-blank text both disable the button. Text
    // such as abc enables it, and is turned down by ParseInt32 on the click.
    setTokenBalanceButton->SetInteractable(!std::all_of(value.begin(), value.end(), IsSpace));
}

void CraftingCheatsView::TokenBalanceInputFieldChanged() {
    OnTokenBalanceInputFieldChanged(tokenBalanceInputField ? tokenBalanceInputField->Text() : "");
}

// Reads one whole decimal int32 with optional white space around it and one optional sign;
// anything else gives nullopt. For " +42 " the blanks are trimmed, the plus is skipped and 42 is
// returned. A plus on its own or before a minus isn't skipped, so from_chars refuses it; otherwise
// +-5 would pass as -5.
std::optional<int32_t> CraftingCheatsView::ParseInt32(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && IsSpace(static_cast<unsigned char>(text[end - 1])))
        --end;
    // from_chars takes a minus but no plus.
    if (begin < end && text[begin] == '+' && end - begin > 1 && text[begin + 1] != '-')
        ++begin;
    if (begin == end)
        return std::nullopt;
    int32_t value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    const auto [stop, error] = std::from_chars(first, last, value, 10);
    // from_chars stops at the first character that doesn't fit: 12a yields 12 with stop at the a,
    // so only reaching last proves that the whole text was a number. A value too large, such as
    // 2147483648, comes back as an error.
    if (error != std::errc() || stop != last)
        return std::nullopt;
    return value;
}

std::optional<int32_t> CraftingCheatsView::ValueOf(const engine::Ref<engine::InputField>& input) {
    if (!input)
        return std::nullopt;
    return ParseInt32(input->Text());
}

void CraftingCheatsView::PurgePlanButtonClicked() {
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
        engine::Forget(controller->CheatPurgePlan(), "CraftingCheatsView");
}

void CraftingCheatsView::SetTokenBalanceButtonClicked() {
    const std::optional<int32_t> value = ValueOf(tokenBalanceInputField);
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    if (value && controller != nullptr)
        engine::Forget(controller->CheatSetTokenBalance(*value), "CraftingCheatsView");
}

void CraftingCheatsView::AlmostCompleteTierButtonClicked() {
    if (QuarloCraftingEvergreenController* controller = Evergreen())
        engine::Forget(controller->CheatAlmostCompleteTier(), "CraftingCheatsView");
}

void CraftingCheatsView::ResetFtueButtonClicked() {
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
        engine::Forget(controller->CheatResetFtue(), "CraftingCheatsView");
}

void CraftingCheatsView::SetTierButtonClicked() {
    const std::optional<int32_t> value = ValueOf(tierInputField);
    QuarloCraftingEvergreenController* controller = Evergreen();
    if (value && controller != nullptr)
        engine::Forget(controller->CheatSetTier(*value), "CraftingCheatsView");
}

void CraftingCheatsView::AttackButtonClicked() {
    // Only the social variant attacks: with another the screen would ask for
    // a controller it cannot have.
    if (dynamic_cast<QuarloCraftingSocialController*>(QuarloCraftingController::Instance()) ==
        nullptr)
        return;
    // A new screen is made only when no attack portal is alive, so later clicks enter the existing
    // one again. It goes under this panel's parent, beside the panel rather than inside it.
    if (CraftingAttackUIPortal::AttackInstance() == nullptr && attackScreen) {
        engine::Transform* parent = GameObject().Transform().Parent();
        if (engine::GameObject* made = attackScreen->Instantiate(parent))
            made->Transform().SetAsLastSibling();
    }
    // Asked for again because a newly made portal registers itself when it is created. If there is
    // still none, the click does nothing.
    if (CraftingAttackUIPortal* portal = CraftingAttackUIPortal::AttackInstance())
        portal->Enter();
}

void CraftingCheatsView::AuthorInTheVillageScreen() {
    engine::Templates::Extend(VILLAGE_SCREEN_KEY, [](engine::GameObject& screen) {
        // The screen is left alone if it has no village UI, if the panel's template isn't
        // registered, or if it already has a cheats view, so a repeated run adds no second panel.
        // The search includes inactive objects because the panel is switched off below and would
        // otherwise be overlooked.
        auto* village = screen.GetComponent<BaseCraftingVillageUI>();
        if (village == nullptr || village->cheatsView ||
            !engine::Templates::IsRegistered(PANEL_KEY) ||
            screen.GetComponentInChildren<CraftingCheatsView>(engine::IncludeInactive::Yes))
            return;
        engine::GameObject* panel =
            engine::GameObject::Attach(engine::Templates::Build(PANEL_KEY), &screen.Transform());
        // Hidden until the village shows it with its other elements: the
        // screen takes taps in the Lobby too, while it is see-through.
        if (panel != nullptr) {
            panel->SetActive(false);
            // Gives the village the reference it needs to show the panel, and makes the check
            // above find it next time.
            village->cheatsView = panel;
        }
    });
}

void CraftingCheatsView::GetVillageAssetsButtonClicked() {
    const std::optional<int32_t> value = ValueOf(getVillageAssetsInputField);
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    if (value && controller != nullptr)
        engine::Forget(controller->CheatGetVillageAssets(*value), "CraftingCheatsView");
}

#endif
