// What the address form's fields show as a player types into them: a text
// longer than its field stays inside it, showing its end where the caret is,
// and emoji are drawn from the colour emoji face, not as missing-glyph boxes.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <memory>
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

TEST(AddressFormText, EmojiAreDrawnInColourFromTheEmojiFace) {
    TempDir shots;
    const std::string png = (shots.Path() / "form.png").string();
    DriverRun run(1, "script");
    const std::string typed = "😀😀😀😀";
    auto answers = run.Run(std::string(kOpenForm) + "type GameRoot/Canvas/AddressUI/Panel/People " + typed +
                           "\nwait 0.2\nscreenshot " + png + "\n");
    ASSERT_TRUE(answers.empty()) << answers.front();
    std::optional<engine::TextDraw> drawn = DrawnText(run, typed);
    ASSERT_TRUE(drawn);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(png.c_str()), &SDL_FreeSurface);
    ASSERT_TRUE(loaded);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0), &SDL_FreeSurface);
    ASSERT_TRUE(image);
    // The white text on the field's blue has no yellow; the faces' yellow is everywhere in them. The
    // yellow caret line under the text (the field has the keyboard) lies below the rows looked at.
    int yellow = 0;
    const engine::DrawBox& box = drawn->box;
    for (int y = static_cast<int>(box.center.y - box.size.y / 2); y < box.center.y + 24; ++y) {
        for (int x = static_cast<int>(box.center.x - box.size.x / 2); x < box.center.x + box.size.x / 2; ++x) {
            const auto* pixel = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
            if (pixel[0] > 200 && pixel[1] > 150 && pixel[2] < 90) ++yellow;
        }
    }
    EXPECT_GT(yellow, 4 * 300) << "four faces of about 40 x 40 pixels, mostly yellow";
}
