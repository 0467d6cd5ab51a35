// The bonus features' controls share the board: in every language's cash-mode board each is shown and none stands
// over another, so each of them can be seen and pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../app/DriverFixture.h"
#include "../app/ScreenBox.h"
#include "app/StarfoldGame.h"
#include "engine/scene/Scene.h"

TEST(BoardControls, EachBonusControlOfTheCashModeBoardIsShownAndClearOfTheOthersInEveryLanguage) {
    const std::vector<std::string> controls{"QianDaoBtn", "Turntable/Button", "TreasureChest/ChestBtn", "SignIn/SignInBtn",
                                          "NewSignBtn", "BonusHub/HubBtn"};
    for (const char* locale : {"en_US", "ar_EG", "in_id", "pt_BR", "ru_RU", "th_TH", "ja_JP", "ko_KR", "zh_CN", "hi_IN",
                               "ms_MY", "tl_PH"}) {
        SCOPED_TRACE(locale);
        DriverRun run(1, [locale](Options& o) { o.locale = locale; });
        run.Run("wait 2\n");
        const std::string view = run.One("state\n")["view"].get<std::string>();
        // The daily board's control shows once its day is known and its pop-up is put off.
        run.Run("host SignInPanel onSplashClose\nwait 0.5\nawait\nwait 2\nclick GameRoot/Canvas/" + view +
                "/SignIn/SignInPanel/MainUI/Later\nwait 1\n");
        const engine::Node* board = run.driver.Game().GetScene().Root().Find("GameRoot/Canvas/" + view);
        ASSERT_NE(board, nullptr);
        std::vector<ScreenBox> boxes;
        for (const std::string& control : controls) {
            const engine::Node* node = board->Find(control);
            ASSERT_TRUE(node && node->ActiveInHierarchy()) << control << " is shown in cash mode";
            boxes.push_back(OnScreen(*node));
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << controls[i] << " and " << controls[j];
            }
        }
    }
}
