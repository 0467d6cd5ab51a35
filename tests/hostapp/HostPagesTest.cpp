// The desktop host app as a host behaves: its toast clears the dialogs'
// titles, its withdrawal page pays from the coin account, its first-withdrawal
// dialog leads there and tells the game when the first withdrawal is paid, a
// reached football target is paid, and its texts follow the game's language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "../TestAssets.h"
#include "../app/DriverFixture.h"
#include "../app/ScreenBox.h"
#include "app/StarfoldGame.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostStage.h"
#include "hostapp/HostTexts.h"
#include "hostapp/HostWithdrawals.h"
#include "views/BoardDialogs.h"

namespace {

// Both prefixes end in a slash, so a test appends only the rest of the path. kBoard names the
// English board; a run in another language has a board node of another name and must build its own
// path.
constexpr const char* kPage = "HostApp/Page/";
constexpr const char* kBoard = "GameRoot/Canvas/StarGameMainView_English/";

DesktopHost& Desktop(DriverRun& run) { return *run.driver.Game().Desktop(); }

// The result can be null, which Shown and Held check for. A test that dereferences it directly
// relies on the node being there, as the toast test does after asserting that the toast is shown.
engine::Node* Find(DriverRun& run, const std::string& path) {
    return run.driver.Game().GetScene().Root().Find(path);
}

// A node that does not exist counts as not shown, so a misspelt path also satisfies
// EXPECT_FALSE(Shown(...)).
bool Shown(DriverRun& run, const std::string& path) {
    engine::Node* node = Find(run, path);
    return node && node->ActiveInHierarchy();
}

// Goes through the driver's "text" command and takes the "text" field of its JSON answer, whereas
// Held reads the component itself.
std::string Text(DriverRun& run, const std::string& path) {
    return run.One("text " + path + "\n")["text"].get<std::string>();
}

// What the Text at `path` holds, before any shaping for display.
std::string Held(DriverRun& run, const std::string& path) {
    engine::Node* node = Find(run, path);
    const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    // A missing node or component gives a telling string instead of a crash, so the comparison
    // that fails prints the path that was wrong.
    return text ? text->text : std::string("(no text at ") + path + ")";
}

// Every title shown under `node`: a node named "Title", or a dialog's "…Title…" text.
void ShownTitles(const engine::Node& node, std::vector<const engine::Node*>& titles) {
    // An inactive node ends the walk for its whole subtree, since nothing below it is on screen
    // either.
    if (!node.ActiveInHierarchy()) return;
    // The match is on a part of the name and the walk goes on below a match, so a title nested in
    // another title node is collected as well. Both spellings are needed because find is
    // case-sensitive.
    if (node.Name().find("Title") != std::string::npos || node.Name().find("title") != std::string::npos) {
        titles.push_back(&node);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) ShownTitles(*node.Child(i), titles);
}

int Coins(DriverRun& run) { return Desktop(run).Account().Coins(); }

}  // namespace

