// Both withdrawal screens against the desktop host app (its data folder's
// host-account.db): the money the game shows and the money the host holds
// stay equal through late, repeated and misaddressed answers, and through a
// kill at any frame from the press to the settled answer.
#include <gtest/gtest.h>

#include <csignal>

#include "../LogWatch.h"
#include "../app/DriverFixture.h"
#include "app/StarfoldGame.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/EnvelopeBalance.h"
#include "host/HostMethods.h"
#include "host/WithdrawalRequests.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostWithdrawals.h"

namespace {

using json = nlohmann::json;

// Ends in a slash so that a node's name can be appended directly, as in kBoard + "YuE/Value", the
// board's balance text.
constexpr const char* kBoard = "GameRoot/Canvas/StarGameMainView_English/";

// Yuan is the WithdrawalPanel, paid from the envelope balance; Cash is the TiXianPanel, paid from
// coins. The two settle differently, so the expected amounts below branch on this value.
enum class Screen { Yuan, Cash };

// The object names serve twice: as part of the scene paths and as the address that an onTXCallBack
// answer is sent to. The press, close and open texts are driver commands that end in a newline, so
// further commands can be appended to them.
struct ScreenParts {
    const char* object;
    const char* other;  // the other screen's object
    std::string press;  // the withdraw press
    std::string close;
    std::string open;
};

// The yuan open script carries its own wait. The cash one has none, because MoneyRun::Open first
// has to run frames until the network answer for that screen has come.
ScreenParts PartsOf(Screen screen) {
    if (screen == Screen::Yuan) {
        return {"WithdrawalPanel", "TiXianPanel", "click GameRoot/Canvas/WithdrawalPanel/Panel/WithdrawBtn\n",
                "click GameRoot/Canvas/WithdrawalPanel/Panel/CloseBtn\n", std::string("click ") + kBoard + "YuE\nwait 0.5\n"};
    }
    return {"TiXianPanel", "WithdrawalPanel", "click GameRoot/Canvas/TiXianPanel/Panel/WithdrawBtn\n",
            "click GameRoot/Canvas/TiXianPanel/Panel/BackBtn\n", std::string("click ") + kBoard + "Cash\n"};
}

// The money of both sides: the yuan tier is 100.00 from the envelopes, the cash tier 0.30 (300 coins).
struct Money {
    int balance = 0;  // the game's envelope balance, hundredths
    int wallet = 0;   // the host's envelope wallet
    int coins = 0;    // the host's coins
    std::string sussData;
    // The number of entries in the host's withdrawal ledger. A paid withdrawal adds one entry, so
    // this shows a double payment even where the amounts might hide it.
    std::size_t ledger = 0;
    std::string waiting;  // the game's stored requests
};

// Replaces the three host figures with what the account file holds and passes the game's own
// figures through unchanged. It opens the file itself, so the kill test calls it after its last
// game has gone out of scope. A missing key counts as zero or as an empty ledger.
Money ReadHostFile(const TempDir& data, Money money) {
    auto account = engine::PrefStore::Open(data.Path() / DesktopHost::kAccountFile);
    money.wallet = account->GetInt("envelopeWallet", 0);
    money.coins = account->GetInt("coins", 0);
    money.ledger = json::parse(account->GetString(HostWithdrawals::kLedgerKey, "[]")).size();
    return money;
}

// A game on the desktop host app in a data folder, its money set up: 150.00 of
// envelopes (the host's wallet told of each) and `coins` coins.
struct MoneyRun {
    DriverRun run;
    // The data folder outlives the run, so a second MoneyRun on the same TempDir is a restart of
    // the same game and host account.
    explicit MoneyRun(const TempDir& data) : run(1, [&](Options& o) { o.dataDir = data.Path().string(); }) {}

