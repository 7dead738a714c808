/*
 * Keeps a chosen index into a list of options, mirrors it in the caption, and builds the popup
 * list from scratch on Show. Value changes from SetValue and SetOptions go through Set, which
 * clamps, refreshes the caption and then notifies. Show creates a blocker and a list whose buttons
 * call back into this object, and Hide, which Disabled also calls, destroys both.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

RectTransform& Child(engine::Transform& parent, const std::string& name, Vector2 anchorMin,
                     Vector2 anchorMax, Vector2 pivot) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent, true);
    // The dereference relies on Create giving the object a RectTransform.
    RectTransform& rect = *object->RectTransformOrNull();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    // With no size delta or offset the rectangle starts out exactly filling its anchors; callers
    // then adjust it.
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

// A canvas of its own drawn and hit in `order` above the others.
void SortAbove(engine::GameObject& object, int order) {
    auto& canvas = object.AddComponent<Canvas>();
    // Without the override the new canvas would draw in the order of the canvas above it.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
}

}  // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
    m_options = std::move(options);
    // The new options must be in place first, as the old index is clamped to them: with value 4
    // and three new options it becomes 2 and listeners hear 2. An index that still fits raises no
    // event, even if its text differs.
    Set(m_value, true);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        m_options.push_back({text, nullptr});
    // Appending leaves the index alone, but the first option added to an empty list becomes the
    // shown one.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_options.clear();
    // Reset directly, so listeners are not told.
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(engine::Text* text) {
    m_captionText = text;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(engine::Image* image) {
    m_captionImage = image;
    RefreshShownValue();
}

int Dropdown::ClampValue(int value) const {
    // An empty list would give std::clamp an upper bound of -1, below the lower one, which is
    // undefined. With three options, 7 becomes 2 and -1 becomes 0.
    if (m_options.empty())
        return 0;
    return std::clamp(value, 0, static_cast<int>(m_options.size()) - 1);
}

void Dropdown::Set(int value, bool notify) {
    const int clamped = ClampValue(value);
    if (clamped == m_value) {
        RefreshShownValue();
        return;
    }
    m_value = clamped;
    // The value and caption are up to date before listeners run.
    RefreshShownValue();
    if (notify)
        m_onValueChanged.Invoke(m_value);
}

void Dropdown::RefreshShownValue() {
    // Indexing relies on m_value being in range, so code that shrinks m_options must correct it
    // before calling this.
    const OptionData* option =
        m_options.empty() ? nullptr : &m_options[static_cast<std::size_t>(m_value)];
    if (engine::Text* caption = m_captionText.Get())
        caption->SetText(option ? option->text : std::string());
    if (engine::Image* image = m_captionImage.Get()) {
        image->SetSprite(option ? option->image : nullptr);
        image->SetEnabled(option && option->image);
    }
}

void Dropdown::Show() {
    // An open list is left as it is, so a second click does not toggle it.
    if (m_list || !IsInteractable())
        return;
    RectTransform* own = GameObject().RectTransformOrNull();
    if (!own)
        return;
    const float rowHeight = m_itemHeight > 0 ? m_itemHeight : own->Rect().height;

    // The blocker covers the whole screen under the list: a press anywhere
    // else closes it rather than reaching what lies below.
    Canvas* root = Canvas::Enclosing(GameObject());
    // Hanging the blocker on the outermost canvas lets its 0..1 anchors span that canvas's whole
    // rectangle; without a canvas it spans just the dropdown.
    engine::Transform* rootTransform =
        root ? &root->RootCanvas().GameObject().Transform() : &GameObject().Transform();
    RectTransform& blocker = Child(*rootTransform, "Blocker", {0, 0}, {1, 1}, {0.5f, 0.5f});
    SortAbove(blocker.GameObject(), ListSortingOrder - 1);
    blocker.GameObject().AddComponent<Image>().SetColor({0, 0, 0, 0});
    blocker.GameObject().AddComponent<Button>().OnClick().AddListener([this] { Hide(); });
    m_blocker = &blocker.GameObject();

    // Anchored to the dropdown's bottom edge with its pivot at the top, the list hangs below at
    // the same width.
    RectTransform& list =
        Child(GameObject().Transform(), "Dropdown List", {0, 0}, {1, 0}, {0.5f, 1});
    list.SetSizeDelta({0, rowHeight * static_cast<float>(m_options.size())});
    SortAbove(list.GameObject(), ListSortingOrder);
    list.GameObject().AddComponent<Image>().SetColor({1, 1, 1, 1});
    m_list = &list.GameObject();

    const float labelSize = m_captionText ? m_captionText->FontSize() : rowHeight * 0.6f;
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        const OptionData& option = m_options[i];
        RectTransform& row = Child(list, "Item " + std::to_string(i), {0, 1}, {1, 1}, {0.5f, 1});
        row.SetSizeDelta({0, rowHeight});
        // Rows are pinned to the list's top and stack downwards: at height 30, row 2 sits at -60.
        row.SetAnchoredPosition({0, -rowHeight * static_cast<float>(i)});
        auto& background = row.GameObject().AddComponent<Image>();
        background.SetColor(static_cast<int>(i) == m_value ? Color{0.85f, 0.9f, 1, 1}
                                                           : Color{1, 1, 1, 1});
        auto& button = row.GameObject().AddComponent<Button>();
        button.SetTargetGraphic(&background);
        // Captured by value, since the listener runs long after the loop has ended.
        const int index = static_cast<int>(i);
        button.OnClick().AddListener([this, index] {
            // Listeners of the value change run while the list is still open.
            SetValue(index);
            Hide();
        });
        float textLeft = 8;
        if (option.image) {
            RectTransform& icon = Child(row, "Item Image", {0, 0}, {0, 1}, {0, 0.5f});
            icon.SetSizeDelta({rowHeight, 0});
            auto& image = icon.GameObject().AddComponent<Image>();
            image.SetSprite(option.image);
            image.SetRaycastTarget(false);
            // With rows 30 high the icon fills 0 to 30 and the text starts at 38, keeping the gap
            // of 8.
            textLeft += rowHeight;
        }
        RectTransform& label = Child(row, "Item Label", {0, 0}, {1, 1}, {0, 0.5f});
        // Narrowing by textLeft and shifting by the same amount keeps the right edge on the row's:
        // in a 200 wide row with an icon, the label runs from 38 to 200.
        label.SetSizeDelta({-textLeft, 0});
        label.SetAnchoredPosition({textLeft, 0});
        auto& text = label.GameObject().AddComponent<engine::Text>();
        text.SetText(option.text);
        // Option text is shown literally, markup included.
        text.SetRichText(false);
        text.SetFontSize(labelSize);
        text.SetColor({0.1f, 0.1f, 0.1f, 1});
        text.SetVerticalAlignment(engine::Text::VerticalAlignment::Middle);
        text.SetRaycastTarget(false);
    }
}

void Dropdown::Hide() {
    // Each reference is checked separately, so calling this with nothing open does nothing.
    if (engine::GameObject* list = m_list.Get()) {
        list->SetActive(false);
        Destroy(list);
    }
    if (engine::GameObject* blocker = m_blocker.Get()) {
        blocker->SetActive(false);
        Destroy(blocker);
    }
    m_list = nullptr;
    m_blocker = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsInteractable())
        Show();
}

void Dropdown::Disabled() {
    Selectable::Disabled();
    Hide();
}

}  // namespace engine