// Runs each dialog in a game of its own, raises the host's toast over it and compares the toast's
// screen box with the box of each title then active.
TEST(HostPages, TheToastCoversNoTitleOfADialogTheGameShows) {
    struct Case {
        std::string name;
        std::string open;  // the driver's lines that show the dialog
    };
    // An empty `open` marks the case that needs no driver lines: there the call that raises the
    // toast brings up the reward dialog too.
    std::vector<Case> cases{{"the level's reward dialog", ""},
                            {"the cash screen", std::string("click ") + kBoard + "Cash\nwait 0.6\n"}};
    // The remaining cases come from BoardDialogs::kNames, with the index as the argument of
    // "open", so a name added to that list is covered without a change here.
    for (int index = 0; index < static_cast<int>(BoardDialogs::kNames.size()); ++index) {
        cases.push_back({BoardDialogs::kNames[index], "open " + std::to_string(index) + "\nwait 0.6\n"});
    }
    int seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverRun run;
        run.Run("wait 1\n");
        if (c.open.empty()) {
            AdUtility::ShowRewardDialog(0);  // the host's toast and the game's reward dialog, as after a pass
            run.Run("wait 0.6\n");
        } else {
            run.Run(c.open);
            Desktop(run).Account().Credit(28);
            AdUtility::ShowRewardDialog(1);  // a toast over the dialog
            // One frame is enough to bring the toast up; the dialog below had its 0.6 seconds to
            // open before.
            run.Run("frames 1\n");
        }
        // Must be an ASSERT: the next line dereferences the toast's node and measures it.
        ASSERT_TRUE(Shown(run, "HostApp/Toast"));
        const ScreenBox toast = OnScreen(*Find(run, "HostApp/Toast"));
        std::vector<const engine::Node*> titles;
        ShownTitles(*Find(run, "GameRoot/Canvas"), titles);
        // The node is dereferenced whether or not an ad is up, so it has to exist even while
        // hidden; ShownTitles then returns at once and adds nothing.
        ShownTitles(*Find(run, "HostApp/NativeAd"), titles);  // the card ad some dialogs show
        for (const engine::Node* title : titles) {
            EXPECT_FALSE(OnScreen(*title).Overlaps(toast)) << title->Path();
        }
        // Summed over all cases, because a single dialog may have no title. Without the final
        // check the test would pass even if renamed nodes left the title lists empty.
        seen += static_cast<int>(titles.size());
    }
    EXPECT_GT(seen, 0) << "the dialogs' titles were found";
}

// The sums follow from 1000 coins to the dollar: 450 coins are $0.45, the $0.3 tier takes 300 of
// them, and the 150 left are $0.15.
TEST(HostPages, TheWithdrawPageShowsTheCoinAccountAndPaysItsFirstTierLeftFromIt) {
    DriverRun run;
    run.Run("wait 1\n");
    Desktop(run).Account().Credit(450);
    AdUtility::OpenTXPanel(0);
    run.Run("frames 1\n");
    EXPECT_EQ(Text(run, std::string(kPage) + "Panel/Title"), "Withdraw");
    EXPECT_EQ(Text(run, std::string(kPage) + "Panel/Body"),
              "Coin account: 450 coins ($0.45)\nNext withdrawal: $0.3 for 300 coins");
    EXPECT_EQ(Text(run, std::string(kPage) + "Panel/Action/Label"), "Withdraw $0.3");

    run.Run(std::string("click ") + kPage + "Panel/Action\nframes 1\n");
    EXPECT_EQ(Coins(run), 150);
    // The account's store keeps the ledger as JSON text under one key, so the test parses what was
    // really written and not what the page displays.
    const auto ledger = nlohmann::json::parse(Desktop(run).Account().Store().GetString(HostWithdrawals::kLedgerKey));
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0]["Object"], DesktopHost::kWithdrawPage);
    EXPECT_EQ(ledger[0]["Method"], "coins");
    // The ledger counts in hundredths: 30 is $0.30, which cost 300 coins, or ten coins for each
    // hundredth.
    EXPECT_EQ(ledger[0]["Money"], 30);
    // With today's $0.3 tier used up the page moves on to $1. That takes 1000 coins and the
    // account has 150, hence the 850 still needed.
    EXPECT_EQ(Text(run, std::string(kPage) + "Panel/Body"),
              "$0.3 paid from your coin account\nCoin account: 150 coins ($0.15)\nNext withdrawal: $1 for 1000 coins\n"
              "850 more coins are needed for $1");
    EXPECT_FALSE(Shown(run, std::string(kPage) + "Panel/Action")) << "no button that would only be refused";
    // The withdrawal was recorded under kWithdrawPage but the question is asked for kCashScreen.
    // The answer 0 shows that both draw on one daily allowance, so a tier cannot be paid once on
    // each screen.
    EXPECT_EQ(Desktop(run).Withdrawals().LeftToday(DesktopHost::kCashScreen, 30), 0)
        << "the cash screen's tier of the same account";
    EXPECT_EQ(run.One("pref haveTxCompleted\n")["value"], 1) << "the first withdrawal is told to the game";
    EXPECT_EQ(Text(run, "HostApp/Toast/Text"), "Withdrawal paid   balance $0.15");
}

