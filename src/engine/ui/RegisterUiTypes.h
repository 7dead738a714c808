#pragma once

namespace engine {

class Types;

// Registers the UI module's components for data templates and scenes, under
// "engine." names, with their fields (set through the components' own
// setters, so data gets the same checks as code) and the methods that
// UiEvent listeners may call: engine.Canvas, engine.CanvasScaler,
// engine.CanvasGroup, engine.Camera, engine.Image, engine.WarpImage
// ("columns", "rows": its grid), engine.Text,
// engine.Button, engine.Slider, engine.ScrollRect, engine.InputField,
// engine.HorizontalLayoutGroup, engine.VerticalLayoutGroup,
// engine.GridLayoutGroup, engine.LayoutElement, engine.ContentSizeFitter and
// engine.RectMask2D; their enums by enumerator name; and the value structs
// engine.RectOffset, engine.ColorBlock and engine.SpriteState. Field names
// are the properties' names in lower camel case ("raycastTarget",
// "fontSize"). Call once from main and from test fixtures, after
// RegisterDataTypes; calling it again is harmless.
void RegisterUiTypes(Types& types);

}  // namespace engine
