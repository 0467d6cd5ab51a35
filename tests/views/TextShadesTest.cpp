// The red of the texts' colour tags against the indigo panels the key numbers
// stand on, by the WCAG contrast formula, and the game's texts drawing it.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "../TestAssets.h"
#include "../app/DriverFixture.h"
#include "app/StarfoldGame.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "screens/TiXianPanel.h"
#include "views/DialogHost.h"
#include "views/Singleton.h"
#include "views/TextShades.h"

namespace {

// Undoes the sRGB encoding, giving 0 for channel 0 and 1 for 255. Channels up to 10 (10 / 255 =
// 0.039) take the straight part of the curve, 11 and above the power.
double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1; alpha plays no part.
double Luminance(engine::Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

double Contrast(engine::Color a, engine::Color b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Putting the lighter colour on top makes the argument order irrelevant. Equal colours give 1,
    // black on white 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colours of a panel picture's fill gradient.
std::vector<engine::Color> GradientStops(const std::string& svgFile) {
    const std::string svg = FileText(std::string(STARFOLD_ASSET_DIR) + "/" + svgFile);
    std::vector<engine::Color> stops;
    // Matches double-quoted six-digit colours anywhere in the file; the group keeps the # for
    // Parse.
    const std::regex stop("stop-color=\"(#[0-9a-fA-F]{6})\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), stop); it != std::sregex_iterator(); ++it) {
        stops.push_back(*engine::Color::Parse((*it)[1].str()));
    }
    return stops;
}

}  // namespace

TEST(TextShades, TheTagsRedReadsAtFourAndAHalfToOneOnEveryColourOfTheIndigoPanel) {
    const std::vector<engine::Color> stops = GradientStops("Image/ui/dialog.svg");
    // With no stops the loop below would pass without checking anything.
    ASSERT_GE(stops.size(), 2u);
    for (engine::Color panel : stops) {
        SCOPED_TRACE(panel.ToHex());
        EXPECT_GE(Contrast(TextShades::kRed, panel), 4.5);
        // Pure red has luminance 0.2126, so it falls short on panels lighter than about 0.0084,
        // from 0.2626 / 4.5 - 0.05.
        EXPECT_LT(Contrast({255, 0, 0, 255}, panel), 4.5) << "pure red is what was hard to read";
    }
    EXPECT_GT(TextShades::kRed.r, TextShades::kRed.g) << "still a red";
    EXPECT_EQ(TextShades::kRed.g, TextShades::kRed.b);
}

TEST(TextShades, TheGamesTaggedNumbersDrawInTheLighterRed) {
    DriverRun run(1, "script");
    // The answer is set before the panel opens, so that its text can carry the 14.
    run.Run("answer getTomorrowCoins 14\nwait 1\n");
    Singleton<DialogHost>::Instance()->Open(TiXianPanel::kName);
    run.Run("wait 0.5\n");
    engine::Node* line = run.driver.Game().GetScene().Root().Find("GameRoot/Canvas/TiXianPanel/Panel/Savings");
    ASSERT_TRUE(line);
    const auto& runs = line->GetComponent<engine::Text>()->Runs();
    // The run must be exactly "14", which requires the tagged number to be split from the words
    // around it.
    auto number = std::find_if(runs.begin(), runs.end(), [](const engine::TextRun& r) { return r.text == "14"; });
    ASSERT_NE(number, runs.end());
    EXPECT_EQ(number->color, TextShades::kRed);
}