// Follows the whole path from the board's offer through the dialog to the paid withdrawal, and
// then checks that the offer has gone.
TEST(HostPages, TheFirstWithdrawalDialogLeadsToTheWithdrawPageAndTheBoardStopsOfferingIt) {
    DriverRun run;
    run.Run("wait 1\n");
    // Exactly the price of the $0.3 tier, so the balance after the payment is 0.
    Desktop(run).Account().Credit(300);
    ASSERT_TRUE(Shown(run, std::string(kBoard) + "Offer/ShowTi"));
    run.Run(std::string("click ") + kBoard + "Offer/ShowTi\nframes 1\n");
    EXPECT_EQ(Text(run, std::string(kPage) + "Panel/Title"), "First withdrawal");
    EXPECT_EQ(Text(run, std::string(kPage) + "Panel/Body"),
              "Your first withdrawal is paid from your coin account: 300 coins ($0.30).");
    // The same button path is clicked twice with different effects: here it leads from the dialog
    // to the withdrawal page, and on that page the next click pays.
    run.Run(std::string("click ") + kPage + "Panel/Action\nframes 1\n");
    EXPECT_EQ(Text(run, std::string(kPage) + "Panel/Title"), "Withdraw");
    run.Run(std::string("click ") + kPage + "Panel/Action\nwait 0.1\n");
    EXPECT_EQ(Coins(run), 0);
    EXPECT_EQ(run.One("pref haveTxCompleted\n")["value"], 1);
    EXPECT_EQ(run.One("pref shoutiHaveTxCompleted\n")["value"], 1);
    EXPECT_FALSE(Shown(run, std::string(kBoard) + "Offer/ShowTi")) << "no first cash-out offered after it";
    run.Run(std::string("click ") + kPage + "Close\nframes 1\n");
    EXPECT_FALSE(Shown(run, "HostApp/Page"));

    // Opened again (a game that missed the news): it says so and tells the game once more.
    run.driver.Game().Prefs().SetInt("haveTxCompleted", 0);
    // The pref was just set back to 0, so finding 1 again below proves that opening the dialog
    // repeats the news. The account itself still remembers the withdrawal, which is why the text
    // says it is done.
    AdUtility::ShowDialog(DesktopHost::kFirstWithdrawalDialog);
    run.Run("frames 1\n");
    EXPECT_EQ(Text(run, std::string(kPage) + "Panel/Body"), "Your first withdrawal is done.");
    EXPECT_EQ(run.One("pref haveTxCompleted\n")["value"], 1);
}

TEST(HostPages, APaidCashWithdrawalTellsTheGameItsFirstWithdrawalIsDoneAndAnEnvelopeOneDoesNot) {
    struct Case {
        const char* request;
        int told;  // "haveTxCompleted" after the answer
    };
    // A request reads screen, amount in hundredths, a further field and the request's id. The
    // first two cases are covered by the credits below, 300 coins for 0.30 and 10000 in the
    // envelope account for 10000; the third would need 5000 coins.
    for (const Case& c : {Case{"TiXianPanel,30,6,0123456789abcdef", 1}, Case{"WithdrawalPanel,10000,6,0123456789abcdee", 0},
                          Case{"TiXianPanel,500,6,0123456789abcded", 0}}) {  // refused: 300 coins do not make 5.00
        SCOPED_TRACE(c.request);
        DriverRun run;
        run.Run("wait 1\n");
        Desktop(run).Account().Credit(300);
        Desktop(run).Account().CreditEnvelope(10000);
        AdUtility::SendMesToAndriod("wxtx", c.request);
        run.Run("wait 0.1\n");
        // Where the game was not told, the expected value is JSON null and not 0: the pref must
        // never have been written.
        EXPECT_EQ(run.One("pref haveTxCompleted\n")["value"], c.told ? nlohmann::json(1) : nlohmann::json());
    }
}

TEST(HostPages, AFirstWithdrawalPaidBeforeIsToldAgainWhenTheGameComesUp) {
    TempDir data;
    {
        DesktopHost::Settings settings;
        settings.dataDir = data.Path();
        // The host lives only in this inner block, so it is destroyed before the game below opens
        // a host on the same folder.
        DesktopHost host(settings);
        host.Account().Credit(300);
        ASSERT_EQ(host.Withdrawals().Request("TiXianPanel,30,6,aaaa").value().text, "suss");
    }
    // The game never heard of it (killed before the callback): a fresh game store, the same host account.
    DriverRun run(1, [&](Options& o) { o.dataDir = data.Path().string(); });
    run.Run("wait 3\n");
    EXPECT_EQ(run.One("pref haveTxCompleted\n")["value"], 1);
}

