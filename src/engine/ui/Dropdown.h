#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/UiEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class Sprite;
class Text;

// A button that shows the chosen option and, when clicked, opens a list of
// all options to choose from.
//
// Value is the index of the chosen option, kept in range (0 with no
// options); SetValue raises OnValueChanged(value) when it changes,
// SetValueWithoutNotify never. The CaptionText and CaptionImage show the
// chosen option's text and sprite.
//
// Show opens the list: "Dropdown List", a child with its own canvas sorted
// above every other (ListSortingOrder), one "Item N" row (an image, a label
// and the option's sprite) per option under the dropdown, and behind it a
// screen-wide "Blocker" that closes the list when pressed. Choosing a row
// sets the value and closes it; Hide closes it too.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<const Sprite> image;
    };

    static constexpr int ListSortingOrder = 30000;

    const std::vector<OptionData>& Options() const { return m_options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int Value() const { return m_value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    // Not owned; may be null.
    engine::Text* CaptionText() const { return m_captionText.Get(); }
    void SetCaptionText(engine::Text* text);
    engine::Image* CaptionImage() const { return m_captionImage.Get(); }
    void SetCaptionImage(engine::Image* image);
    // Each row's height; 0 uses the dropdown's own height.
    float ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(float height) { m_itemHeight = height < 0 ? 0 : height; }

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(m_list); }
    // The open list's root, or nullptr.
    engine::GameObject* List() const { return m_list.Get(); }

    UiEvent<int>& OnValueChanged() { return m_onValueChanged; }

    void OnPointerClick(PointerEventData& data) override;
    void RefreshShownValue();

protected:
    void Disabled() override;

private:
    void Set(int value, bool notify);
    int ClampValue(int value) const;

    std::vector<OptionData> m_options;
    int m_value = 0;
    float m_itemHeight = 0;
    Ref<engine::Text> m_captionText;
    Ref<engine::Image> m_captionImage;
    Ref<engine::GameObject> m_list;
    Ref<engine::GameObject> m_blocker;
    UiEvent<int> m_onValueChanged;
};

}  // namespace engine
