// The driver's `text PATH`: the string a Text shows, as drawn.
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "app/StarfoldGame.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace {

const std::string kLevelLabel = "GameRoot/Canvas/StarGameMainView_English/Level/Label";

TEST(DriverText, PrintsTheDisplayedStringWithRightToLeftTextShaped) {
    DriverRun run;
    EXPECT_EQ(run.One("wait 1\ntext " + kLevelLabel + "\n"),
              (nlohmann::json{{"path", kLevelLabel}, {"text", "LEVEL"}}));

    engine::Node* label = run.driver.Game().GetScene().Root().Find(kLevelLabel);
    ASSERT_TRUE(label);
    // Texts are written in logical order with rich-text tags; the answer is what the eye reads left to right.
    label->GetComponent<engine::Text>()->text = "<color=red>الرصيد</color> 250";
    EXPECT_EQ(run.One("text " + kLevelLabel + "\n")["text"], "250 \uFEAA\uFEF4\uFEBB\uFEAE\uFEDF\uFE8D");
}

TEST(DriverText, AnswersAnErrorWithoutATextAtThePath) {
    DriverRun run;
    struct Case { std::string line; std::string error; };
    const Case cases[] = {
        {"text GameRoot/Canvas/Nothing", "no node at 'GameRoot/Canvas/Nothing'"},
        {"text GameRoot/Canvas/StarGameMainView_English/Level", "no text at 'GameRoot/Canvas/StarGameMainView_English/Level'"},
        {"text", "usage: text PATH"},
    };
    run.Run("wait 1\n");
    for (const Case& c : cases) EXPECT_EQ(run.One(c.line + "\n"), (nlohmann::json{{"error", c.error}})) << c.line;
}

}  // namespace