    StarfoldGame& Game() { return run.driver.Game(); }
    DesktopHost& Host() { return *Game().Desktop(); }
    // Credits the two sides separately: the preference gives the game 150 yuan and CreditEnvelope
    // gives the host 15000 hundredths, which is the same sum. Call it once per data folder, since
    // a repeat would credit the host again.
    void SetUp(int coins) {
        run.Run("setpref thisVideoCount int 3\nsetpref playerYuE float 150\nwait 1\n");
        Host().Account().CreditEnvelope(15000);
        Host().Account().Credit(coins);
    }
    // Opens the screen and, for cash, waits until its tiers can be used. A press before that would
    // come without the server day.
    void Open(Screen screen) {
        run.Run(PartsOf(screen).open);
        if (screen == Screen::Cash) {
            // The tiers and the server day; the day comes over the loopback network.
            EXPECT_TRUE(FramesUntilAnswered(run));
            run.Run("wait 0.5\n");
        }
    }
    std::string Text(const std::string& path) { return run.One("text " + path + "\n")["text"]; }
    bool Shown(const std::string& path) {
        // A path that is not in the scene counts as not shown, so a false result does not prove
        // that the node exists.
        engine::Node* node = Game().GetScene().Root().Find(path);
        return node && node->ActiveInHierarchy();
    }
    // The id of the oldest stored request, or "".
    std::string WaitingId() {
        // The preference is empty when nothing waits, and that is tested first because json::parse
        // throws on an empty text.
        const std::string stored = Game().Prefs().GetString("WithdrawalRequests");
        return stored.empty() ? "" : json::parse(stored)[0]["Id"].get<std::string>();
    }
    // Reads both sides from the running game and host, where ReadHostFile reads the host's side
    // from disk. The game's balance is already in hundredths here, so it compares directly with
    // the wallet.
    Money Now() {
        Money m;
        m.balance = EnvelopeBalance::Hundredths();
        m.wallet = Host().Account().EnvelopeWallet();
        m.coins = Host().Account().Coins();
        m.sussData = Game().Prefs().GetString("SussData");
        m.ledger = json::parse(Host().Account().Store().GetString(HostWithdrawals::kLedgerKey, "[]")).size();
        m.waiting = Game().Prefs().GetString("WithdrawalRequests");
        return m;
    }
};

}  // namespace

