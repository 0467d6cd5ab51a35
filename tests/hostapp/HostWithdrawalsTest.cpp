/*
 * Checks how withdrawal requests are paid, refused, recorded and repeated, on three levels:
 * HostWithdrawals alone with a test payer, a DesktopHost without a game, and a whole game run. In
 * a game run a request goes out through AdUtility, the host charges the account and writes the
 * ledger, and the answer comes back through callbacks that a test registers beforehand and reads
 * after letting the run advance. Amounts are in hundredths of a unit and 1000 coins make a unit,
 * so a request for 30 costs 300 coins. The daily allowance of a tier, the records and the answers
 * to repeated ids must all agree with that one ledger.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../app/DriverFixture.h"
#include "app/Options.h"
#include "app/StarfoldGame.h"
#include "engine/prefs/PrefStore.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/HostCallbacks.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostTexts.h"

namespace {

// What the host answers a screen, by callback method.
struct ScreenAnswers {
    // Keyed by method name. Reading a method that was never called creates an empty list, so a
    // missing answer shows up as size 0.
    std::map<std::string, std::vector<std::string>> by;
    ScreenAnswers(DriverRun& run, const std::string& object) {
        for (const char* method : {"onTXCallBack", "onRecordCallBack"}) {
            // The callback holds `this`, so the object has to stay where it is for as long as the
            // run may still deliver answers. Only the first text is kept; a test that cares about
            // the echoed id registers a callback of its own.
            run.driver.Game().Callbacks().Register(object, method, [this, method](const HostCallbacks::Args& a) {
                by[method].push_back(a[0]);
            });
        }
    }
};

// Turns the task data into a map from amount to withdrawals left, so a test compares the tiers
// without depending on their order or on other fields.
nlohmann::json Tiers(const std::string& taskData) {
    nlohmann::json remaining;
    const auto data = nlohmann::json::parse(taskData);
    for (const auto& task : data["TxTask"]) {
        remaining[std::to_string(task["CurMoney"].get<int>())] = task["getRemainTimes"];
    }
    return remaining;
}

// A desktop host whose account lives in `data`.
DesktopHost::Settings KeptIn(const TempDir& data) {
    DesktopHost::Settings settings;
    settings.dataDir = data.Path();
    return settings;
}

}  // namespace

TEST(HostWithdrawals, TheDesktopHostPaysTheCashScreenFromItsCoinsAndListsItInTheRecords) {
    DriverRun run;
    run.Run("wait 0.1\n");
    DesktopHost& host = *run.driver.Game().Desktop();
    ScreenAnswers screen(run, "TiXianPanel");
    std::vector<std::string> tasks;
    // The tier data does not come through the per-screen callbacks that ScreenAnswers listens to
    // but through this receiver, so it has to be hooked separately.
    AndroidCallBack::routes.withdrawalTask = [&](const std::string& t) { tasks.push_back(t); };
    host.Account().Credit(1234);

    // The state is asked for before and after the payment, so the two task texts differ by exactly
    // this one withdrawal: the 100 tier goes from 1 to 0 and todayAlready from false to true.
    AdUtility::SendMesToAndriod("getTaskState", "TiXianPanel");
    AdUtility::SendMesToAndriod("wxtx", "TiXianPanel,100,6");
    AdUtility::SendMesToAndriod("getTaskState", "TiXianPanel");
    AdUtility::SendMesToAndriod("getTxRecord", "TiXianPanel");
    run.Run("wait 0.1\n");

    EXPECT_EQ(screen.by["onTXCallBack"], std::vector<std::string>{"suss"});
    EXPECT_EQ(host.Account().Coins(), 234) << "1.00 at 1000 coins a unit";
    ASSERT_EQ(tasks.size(), 2u) << "the tiers reach the screen through the receiver";
    EXPECT_EQ(Tiers(tasks[0]), nlohmann::json::parse(R"({"30":1,"100":1,"500":1,"1000":1,"5000":1})"));
    EXPECT_EQ(Tiers(tasks[1]), nlohmann::json::parse(R"({"30":1,"100":0,"500":1,"1000":1,"5000":1})"));
    EXPECT_FALSE(nlohmann::json::parse(tasks[0])["todayAlready"].get<bool>());
    EXPECT_TRUE(nlohmann::json::parse(tasks[1])["todayAlready"].get<bool>());
    ASSERT_EQ(screen.by["onRecordCallBack"].size(), 1u);
    auto records = nlohmann::json::parse(screen.by["onRecordCallBack"][0])["TxRecord"];
    ASSERT_EQ(records.size(), 1u);
    // Still the requested 100, in hundredths, although 1000 coins were taken: the record keeps the
    // amount and not the coins.
    EXPECT_EQ(records[0]["Money"], 100);
    EXPECT_EQ(records[0]["TaskState"], "已经支付");
    EXPECT_EQ(records[0]["Method"], "coins");
}

TEST(HostWithdrawals, TheLedgerAndTheDeductionOutliveTheHostApp) {
    TempDir data;
    const DesktopHost::Settings settings = KeptIn(data);
    {
        // The first host is gone at the end of this block, so the second can know the balance, 400
        // - 300 = 100, and the used tier only from the data folder.
        DesktopHost host(settings);
        host.Account().Credit(400);
        host.Call(HostMethodNamed("wxtx"), {std::string("TiXianPanel,30,6")});
    }
    DesktopHost again(settings);
    EXPECT_EQ(again.Account().Coins(), 100);
    EXPECT_EQ(again.Withdrawals().LeftToday("TiXianPanel", 30), 0);
    EXPECT_EQ(nlohmann::json::parse(again.Withdrawals().RecordData("TiXianPanel"))["TxRecord"].size(), 1u);
}

TEST(HostWithdrawals, ARequestTheAccountCannotCoverIsRefusedWithWhatIsMissing) {
    struct Case {
        const char* name;
        const char* request;
        int coins;
        const char* reasonHas;
    };
    // The first case is the boundary, 299 coins against a price of 300. The others have plenty of
    // coins, so their refusal must come from the tier, the amount or the screen and not from the
    // balance.
    for (const Case& c : {Case{"one coin short", "TiXianPanel,30,6", 299, "needs 300 coins, the account has 299"},
                          Case{"no such tier", "TiXianPanel,40,6", 5000, "No withdrawal of 0.40 is left today"},
                          Case{"no amount", "TiXianPanel,,6", 5000, "has no amount"},
                          Case{"a negative amount", "TiXianPanel,-30,6", 5000, "has no amount"},
                          Case{"nobody pays this screen", "SomePanel,30,6", 5000, "No account"}}) {
        SCOPED_TRACE(c.name);
        DriverRun run;
        run.Run("wait 0.1\n");
        DesktopHost& host = *run.driver.Game().Desktop();
        // Everything before the first comma is the screen, and the answer is addressed to it.
        // Listening there lets even the screen that nobody pays receive its refusal.
        std::string object = std::string(c.request).substr(0, std::string(c.request).find(','));
        ScreenAnswers screen(run, object);
        host.Account().Credit(c.coins);
        AdUtility::SendMesToAndriod("wxtx", c.request);
        run.Run("wait 0.1\n");
        ASSERT_EQ(screen.by["onTXCallBack"].size(), 1u);
        EXPECT_NE(screen.by["onTXCallBack"][0].find(c.reasonHas), std::string::npos) << screen.by["onTXCallBack"][0];
        EXPECT_EQ(host.Account().Coins(), c.coins) << "nothing taken";
        // The default "[]" makes a ledger that was never written equal to an empty one; either way
        // the refusal left no record.
        EXPECT_EQ(host.Account().Store().GetString(HostWithdrawals::kLedgerKey, "[]"), "[]");
    }
}

TEST(HostWithdrawals, EachTierIsPaidAsOftenADayAsItAllowsAndAgainTheNextDay) {
    auto store = engine::PrefStore::OpenInMemory();
    std::string now = "2026-12-25 23:59:00";
    const HostTexts texts(STARFOLD_ASSET_DIR);
    // The clock is a function that reads `now` on each call, so assigning another string to `now`
    // later moves the ledger to the next day without any waiting.
    HostWithdrawals withdrawals(*store, [&] { return now; });
    withdrawals.UseTexts(texts);
    int balance = 10000;
    std::vector<int> paid;
    // A payer returns an empty string when it has paid and otherwise the reason it did not. The
    // pairs after it are the tiers: 30 may be paid twice a day, 100 once.
    withdrawals.AddPayer("Cash", {"test account",
                                  [&](int money) -> std::string {
                                      if (balance < money) return "short";
                                      balance -= money;
                                      paid.push_back(money);
                                      return {};
                                  },
                                  {{30, 2}, {100, 1}}});
    auto answer = [&](const std::string& request) { return withdrawals.Request(request).value().text; };
    EXPECT_EQ(answer("Cash,30,6"), "suss");
    EXPECT_EQ(answer("Cash,30,6"), "suss");
    // The balance would still cover this, so the refusal comes from the day's count. `paid` below
    // has no entry for it, which shows that the payer was not asked to pay.
    EXPECT_EQ(answer("Cash,30,6"), "No withdrawal of 0.30 is left today");
    EXPECT_EQ(answer("Cash,100,6"), "suss");
    // Only two minutes and a second later, but another date: the allowance follows the calendar
    // day and not a span of 24 hours.
    now = "2026-12-26 00:00:01";
    EXPECT_EQ(withdrawals.LeftToday("Cash", 30), 2) << "a new day";
    EXPECT_EQ(answer("Cash,30,6"), "suss");
    EXPECT_EQ(paid, (std::vector<int>{30, 30, 100, 30}));
    // 30 + 30 + 100 + 30 = 190. The records also list all four payments, so the change of day
    // renews the allowance without dropping the history.
    EXPECT_EQ(balance, 10000 - 190);
    EXPECT_EQ(nlohmann::json::parse(withdrawals.RecordData("Cash"))["TxRecord"].size(), 4u);
    // Without a screen name there is no one to address, so the result is empty and not a refusal
    // text.
    EXPECT_FALSE(withdrawals.Request(",30,6")) << "nobody to answer";
}

TEST(HostWithdrawals, ARequestsIdGetsItsRecordedAnswerAgainAndIsNeverPaidTwice) {
    TempDir data;
    const DesktopHost::Settings settings = KeptIn(data);
    {
        DesktopHost host(settings);
        host.Account().Credit(400);
        EXPECT_EQ(host.Withdrawals().Request("TiXianPanel,30,6,aaaa").value().text, "suss");
        // The first request left 400 - 300 = 100 coins and this one needs 1000. It is refused, and
        // the refusal is stored under its id just as a payment is.
        EXPECT_NE(host.Withdrawals().Request("TiXianPanel,100,6,bbbb").value().text, "suss") << "100 coins left";
    }
    DesktopHost host(settings);  // the ledger and the refusals outlive the host app
    // Brings the balance to 5100, enough for the 1000 coins the refused request lacked. If it is
    // still refused when sent again, the stored answer was used and the request was not judged
    // afresh.
    host.Account().Credit(5000);
    struct Case {
        const char* name;
        std::string question;
        bool request;  // asked as a repeated "wxtx", not as "wxtxQuery"
        const char* answerHas;
    };
    for (const Case& c : {Case{"a paid request asked about", "TiXianPanel,aaaa", false, "suss"},
                          Case{"a paid request sent again", "TiXianPanel,30,6,aaaa", true, "suss"},
                          Case{"a refused request asked about", "TiXianPanel,bbbb", false, "Not enough coins"},
                          Case{"a refused request sent again", "TiXianPanel,100,6,bbbb", true, "Not enough coins"},
                          Case{"an id it never saw", "TiXianPanel,cccc", false, "never received"},
                          Case{"an id of another screen", "WithdrawalPanel,aaaa", false, "never received"}}) {
        SCOPED_TRACE(c.name);
        // Both ways of asking must lead to the same recorded answer: repeating the full request,
        // and the query that names only screen and id.
        auto answer = c.request ? host.Withdrawals().Request(c.question) : host.Withdrawals().Query(c.question);
        ASSERT_TRUE(answer);
        EXPECT_NE(answer->text.find(c.answerHas), std::string::npos) << answer->text;
        // The id is whatever follows the last comma, which holds for the short query and the full
        // request alike.
        EXPECT_EQ(answer->id, c.question.substr(c.question.rfind(',') + 1)) << "the id is echoed";
        EXPECT_EQ(host.Account().Coins(), 5100) << "nothing paid again";
        EXPECT_EQ(nlohmann::json::parse(host.Withdrawals().RecordData("TiXianPanel"))["TxRecord"].size(), 1u);
    }
    EXPECT_FALSE(host.Withdrawals().Query("TiXianPanel")) << "no id: nothing to answer";
}

TEST(HostWithdrawals, TheDesktopHostEchoesTheIdAsASecondTextAndAnswersQuestions) {
    DriverRun run;
    run.Run("wait 0.1\n");
    DesktopHost& host = *run.driver.Game().Desktop();
    std::vector<HostCallbacks::Args> answers;
    run.driver.Game().Callbacks().Register("TiXianPanel", "onTXCallBack",
                                           [&](const HostCallbacks::Args& a) { answers.push_back(a); });
    host.Account().Credit(2000);
    AdUtility::SendMesToAndriod("wxtx", "TiXianPanel,30,6,abcd");
    AdUtility::SendMesToAndriod("wxtx", "TiXianPanel,100,6");  // an old request: one text back
    // Ask reports whether the host could answer at all: the question with a known id gives true,
    // the one without a comma and so without an id gives false and adds no callback.
    EXPECT_TRUE(AdUtility::Ask("wxtxQuery", "TiXianPanel,abcd"));
    EXPECT_FALSE(AdUtility::Ask("wxtxQuery", "no id"));
    run.Run("wait 0.1\n");
    // The answers arrive in the order of the calls. A request without an id gets one text back, so
    // a screen must not count on a second argument being there.
    EXPECT_EQ(answers, (std::vector<HostCallbacks::Args>{{"suss", "abcd"}, {"suss"}, {"suss", "abcd"}}));
    EXPECT_EQ(host.Account().Coins(), 700) << "0.30 and 1.00 paid, the question paid nothing";
}

TEST(HostWithdrawals, LedgerEntriesOfAnotherShapeArePassedOverNotThrown) {
    DriverRun run;
    run.Run("wait 0.1\n");
    DesktopHost& host = *run.driver.Game().Desktop();
    ScreenAnswers screen(run, "TiXianPanel");
    // A ledger written by another version, or damaged: fields of other types beside a sound entry.
    host.Account().Store().SetString(HostWithdrawals::kLedgerKey, R"([
        {"Id": 1, "Object": "TiXianPanel", "Method": "coins", "Time": 5, "Money": 30, "TaskState": "已经支付"},
        {"Id": 2, "Object": "TiXianPanel", "Method": "coins", "Time": "2027-01-04 10:00:00", "Money": "30",
         "TaskState": "已经支付"},
        {"Id": 3, "Object": "TiXianPanel", "Method": "coins", "Time": "2027-01-04 10:00:00", "Money": 30,
         "TaskState": "已经支付", "RequestId": 7},
        "not a record",
        {"Id": 4, "Object": "TiXianPanel", "Method": "coins", "Time": "2020-01-01 11:00:00", "Money": 100,
         "TaskState": "已经支付"}])");
    // 1234 coins cover the 1000 that the request for 100 costs. The sound entry is for the same
    // tier but dated 2020, so it does not use up today's allowance.
    host.Account().Credit(1234);
    // Asked before the payment, so the new withdrawal is not among the records and the sound entry
    // stands alone.
    AdUtility::SendMesToAndriod("getTxRecord", "TiXianPanel");
    AdUtility::SendMesToAndriod("wxtx", "TiXianPanel,100,6,0123456789abcdef");
    run.Run("wait 0.1\n");
    ASSERT_EQ(screen.by["onRecordCallBack"].size(), 1u);
    const auto records = nlohmann::json::parse(screen.by["onRecordCallBack"][0])["TxRecord"];
    // Each other entry has one fault: a number as Time, a string as Money, a number as RequestId,
    // or no object at all. One such field is enough for the whole entry to be passed over.
    ASSERT_EQ(records.size(), 1u) << "only the sound entry is a record";
    EXPECT_EQ(records[0]["Id"], 4);
    EXPECT_EQ(records[0]["Money"], 100);
    EXPECT_EQ(screen.by["onTXCallBack"], std::vector<std::string>{"suss"}) << "the host goes on paying";
}

TEST(HostWithdrawals, EachScreensRecordsListOnlyTheWithdrawalsOfTheAccountThatPaysIt) {
    DriverRun run;
    run.Run("wait 0.1\n");
    DesktopHost& host = *run.driver.Game().Desktop();
    host.Account().Credit(400);
    // The two accounts are separate: 10000 comes out of these 15000, while the cash screen's 300
    // coins come out of the 400 credited above.
    host.Account().CreditEnvelope(15000);
    ASSERT_EQ(host.Withdrawals().Request("WithdrawalPanel,10000,6,aaaa").value().text, "suss");
    ASSERT_EQ(host.Withdrawals().Request("TiXianPanel,30,6,bbbb").value().text, "suss");
    struct Case {
        const char* object;
        std::vector<int> money;
    };
    // The last screen has no payer and yet must receive an answer with an empty list, not silence.
    for (const Case& c : {Case{"TiXianPanel", {30}}, Case{"WithdrawalPanel", {10000}}, Case{"SomePanel", {}}}) {
        SCOPED_TRACE(c.object);
        // Made anew for each case, so the count of one answer below refers to this screen alone.
        ScreenAnswers screen(run, c.object);
        AdUtility::SendMesToAndriod("getTxRecord", c.object);
        run.Run("wait 0.1\n");
        ASSERT_EQ(screen.by["onRecordCallBack"].size(), 1u);
        const auto records = nlohmann::json::parse(screen.by["onRecordCallBack"][0]);
        std::vector<int> listed;
        for (const auto& record : records["TxRecord"]) listed.push_back(record["Money"].get<int>());
        EXPECT_EQ(listed, c.money) << "an envelope withdrawal is no cash payout";
    }
}

// Headless, the ledger's stamps and its day come from the game's virtual clock, so a run repeats exactly.
TEST(HostWithdrawals, TheLedgerTakesItsTimeFromTheGamesClock) {
    // Two minutes before midnight, so the wait of 120 seconds below ends just inside the next day:
    // 23:58:00 becomes 00:00:00.
    DriverRun run(1, [](Options& o) { o.localTime = ParseLocalTime("2027-01-04T23:58:00"); });
    run.Run("wait 0.1\n");
    DesktopHost& host = *run.driver.Game().Desktop();
    host.Account().Credit(1000);
    AdUtility::SendMesToAndriod("wxtx", "TiXianPanel,30,6");
    EXPECT_EQ(host.Withdrawals().LeftToday("TiXianPanel", 30), 0);

    run.Run("wait 120\n");
    AdUtility::SendMesToAndriod("wxtx", "TiXianPanel,30,6");
    auto records = nlohmann::json::parse(host.Withdrawals().RecordData("TiXianPanel"))["TxRecord"];
    ASSERT_EQ(records.size(), 2u) << "a new day on the virtual clock opens the tier again";
    std::vector<std::string> stamps{records[0]["Time"], records[1]["Time"]};
    // The test does not depend on the order in which records are listed. Stamps written from year
    // down to second sort by time when sorted as text.
    std::sort(stamps.begin(), stamps.end());
    EXPECT_EQ(stamps, (std::vector<std::string>{"2027-01-04 23:58:00", "2027-01-05 00:00:00"}));
}
