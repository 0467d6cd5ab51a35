/*
 * Ties the component names used in layouts to the code that makes each effect. Types that need no
 * fields are registered by type alone, while the others get a factory that copies JSON fields into
 * a new component before handing it over.
 */
#include "effects/EffectComponents.h"

#include "effects/BgTween.h"
#include "effects/BurstEffect.h"
#include "effects/GXGG.h"
#include "effects/General.h"
#include "effects/MirrorCamera.h"
#include "effects/NumberUpdateEffect.h"
#include "effects/ObjectPool.h"
#include "effects/ShowIcon.h"
#include "effects/TextBeat.h"
#include "effects/TextGradient1.h"
#include "effects/WMXC.h"
#include "engine/layout/ComponentRegistry.h"

void RegisterEffectComponents(engine::ComponentRegistry& registry) {
    using namespace engine::LayoutField;
    registry.Register<BurstEffect>("BurstEffect");
    registry.Register("ObjectPool", [](const nlohmann::json& fields) {
        auto pool = std::make_unique<ObjectPool>();
        // SetMaxCount clamps to 0..10, so a layout can lower the limit but not raise it: 50 gives
        // 10.
        pool->SetMaxCount(Int(fields, "maxCount", 10));
        return pool;
    });
    registry.Register<NumberUpdateEffect>("NumberUpdateEffect");
    registry.Register("TextBeat", [](const nlohmann::json& fields) {
        auto beat = std::make_unique<TextBeat>();
        // The fallbacks for both indices make an empty range, so a wave moves no character until
        // the layout sets EndIndex above StartIndex.
        beat->StartIndex = Int(fields, "StartIndex", 0);
        beat->EndIndex = Int(fields, "EndIndex", 0);
        beat->Speed = Float(fields, "Speed", 0.0f);
        beat->Density = Float(fields, "Density", 0.0f);
        beat->Magnitude = Float(fields, "Magnitude", 0.0f);
        return beat;
    });
    registry.Register("TextGradient1", [](const nlohmann::json& fields) {
        auto gradient = std::make_unique<TextGradient1>();
        // Both colours are in place before the component is returned, so its OnEnable already
        // gives the text the right gradient.
        gradient->topColor = ColorValue(fields, "topColor", engine::Color::White());
        gradient->bottomColor = ColorValue(fields, "bottomColor", engine::Color::Black());
        return gradient;
    });
    registry.Register("BgTween", [](const nlohmann::json& fields) {
        auto light = std::make_unique<BgTween>();
        // Falls back to the class's own 10 seconds; an explicit 0 is kept, and BgTween then logs a
        // warning and does not turn.
        light->speed = Float(fields, "speed", light->speed);
        light->iswait = Bool(fields, "iswait", true);
        return light;
    });
    registry.Register("GXGG", [](const nlohmann::json& fields) {
        // The path is only looked up when the effect is shown, so a wrong one brings a warning
        // then, not here.
        return std::make_unique<GXGG>(String(fields, "GXGGOrigin"));
    });
    registry.Register<WMXC>("WMXC");
    registry.Register<MirrorCamera>("MirrorCamera");
    registry.Register("General", [](const nlohmann::json& fields) {
        return std::make_unique<General>(String(fields, "scaleUI"), String(fields, "countText"));
    });
    registry.Register("ShowIcon", [](const nlohmann::json& fields) {
        return std::make_unique<ShowIcon>(Strings(fields, "targetList"));
    });
}
