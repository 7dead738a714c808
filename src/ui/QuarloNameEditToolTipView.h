#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

// The nickname editing tooltip of the profile and avatar screens. Init
// shows it with the current name and opens the on-screen keyboard; every
// change and the end of editing validate the trimmed text (minCharacters to
// maxCharacters UTF-16 units, right to left when it holds Hebrew). Accept
// hands back (trimmed text, true), cancel (the last accepted name, false);
// both hide the tooltip. Saving the name is the caller's business. Main
// thread only.
class QuarloNameEditToolTipView : public engine::Component {
public:
    using ChoiceCallback = std::function<void(const std::string&, bool)>;

    void Init(const std::string& nickname, ChoiceCallback onChoiceClicked);
    void NameTextBoxValueChanged(const std::string& text);
    void NameTextBoxEndEdit(const std::string& text);
    void AcceptClicked();
    void CancelClicked();

    // text without leading and trailing white space.
    static std::string Trim(const std::string& text);

    ChoiceCallback OnChoiceClicked;
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Text> errorText;
    engine::Ref<engine::Text> tooltipHeaderText;
    int32_t maxCharacters = 12;
    int32_t minCharacters = 3;
    engine::Ref<engine::InputField> nameInputField;
    std::string lastNameSelected;

protected:
    void Start() override;

private:
    // Follows the field's change and end-of-edit events (once).
    void Bind();
    bool Validate();
    void PlaySound(const char* key);

    engine::InputField* m_bound = nullptr;
};