// Runs a table of answer orders against a fresh game each time and compares the money before and
// after. Whatever the order, the game and the host must have moved by the same amount, and no
// request may be left waiting.
TEST(WithdrawalAnswers, EachAnswerSettlesOnlyItsOwnRequestOnBothScreens) {
    struct Case {
        const char* name;
        Screen screen;
        // The words are interpreted by the loop below: "press", "frame", "close" and "reopen" act
        // on the screen, "answer X" sends the bare text X, and "again" and "other" send a suss
        // that carries the request's id. A misspelt word matches no branch and is silently
        // skipped, so the case would test less than it seems to.
        std::vector<std::string> steps;
        int coins = 1000;
        int walletTaken = 0;  // the host paid this much of the wallet out before (so it refuses 100.00)
        // Whether this case's own press ends in a payment. It decides every expected amount below,
        // and it stays false when the payment was made through paidElsewhere.
        bool paid = true;
        const char* tip = "";  // the tip shown at the end, when it matters
        bool paidElsewhere = false;  // the host paid the tier's one withdrawal of today after the screen had its tiers
    };
    // The figures follow from the setup: 15000 credited less the 10000 of walletTaken leaves 5000,
    // shown as 50.00, while the tier asks for 100.00.
    const char* shortWallet = "Withdrawal not made: Not enough in the envelope wallet: 100.00 needs more than 50.00";
    // Fields are filled by position, so a case that sets a tip has to spell out coins, walletTaken
    // and paid before it.
    const Case cases[] = {
        {"a refusal queued before the press", Screen::Yuan, {"answer Refused earlier", "press", "frame", "frame"}},
        {"a stale suss before a press the host refuses", Screen::Yuan, {"answer suss", "press", "frame", "frame"}, 1000,
         10000, false, shortWallet},
        {"a stale suss with nothing waiting", Screen::Yuan, {"answer suss", "frame"}, 1000, 0, false},
        {"a second suss", Screen::Yuan, {"press", "frame", "again", "frame"}, 1000, 0, true,
         "100.00 yuan withdrawn, balance 50.00 yuan"},
        {"the answer after the screen closed", Screen::Yuan, {"press", "close", "frame"}},
        {"an answer for the other screen", Screen::Yuan, {"press", "other", "frame"}},
        {"a refusal queued before the press", Screen::Cash, {"answer Refused earlier", "press", "frame", "frame"}},
        {"a stale suss before a press the host refuses", Screen::Cash, {"answer suss", "press", "frame", "frame"}, 1000,
         0, false, "No withdrawal of 0.30 is left today", true},
        {"a stale suss with nothing waiting", Screen::Cash, {"answer suss", "frame"}, 1000, 0, false},
        {"a second suss", Screen::Cash, {"press", "frame", "again", "frame"}},
        {"the answer after the screen closed", Screen::Cash, {"press", "close", "frame", "reopen"}},
        {"an answer for the other screen", Screen::Cash, {"press", "other", "frame"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen == Screen::Yuan ? "yuan: " : "cash: ") + c.name);
        // A new folder for each case keeps stored requests, the ledger and the day's withdrawals
        // from leaking into the next one.
        TempDir data;
        MoneyRun game(data);
        game.SetUp(c.coins);
        // Lowers the host's wallet behind the game's back. The game still shows 150.00 and lets
        // the press through, so the refusal has to come from the host. An empty answer from
        // PayFromEnvelope means that it paid.
        if (c.walletTaken > 0) {
            ASSERT_EQ(game.Host().Account().PayFromEnvelope(c.walletTaken), "");
        }
        game.Open(c.screen);
        // Goes straight to the host with an id of its own, so the game has no stored request for
        // this payment. It has to follow Open: the screen already has its tiers and still offers
        // the one that is now used up.
        if (c.paidElsewhere) {
            game.Host().Call(*FindHostMethod("wxtx"), HostArgs{std::string("TiXianPanel,30,6,0123456789abcdef")});
            game.run.Run("wait 0.5\n");
        }
        const ScreenParts parts = PartsOf(c.screen);
        // Taken after the special setups, so the payment made elsewhere and the drained wallet are
        // part of the baseline and do not show up in the differences.
        const Money before = game.Now();
        std::string id;
        for (const std::string& step : c.steps) {
            if (step == "press") {
                game.run.Run(parts.press);
                // The id is read straight after the press, before a frame runs, because settling
                // removes the stored request. The "again" and "other" steps need the id after that
                // point.
                id = game.WaitingId();
                ASSERT_FALSE(id.empty()) << "stored at the press";
            }
            if (step == "frame") game.run.Run("frames 1\n");
            if (step == "close") game.run.Run(parts.close + "wait 0.5\n");
            if (step == "reopen") game.Open(c.screen);
            // substr(7) cuts off "answer " with its space, so "answer Refused earlier" sends
            // "Refused earlier". Such an answer names no request, and one queued before the press
            // must not settle the request that the press creates.
            if (step.starts_with("answer ")) {
                game.run.Run("host " + std::string(parts.object) + " onTXCallBack " + step.substr(7) + "\n");
            }
            // Sends a two-element list, ["suss", id], which names the request it settles. "again"
            // repeats it to the right screen, where it must not take the money twice; "other"
            // addresses it to the wrong screen, which must not take any.
            if (step == "again" || step == "other") {
                const std::string to = step == "again" ? parts.object : parts.other;
                game.run.Run("host " + to + " onTXCallBack " + json::array({"suss", id}).dump() + "\n");
            }
        }
        game.run.Run("wait 0.5\n");
        const Money after = game.Now();
        EXPECT_EQ(after.waiting, "") << "every request settled";
        const bool yuan = c.screen == Screen::Yuan;
        // A paid yuan case takes 10000 hundredths from both sides, 15000 to 5000. A paid cash case
        // leaves both at 15000 and takes 300 coins instead, 1000 to 700.
        const int took = c.paid ? (yuan ? 10000 : 0) : 0;
        EXPECT_EQ(after.balance, before.balance - took);
        EXPECT_EQ(after.wallet, before.wallet - took) << "the host paid what the game took";
        EXPECT_EQ(after.coins, before.coins - (c.paid && !yuan ? 300 : 0));
        EXPECT_EQ(after.sussData, c.paid && !yuan ? "[30]" : "");
        EXPECT_EQ(after.ledger - before.ledger, c.paid ? 1u : 0u);
        EXPECT_EQ(game.Text(std::string(kBoard) + "YuE/Value"), HundredthsText(after.balance));
        if (!yuan) {
            EXPECT_EQ(game.Shown("GameRoot/Canvas/TiXianPanel/SussPanel"), c.paid) << "the player is told the truth";
        }
        // An empty tip means that the case makes no claim about the message.
        if (*c.tip) {
            EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), c.tip);
        }
    }
}

