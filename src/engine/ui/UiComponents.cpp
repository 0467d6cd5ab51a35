/*
 * Builds UI components from the JSON objects of a layout. RegisterUiComponents ties each type name
 * to a factory, which creates the component, copies its fields from the JSON and returns it to the
 * registry's caller as a Component. Fields shared by graphics or by controls are read by
 * ReadGraphic and ReadControl, so a field added there reaches every factory that calls them. Paths
 * and names of other nodes are only stored at this stage, not followed.
 */
#include "engine/ui/UiComponents.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PressTarget.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

namespace {

using json = nlohmann::json;
using LayoutField::Bool;
using LayoutField::ColorValue;
using LayoutField::Float;
using LayoutField::Int;
using LayoutField::String;

// An absent field means "none" and passes without a warning; only a name that matches nothing is
// logged.
FillMethod FillMethodField(const json& j) {
    std::string name = String(j, "fillMethod", "none");
    if (name == "none") return FillMethod::None;
    if (name == "horizontal") return FillMethod::Horizontal;
    if (name == "vertical") return FillMethod::Vertical;
    if (name == "radial") return FillMethod::Radial360;
    Log::Warning("layout fill method '" + name + "' is unknown; the image is drawn whole");
    return FillMethod::None;
}

// "center", "left", "top", "bottom-right", ...: left/right set the horizontal
// side, top/bottom the vertical one, center/middle leave an axis centred.
TextAlignment AlignmentField(const json& j) {
    // The views below point into this string, so it has to outlive the loop.
    std::string text = String(j, "alignment", "center");
    TextAlignment a;
    std::string_view rest = text;
    // Takes one word per turn: "bottom-right" first sets the vertical side, then the horizontal
    // one. When two words name the same axis the later wins, so "left-right" ends up right.
    while (!rest.empty()) {
        std::size_t dash = rest.find('-');
        std::string_view word = rest.substr(0, dash);
        rest = dash == std::string_view::npos ? std::string_view{} : rest.substr(dash + 1);
        if (word == "left") a.h = HAlign::Left;
        else if (word == "right") a.h = HAlign::Right;
        else if (word == "top") a.v = VAlign::Top;
        else if (word == "bottom") a.v = VAlign::Bottom;
        else if (word != "center" && word != "middle") {
            Log::Warning("layout text alignment '" + text + "' is unknown; centred");
            // A fresh value drops what earlier words had set: "top-foo" is centred on both axes,
            // not kept at the top.
            return {};
        }
    }
    return a;
}

// The component's present values serve as the defaults, so each kind keeps its own: a Text, whose
// constructor turns raycastTarget off, stays off unless the layout asks for it.
void ReadGraphic(const json& j, Graphic& g) {
    g.color = ColorValue(j, "color", g.color);
    g.raycastTarget = Bool(j, "raycastTarget", g.raycastTarget);
}

void ReadControl(const json& j, Selectable& control) { control.interactable = Bool(j, "interactable", true); }

// For controls whose one layout field is "interactable". T must derive from Selectable and be
// constructible without arguments; a control with more fields needs its own factory, as Toggle
// has.
template <class T>
std::unique_ptr<Component> MakeControl(const json& j) {
    auto control = std::make_unique<T>();
    ReadControl(j, *control);
    return control;
}

std::unique_ptr<Component> MakeImage(const json& j) {
    auto image = std::make_unique<Image>(String(j, "sprite"));
    ReadGraphic(j, *image);
    image->fillMethod = FillMethodField(j);
    image->fillAmount = Float(j, "fillAmount", 1.0f);
    image->fillOrigin = Int(j, "fillOrigin", 0);
    image->fillClockwise = Bool(j, "fillClockwise", true);
    image->flipX = Bool(j, "flipX", false);
    return image;
}

std::unique_ptr<Component> MakeText(const json& j, const StringTable& strings, const TagShades* shades) {
    auto text = std::make_unique<Text>(String(j, "text"));
    text->shades = shades;
    text->key = String(j, "key");
    // A key wins over a literal "text" in the same object. The lookup happens each time a text is
    // made, and the component keeps the resulting string, so later changes to the table do not
    // reach it from here.
    if (!text->key.empty()) text->text = strings.Get(text->key);
    ReadGraphic(j, *text);
    text->fontSize = Float(j, "fontSize", text->fontSize);
    text->font = String(j, "font", text->font);
    text->alignment = AlignmentField(j);
    text->outlineColor = ColorValue(j, "outlineColor", text->outlineColor);
    text->outlineWidth = Float(j, "outlineWidth", text->outlineWidth);
    text->lineSpacing = Float(j, "lineSpacing", text->lineSpacing);
    text->wrap = Bool(j, "wrap", text->wrap);
    return text;
}

std::unique_ptr<Component> MakeToggle(const json& j) {
    // The constructor only stores the state and the paths. Going through SetIsOn would run the
    // change logic on a toggle that has no node yet.
    auto toggle = std::make_unique<Toggle>(Bool(j, "isOn", false), String(j, "graphic"), String(j, "group"));
    ReadControl(j, *toggle);
    return toggle;
}

std::unique_ptr<Component> MakeToggleGroup(const json& j) {
    auto group = std::make_unique<ToggleGroup>();
    group->allowSwitchOff = Bool(j, "allowSwitchOff", false);
    return group;
}

std::unique_ptr<Component> MakeCanvasGroup(const json& j) {
    auto group = std::make_unique<CanvasGroup>();
    group->alpha = Float(j, "alpha", 1.0f);
    group->interactable = Bool(j, "interactable", true);
    group->blocksRaycasts = Bool(j, "blocksRaycasts", true);
    return group;
}

std::unique_ptr<Component> MakeAnimator(const json& j) {
    Animator::Clips clips;
    // Held in a named variable because items() refers to the object it walks, which must live
    // through the loop. Missing clips become an empty object and raise no warning.
    const json described = j.value("clips", json::object());
    if (described.is_object()) {
        for (const auto& [name, clip] : described.items()) clips.emplace(name, AnimationClip::FromLayout(clip, name));
    } else {
        // The animator is still created, with no clips, so a bad field does not cost the node its
        // component.
        Log::Warning("layout animator 'clips' must map names to clips");
    }
    return std::make_unique<Animator>(std::move(clips), String(j, "default"));
}

}  // namespace

void RegisterUiComponents(ComponentRegistry& registry, const StringTable& strings, const TagShades* shades) {
    registry.Register("Image", MakeImage);
    // The table is captured by reference and the shades as a pointer, so texts made later see the
    // contents both have at that time.
    registry.Register("Text", [&strings, shades](const json& j) { return MakeText(j, strings, shades); });
    registry.Register("Button", MakeControl<Button>);
    registry.Register("PressTarget", MakeControl<PressTarget>);
    registry.Register("InputField", MakeControl<InputField>);
    registry.Register("Toggle", MakeToggle);
    registry.Register("ToggleGroup", MakeToggleGroup);
    registry.Register("CanvasGroup", MakeCanvasGroup);
    registry.Register("Animator", MakeAnimator);
    // Written inline since it reads a single field; layers that give no order share 0 and so keep
    // their tree order when sorted.
    registry.Register("SortingLayer", [](const nlohmann::json& j) {
        auto layer = std::make_unique<SortingLayer>();
        layer->sortingOrder = LayoutField::Int(j, "sortingOrder", 0);
        return layer;
    });
}

}  // namespace engine