// The count starts at 4993, so the 5000 target is 7 footballs away, as the tip says. The test
// clicks the same button before the target, at the target and once more after the payment.
TEST(HostPages, AReachedFootballTargetPaysWhatThePanelSaidOnce) {
    DriverRun run;
    run.Run("setpref UserFootBallCount int 4993\nsetpref Cup int 10\nwait 1\n");
    run.Run(std::string("click ") + kBoard + "FakePart/FakeBtn\nwait 0.5\nclick " + kBoard +
            "FakePart/FakePanel/Bg/CashOutBtn\n");
    EXPECT_EQ(Text(run, std::string(kBoard) + "FakePart/FakePanel/TipUI/TipTxt"), "Now you can get $0.3 for just 7 footballs");
    EXPECT_FALSE(Shown(run, "HostApp/Page")) << "nothing is handed over before the target";
    EXPECT_EQ(Coins(run), 0);

    run.Run("setpref UserFootBallCount int 5000\nwait 2\n");
    // Taken after the count has reached 5000 but before the click, so the difference below holds
    // only what the click paid and not something that merely reaching the target might credit.
    const double before = Desktop(run).Account().Cash();
    run.Run(std::string("click ") + kBoard + "FakePart/FakePanel/Bg/CashOutBtn\nframes 1\n");
    EXPECT_DOUBLE_EQ(Desktop(run).Account().Cash() - before, 0.3) << "the $0.3 the panel said";
    ASSERT_TRUE(Shown(run, "HostApp/Page"));
    EXPECT_EQ(Text(run, std::string(kPage) + "Panel/Body"),
              "Football target reached: $0.3 paid into your coin account\nCoin account: 300 coins ($0.30)\n"
              "Next withdrawal: $0.3 for 300 coins");
    EXPECT_EQ(Text(run, std::string(kBoard) + "TxPro/Can/Num"), "$0.3") << "the overlay has the new balance";

    // The count is still 5000, so this click meets a reached target again. Coins staying at 300
    // and the page's other text show that the payment is remembered.
    run.Run(std::string("click ") + kPage + "Close\nframes 1\nclick " + kBoard + "FakePart/FakePanel/Bg/CashOutBtn\nframes 1\n");
    EXPECT_EQ(Coins(run), 300) << "the target pays once";
    EXPECT_EQ(Text(run, std::string(kPage) + "Panel/Body"),
              "The football target's $0.3 was paid into this account already\nCoin account: 300 coins ($0.30)\n"
              "Next withdrawal: $0.3 for 300 coins");
}