// Starts the game on one folder up to three times: a child killed after the press, for some cases
// a second child killed during its restart, and a last run that must settle the request. What
// survives a kill is what had reached the disk by then.
TEST(WithdrawalAnswers, AKillAtAnyFrameFromThePressToTheSettledAnswerLosesNothingAndPaysNothingTwice) {
    for (Screen screen : {Screen::Yuan, Screen::Cash}) {
        const ScreenParts parts = PartsOf(screen);
        // Killed k frames after the press, then (for k = 0) once more j frames into the next start.
        const std::vector<std::pair<int, int>> kills = {{0, -1}, {1, -1}, {2, -1}, {0, 0}, {0, 1}, {0, 2}};
        for (auto [k, j] : kills) {
            SCOPED_TRACE(std::string(parts.object) + " killed " + std::to_string(k) + " frames after the press" +
                         (j >= 0 ? ", again " + std::to_string(j) + " frames into the restart" : ""));
            TempDir data;
            // EXPECT_EXIT runs the block in a child process, so the signal ends that child and not
            // the test. SIGKILL cannot be caught and no destructor runs, so nothing gets a last
            // chance to save.
            EXPECT_EXIT(
                {
                    MoneyRun game(data);
                    game.SetUp(1000);
                    game.Open(screen);
                    game.run.Run(parts.press + "frames " + std::to_string(k) + "\n");
                    std::raise(SIGKILL);
                },
                ::testing::KilledBySignal(SIGKILL), "");
            // A j of -1 means no second kill. The restart leaves out SetUp, because the folder
            // already holds the money and crediting it again would spoil the sums.
            if (j >= 0) {
                EXPECT_EXIT(
                    {
                        MoneyRun game(data);
                        game.run.Run("frames " + std::to_string(j) + "\n");
                        std::raise(SIGKILL);
                    },
                    ::testing::KilledBySignal(SIGKILL), "");
            }
            Money after;
            {
                // The inner scope ends this run before ReadHostFile opens the same account file.
                MoneyRun game(data);
                game.run.Run("wait 1\n");
                after = game.Now();
                if (screen == Screen::Cash) {
                    game.Open(screen);
                    // Told now unless it was told before the kill.
                    EXPECT_EQ(game.Shown("GameRoot/Canvas/TiXianPanel/SussPanel"), k == 0);
                    if (k == 0) {
                        EXPECT_EQ(game.Text("GameRoot/Canvas/TiXianPanel/SussPanel/Panel/Text"), "$0.3 paid");
                    }
                }
                EXPECT_EQ(game.Text(std::string(kBoard) + "YuE/Value"), HundredthsText(after.balance));
            }
            after = ReadHostFile(data, after);
            EXPECT_EQ(after.waiting, "");
            EXPECT_EQ(after.ledger, 1u) << "paid once";
            // One payment leaves 15000 - 10000 = 5000 in the wallet, or 1000 - 300 = 700 coins. A
            // lost request would leave the starting sums, and a second payment of the cash tier
            // would leave 400 coins.
            if (screen == Screen::Yuan) {
                EXPECT_EQ(after.wallet, 5000);
                EXPECT_EQ(after.balance, after.wallet) << "the shown balance is what the host holds";
                EXPECT_EQ(after.coins, 1000);
            } else {
                EXPECT_EQ(after.coins, 700);
                EXPECT_EQ(after.sussData, "[30]");
                EXPECT_EQ(after.balance, 15000);
            }
        }
    }
}

// Plants a stored request that the host has no record of, as if the game had stopped between
// storing it and sending it. At the start the game must drop it without touching the balance.
TEST(WithdrawalAnswers, ARequestTheHostNeverReceivedIsDroppedWithoutTakingAnything) {
    TempDir data;
    MoneyRun game(data);
    // The fields match what the game stores at a press, with Money in hundredths: 10000 is 100.00.
    const json stored = json::array({{{"Object", "WithdrawalPanel"}, {"Money", 10000}, {"Id", "00000000deadbeef"}}});
    game.run.Run("setpref WithdrawalRequests string " + stored.dump() + "\nsetpref playerYuE float 150\nwait 1\n");
    game.Host().Account().CreditEnvelope(15000);
    EXPECT_EQ(game.Now().waiting, "");
    EXPECT_EQ(game.Now().balance, 15000);
    EXPECT_EQ(game.Now().wallet, 15000);
    // Two commands in one call come back as a list in the order given. The units differ: the
    // preference holds 150.0 yuan, the host's wallet 15000 hundredths.
    EXPECT_EQ(game.run.One("pref playerYuE\nhostpref envelopeWallet\n"),
              (json{{"answers", {{{"key", "playerYuE"}, {"value", 150.0}}, {{"key", "envelopeWallet"}, {"value", 15000}}}}}))
        << "what a kill loop compares";
    game.Open(Screen::Yuan);
    EXPECT_EQ(AndroidCallBack::Instance->ShownTip(),
              "Withdrawal not made: The host app never received the withdrawal request 00000000deadbeef")
        << "told once the screen is there";
}

