// Registers the engine's UI components with the layout component registry,
// under the type names layouts use: "Image", "Text", "Button", "PressTarget",
// "Toggle", "ToggleGroup", "CanvasGroup", "Animator". Fields, besides "type":
//
//   every graphic:  "color": "#rrggbb[aa]", "raycastTarget"
//   Image:          "sprite", "fillMethod": "none" | "horizontal" | "vertical" | "radial",
//                   "fillAmount", "fillOrigin", "fillClockwise", "flipX"
//   Text:           "text" or "key" (a string-table key: the text of the table's
//                   current language when the layout is instantiated), "fontSize", "font", "alignment": "center", "left", "top-right", ...,
//                   "outlineColor", "outlineWidth", "lineSpacing", "wrap"
//   every control:  "interactable"
//   Toggle:         "isOn", "graphic", "group"
//   ToggleGroup:    "allowSwitchOff"
//   CanvasGroup:    "alpha", "interactable", "blocksRaycasts"
//   Animator:       "clips": { name: clip, ... } (see AnimationClip.h), "default"
//
// Unknown values are logged and fall back to the defaults.
#pragma once

namespace engine {

class ComponentRegistry;
class StringTable;
struct TagShades;

// Keyed texts are looked up in `strings`; their named tag colours draw in `shades` (null: the HTML
// meanings). Both must outlive the registry.
void RegisterUiComponents(ComponentRegistry& registry, const StringTable& strings, const TagShades* shades = nullptr);

}  // namespace engine
