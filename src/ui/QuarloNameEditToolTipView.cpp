/*
 * Edits a nickname in a tooltip and reports the choice through a callback. Init fills the field
 * and Bind hooks its events to Validate, which switches the error text, the header and the accept
 * button together. Accept and cancel both call the callback first and then hide the object;
 * lastNameSelected carries the name that cancel reports.
 */
#include "ui/QuarloNameEditToolTipView.h"

#include "device/Services.h"
#include "device/System.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/BidiTextHelper.h"
#include "platform/locator/QO.h"

namespace {

// Tests ASCII white space only; the bytes of wider Unicode spaces are left in the name.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

// Moves both ends inwards: "  Ann " becomes "Ann". In a text of nothing but spaces begin reaches
// end, the second loop does not run and the result is empty.
std::string QuarloNameEditToolTipView::Trim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

void QuarloNameEditToolTipView::Start() {
    Bind();
}

void QuarloNameEditToolTipView::Bind() {
    // Both Start and Init call this; m_bound keeps the same field from getting its listeners
    // twice, which would validate each change twice.
    if (!nameInputField || m_bound == nameInputField.Get())
        return;
    m_bound = nameInputField.Get();
    m_bound->OnValueChanged().AddListener(this,
                                          &QuarloNameEditToolTipView::NameTextBoxValueChanged);
    m_bound->OnEndEdit().AddListener(this, &QuarloNameEditToolTipView::NameTextBoxEndEdit);
}

void QuarloNameEditToolTipView::Init(const std::string& nickname, ChoiceCallback onChoiceClicked) {
    GameObject().SetActive(true);
    if (errorText)
        errorText->GameObject().SetActive(false);
    if (tooltipHeaderText)
        tooltipHeaderText->GameObject().SetActive(true);
    OnChoiceClicked = std::move(onChoiceClicked);
    // Until a name is accepted, this is what cancel hands back.
    lastNameSelected = nickname;
    // Done here as well as in Start, so that the listeners are in place before the text is set
    // below.
    Bind();
    if (!nameInputField)
        return;
    // A player's name is shown as typed, never as markup.
    if (engine::Text* shown = nameInputField->TextComponent())
        shown->SetRichText(false);
    nameInputField->SetText(nickname);
    nameInputField->ActivateInputField();
    if (const auto& system = device::Services::Current().System)
        system->ShowKeyboard(nickname);
}

bool QuarloNameEditToolTipView::Validate() {
    if (!nameInputField)
        return false;
    BidiTextHelper::MakeRTL(nameInputField.Get());
    // The length is that of the trimmed text: with the default minimum of 3, "Al " counts 2 and is
    // refused. A character outside the basic plane, such as most emoji, counts 2.
    const int32_t length = engine::Utf16Length(Trim(nameInputField->Text()));
    const bool valid = length >= minCharacters && length <= maxCharacters;
    if (errorText)
        errorText->GameObject().SetActive(!valid);
    if (tooltipHeaderText)
        tooltipHeaderText->GameObject().SetActive(valid);
    if (acceptButton)
        acceptButton->SetInteractable(valid);
    return valid;
}

void QuarloNameEditToolTipView::NameTextBoxValueChanged(const std::string&) {
    Validate();
}

void QuarloNameEditToolTipView::NameTextBoxEndEdit(const std::string&) {
    // An invalid name leaves the field active, so the player can go on correcting it.
    if (Validate() && nameInputField)
        nameInputField->DeactivateInputField();
}

void QuarloNameEditToolTipView::PlaySound(const char* key) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(key);
}

void QuarloNameEditToolTipView::AcceptClicked() {
    // The button is off while the text is invalid; a call from elsewhere is
    // held to the same bounds.
    if (!Validate())
        return;
    PlaySound("ApplyButton");
    // Safe to dereference, since Validate returns false without a field. The name is stored before
    // the callback, so a later cancel reports the accepted one.
    lastNameSelected = Trim(nameInputField->Text());
    if (OnChoiceClicked)
        OnChoiceClicked(lastNameSelected, true);
    GameObject().SetActive(false);
}

void QuarloNameEditToolTipView::CancelClicked() {
    PlaySound("ClosePopup");
    // The typed text is dropped; the callback gets the stored name and false.
    if (OnChoiceClicked)
        OnChoiceClicked(lastNameSelected, false);
    GameObject().SetActive(false);
}