// Uses the scripted host, which cannot say what became of an earlier request. The first run quits
// with its request unanswered; the second, on the same folder, has to keep that request waiting,
// show it, and refuse a new press until an answer comes.
TEST(WithdrawalAnswers, AHostWithoutQuestionsKeepsTheRequestWaitingVisiblyUntilItAnswers) {
    TempDir data;
    const auto scripted = [&](Options& o) {
        o.host = "script";
        o.dataDir = data.Path().string();
    };
    const std::string screen = "GameRoot/Canvas/WithdrawalPanel/Panel/";
    {
        // The braces end the first run before the second one opens the same data folder.
        DriverRun run(1, scripted);
        run.Run("answer isIBU true\nsetpref playerYuE float 150\nwait 1\n" + PartsOf(Screen::Yuan).open +
                PartsOf(Screen::Yuan).press + "frames 1\nquit\n");
    }
    DriverRun run(1, scripted);
    // Placed before the first commands, so that the line logged while the game starts up is
    // caught.
    LogWatch log("cannot be asked again");
    run.Run("answer isIBU true\nwait 1\n");
    EXPECT_EQ(run.CallsTo("wxtxQuery").size(), 1u);
    EXPECT_EQ(log.seen.size(), 1u) << "one log line";
    EXPECT_TRUE(run.One("hostpref envelopeWallet\n").contains("error")) << "no desktop host to read";
    run.Run(PartsOf(Screen::Yuan).open);
    engine::Node* pending = run.driver.Game().GetScene().Root().Find(screen + "Pending");
    ASSERT_TRUE(pending);
    EXPECT_TRUE(pending->ActiveInHierarchy()) << "it says it waits";
    EXPECT_EQ(EnvelopeBalance::Hundredths(), 15000) << "nothing taken on a guess";
    run.Run(PartsOf(Screen::Yuan).press + "frames 1\n");
    EXPECT_TRUE(run.CallsTo("wxtx").empty()) << "no second request while one waits";
    // Such a host answers with one text: the screen's waiting request is the one it answers.
    run.Run("host WithdrawalPanel onTXCallBack suss\nframes 1\n");
    EXPECT_EQ(EnvelopeBalance::Hundredths(), 5000);
    EXPECT_FALSE(pending->ActiveInHierarchy());
    EXPECT_EQ(run.One("pref WithdrawalRequests\n")["value"], "");
}

// Covers a text cut off in the middle, an object where a list belongs, and a list with one entry
// of wrong types. Bad data costs one log line, and a readable entry beside it is still asked
// about.
TEST(WithdrawalAnswers, StoredRequestsThatAreNotReadableAreLoggedAndLeftOut) {
    const json good = {{"Object", "WithdrawalPanel"}, {"Money", 10000}, {"Id", "00000000deadbeef"}};
    struct Case {
        const char* name;
        std::string stored;
        std::size_t asked;  // the readable requests, asked about at the start
    };
    // In the last case Money is a text and Id a number, so that entry is left out while the good
    // one leads to the single wxtxQuery call.
    for (const Case& c : {Case{"not JSON", "[{\"Object\":", 0},
                          Case{"not a list", json{{"Object", "WithdrawalPanel"}}.dump(), 0},
                          Case{"a bad entry beside a good one",
                               json::array({{{"Object", "TiXianPanel"}, {"Money", "30"}, {"Id", 7}}, good}).dump(), 1}}) {
        SCOPED_TRACE(c.name);
        TempDir data;
        MoneyRun game(data);
        LogWatch log("not readable");
        game.run.Run("setpref WithdrawalRequests string " + c.stored + "\nwait 1\n");
        EXPECT_EQ(log.seen.size(), 1u);
        EXPECT_EQ(game.run.CallsTo("wxtxQuery").size(), c.asked);
        for (const char* screen : {"WithdrawalPanel", "TiXianPanel"}) {
            EXPECT_FALSE(WithdrawalRequests::Instance->Waiting(screen))
                << "the good one answered (never received), the rest left out";
        }
    }
}