// Compares the texts with Held and not Text, because shaping for display could alter what is
// shown, for instance in Arabic, while the table holds the plain string.
TEST(HostPages, TheHostsToastsPagesAndAnnouncementsFollowTheGamesLanguage) {
    struct Case {
        const char* locale;
        const char* board;
        const char* title;
        const char* toast;
        const char* announcementStart;
    };
    for (const Case& c : {Case{"en_US", "StarGameMainView_English", "Withdraw", "+{0} coins   balance {1}", "Clear a group"},
                          Case{"ar_EG", "StarGameMainView_Arab", "سحب", "+{0} عملة   الرصيد {1}", "أزل مجموعة"},
                          Case{"th_TH", "StarGameMainView_Thai", "ถอนเงิน", "+{0} เหรียญ   ยอดคงเหลือ {1}", "เคลียร์กลุ่ม"},
                          Case{"ja_JP", "StarGameMainView_Japanese", "出金", "+{0}コイン　残高 {1}", "同じ色"},
                          Case{"ru_RU", "StarGameMainView_Russia", "Вывод", "+{0} монет   баланс {1}", "Убирайте"}}) {
        SCOPED_TRACE(c.locale);
        DriverRun run(1, [&](Options& o) { o.locale = c.locale; });
        run.Run("wait 1\n");
        AdUtility::OpenTXPanel(0);
        AdUtility::ShowRewardDialog(1);
        run.Run("frames 1\n");
        EXPECT_EQ(Held(run, std::string(kPage) + "Panel/Title"), c.title);
        const HostTexts& texts = Desktop(run).Texts();
        EXPECT_EQ(Held(run, std::string(kPage) + "Close/Label"), texts.Table().Get(texts.Language(), "close"));
        // The account began empty, so the reward just credited is also the whole balance. That is
        // why the same coin count serves as the toast's {0} and as the source of its {1}.
        const std::string coins = std::to_string(Coins(run));
        const std::string balance =
            ResultAsString(Desktop(run).Call(HostMethodNamed("getMoneyUnit"), {})) + Desktop(run).Account().CashText();
        EXPECT_EQ(Held(run, "HostApp/Toast/Text"), engine::WithValues(c.toast, {coins, balance}));
        // A refusal says why in the same language.
        AdUtility::SendMesToAndriod("wxtx", "TiXianPanel,5000,6");
        run.Run("frames 1\n");
        // The request for 5000 hundredths becomes 50.00 and, at 1000 coins a unit, 50000 coins;
        // the last two values are what the account really has.
        EXPECT_EQ(Held(run, "HostApp/Toast/Text"),
                  texts.Get("reason.coins", {"50.00", "50000", coins, Desktop(run).Account().CashText()}));
        // The English words must appear for en_US and for no other locale, which catches a
        // language that falls back to English. The std::string on the right makes this a
        // comparison of text and not of pointers.
        EXPECT_EQ(texts.Get("reason.coins").find("Not enough") == std::string::npos, c.locale != std::string("en_US"));
        // The announcement line is not there at once; the long wait gives it time to come up
        // before its text is read.
        run.Run("wait 30\n");
        const std::string line = Held(run, std::string("GameRoot/Canvas/") + c.board + "/Coin/PMD/Mask/Txt");
        // rfind with position 0 can match only at the start, so this checks a prefix: the rest of
        // the line may change without breaking the test.
        EXPECT_EQ(line.rfind(c.announcementStart, 0), 0u) << line;
    }
}

TEST(HostPages, EveryHostTextIsInEveryLanguageAndEachFilePassesMsgfmtCheck) {
    const std::filesystem::path folder = std::filesystem::path(STARFOLD_ASSET_DIR) / HostTexts::kFolder;
    const HostTexts texts(STARFOLD_ASSET_DIR);
    const std::vector<std::string> languages = texts.Table().Languages();
    EXPECT_EQ(languages.size(), 12u) << "one file per language the game speaks";
    // English is the reference. The lists are compared whole, so a key missing from a language
    // fails just as an extra one does.
    const std::vector<std::string> keys = texts.Table().Keys("en");
    for (const std::string& language : languages) {
        EXPECT_EQ(texts.Table().Keys(language), keys) << language;
    }
    // The key comparison above has already run at this point, so a machine without msgfmt skips
    // only the file check.
    if (std::system("command -v msgfmt >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "msgfmt (Debian package gettext, installed by tools/setup.sh) is not on PATH";
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The quotes keep a path with spaces in one piece for the shell. Each entry of the folder
        // is handed to msgfmt, so a file of another kind put there would fail the test.
        const std::string command = "msgfmt --check --output-file=/dev/null '" + entry.path().string() + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << entry.path();
    }
}

TEST(HostPages, ThePlainModesBannerGoesWhenTheHostSwitchesCashModeOn) {
    // The game has to start with cash mode off, as the banner must be up before the switch for its
    // going to mean anything.
    DriverRun run(1, [](Options& o) { o.cash = false; });
    run.Run("wait 1\n");
    ASSERT_TRUE(Shown(run, "HostApp/Banner"));
    // Sent as a callback from the host while the game runs, so the banner has to react to the
    // change itself and not to a setting read at startup.
    run.Run("host AndroidCallBack ChangeIbu $\nframes 1\n");
    EXPECT_FALSE(Shown(run, "HostApp/Banner")) << "the banner is plain mode's";
    EXPECT_TRUE(Shown(run, std::string(kBoard) + "FakePart")) << "the cash row it covered";
}
