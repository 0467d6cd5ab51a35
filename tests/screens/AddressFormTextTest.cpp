// What the address form's fields show as a player types into them: a text
// longer than its field stays inside it, showing its end where the caret is.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "../app/DriverFixture.h"
#include "engine/platform/SdlSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextPainter.h"

namespace {

constexpr const char* kOpenForm =
    "wait 1\nclick GameRoot/Canvas/StarGameMainView_English/SettingBtn\nwait 0.6\n"
    "click GameRoot/Canvas/StarSettingView/Main/Address\nwait 0.6\n";

// `piece` again and again, to at least `bytes` bytes.
std::string Repeated(const std::string& piece, std::size_t bytes) {
    std::string out;
    while (out.size() < bytes) out += piece;
    return out;
}

// The text the frame draws whose first run is `text`.
std::optional<engine::TextDraw> DrawnText(DriverRun& run, const std::string& text) {
    engine::DrawList list;
    run.driver.Game().Draw(list);
    for (const engine::DrawCommand& command : list.commands) {
        const auto* drawn = std::get_if<engine::TextDraw>(&command);
        if (drawn && !drawn->runs.empty() && drawn->runs.front().text == text) return *drawn;
    }
    return std::nullopt;
}

}  // namespace

TEST(AddressFormText, ATextLongerThanItsFieldStaysInsideAndShowsItsEnd) {
    struct Case {
        const char* name;
        std::string text;
        std::string end;  // what the field must still show
    };
    for (const Case& c : {
             Case{"a 200-character address", Repeated("Jl. Merdeka Barat No. 12, Jakarta ", 199).substr(0, 199) + "Z", "Z"},
             Case{"one long word", std::string(150, 'W') + "END", "END"},
             Case{"Arabic", Repeated("شارع الملك فهد ", 300) + "دبي", "دبي"},
             Case{"emoji", Repeated("😀", 400) + "ok", "ok"},
         }) {
        SCOPED_TRACE(c.name);
        DriverRun run(1, "script");
        run.Run(std::string(kOpenForm) + "type GameRoot/Canvas/AddressUI/Panel/Address " + c.text + "\nframes 1\n");
        std::optional<engine::TextDraw> drawn = DrawnText(run, c.text);
        ASSERT_TRUE(drawn);
        engine::SdlSystem sdl;
        engine::TextPainter painter(nullptr, nullptr, 16, 1u << 20);
        engine::TextLayout layout = painter.Measure(*drawn);
        ASSERT_FALSE(layout.pieces.empty());
        std::string shown;
        for (const engine::TextPiece& piece : layout.pieces) {
            EXPECT_GE(piece.topLeft.x, -1.0f) << piece.text;
            EXPECT_LE(piece.topLeft.x + piece.width, drawn->box.size.x + 1.0f) << piece.text;
            shown += piece.text;
        }
        EXPECT_TRUE(shown.ends_with(c.end)) << shown;
        EXPECT_LT(shown.size(), c.text.size());
    }
}
