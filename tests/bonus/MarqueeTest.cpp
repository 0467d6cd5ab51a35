// The withdrawal feed's marquee on the cash-mode board: the sentence of each real record in the board's language,
// its timing and scroll direction, each record told once, and nothing shown when nothing is true to tell.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../TestAssets.h"
#include "BonusRun.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostAccount.h"

namespace {

// The loops below count each `frames 1` as this much time, so their measured waits are exact to
// about one frame.
constexpr double kFrame = 1.0 / 60.0;

// A cash-mode game whose list file holds `records`; `host` "script" sends no announcements of its own.
struct Feed {
    // Declared before `run`, so it is destroyed after it: the directory with the list file
    // outlives the game that was given its path.
    TempDir files;
    std::unique_ptr<BonusRun> run;
    std::string board;

    explicit Feed(const std::string& records, const std::string& locale = "en_US", const std::string& host = "sim") {
        files.Write("cashout_user.csv", records);
        const std::string list = (files.Path() / "cashout_user.csv").string();
        run = std::make_unique<BonusRun>(1, [&](Options& o) {
            o.locale = locale;
            o.host = host;
            o.payoutRecords = list;
        });
        // The isIBU answer has to be in place before the loop below, which has no frame limit and
        // ends only when the board's view comes up.
        if (host == "script") run->Run("answer isIBU true\n");
        // From the frame the board is up, as its marquee is.
        for (std::string view; view.rfind("StarGameMainView", 0) != 0;) {
            // `view` starts empty, so at least one frame runs. The name can go on after
            // StarGameMainView, as in StarGameMainView_English, so the board's path is built from
            // what the state reports and not fixed here.
            run->Run("frames 1\n");
            view = run->One("state\n")["view"].get<std::string>();
            board = "GameRoot/Canvas/" + view + "/";
        }
    }
    // The nodes are looked up by path on each call, so a test holds no pointer from an earlier
    // frame.
    engine::Node* Strip() { return run->At(board + "PaoMaDeng/Strip"); }
    bool Shown() { return run->Shown(board + "PaoMaDeng/Strip"); }
    engine::Node& Line() { return *run->At(board + "PaoMaDeng/Strip/Txt"); }
    std::string Said() { return Line().GetComponent<engine::Text>()->text; }
    // Frames until the strip shows (true) or `seconds` have passed (false).
    bool UntilShown(double seconds, double* waited = nullptr) {
        // The strip is looked at before a frame is run, so one that already shows gives a wait of
        // 0. On a timeout `waited` keeps its old value.
        for (double t = 0; t <= seconds; t += kFrame) {
            if (Shown()) {
                if (waited) *waited = t;
                return true;
            }
            run->Run("frames 1\n");
        }
        return false;
    }
    // The sentences told within `seconds`, each once as it shows.
    std::vector<std::string> Told(double seconds) {
        std::vector<std::string> told;
        bool was = false;
        for (double t = 0; t <= seconds; t += kFrame) {
            const bool shown = Shown();
            // A sentence is taken on the change from hidden to shown. As `was` starts false, a
            // strip that already shows when the call begins counts as one too.
            if (shown && !was) told.push_back(Said());
            was = shown;
            run->Run("frames 1\n");
        }
        return told;
    }
};

}  // namespace

TEST(Marquee, EachLanguageTellsARecordInItsOwnSentenceWithTheHostsUnitAndTheAmountInColour) {
    struct Case {
        const char* locale;
        const char* before;  // the sentence up to the amount, the label in it masked
        // Languages that put words behind the amount need this part; where it is empty the
        // sentence must end with the amount, since the whole text is compared.
        const char* after;   // after the amount
    };
    const std::vector<Case> cases{
        {"en_US", "User【+86***567】successfully received ", ""},
        {"ru_RU", "User【+86***567】successfully received ", ""},
        {"in_id", "Pengguna【+86***567】berhasil diterima ", ""},
        {"ar_EG", "حصل المستخدم الناجح【+86***567】إماراتي بنجاح ", " على"},
        {"ja_JP", "ユーザー【+86***567】\nが ", " を受け取りました "},
        {"ko_KR", "사용자【+86***567】\n성공적으로 ", " 을 받았습니다."},
        {"hi_IN", "उपयोगकर्ता【+86***567】\nसफलतापूर्वक ", " प्राप्त किया"},
        {"pt_BR", "Usuário【+86***567】\nrecebeu ", " com sucesso"},
        {"tl_PH", "Ang user【+86***567】\nay matagumpay na nakatanggap ng ", ""},
        {"zh_CN", "用户【+86***567】\n成功获取 ", ""},
        {"ms_MY", "【+86***567】Ada ", ""},
        {"th_TH", "ผู้ใช้【+86***567】รับ\n", " . สำเร็จ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // The spaces around the label and the last zero of 0.30 must both be gone from the
        // sentence. Of 8613812345678 the mask keeps 86 and the tenth to twelfth digits, 567; the
        // final 8 is not shown.
        Feed feed(" 8613812345678 ,0.30,2027-01-05\n", c.locale);
        ASSERT_TRUE(feed.UntilShown(8.1));
        const std::string unit = AndroidCallBack::MoneyType();
        // The expected sentence is built from the same unit, so an empty one would match unnoticed
        // without this check.
        EXPECT_FALSE(unit.empty());
        EXPECT_EQ(feed.Said(), c.before + unit + "<color=#FCFF00>0.3</color>" + c.after);
    }
}

TEST(Marquee, ASentenceWaitsFourToEightSecondsGrowsInScrollsEightSecondsAndArabicScrollsTheOtherWay) {
    struct Case {
        const char* locale;
        float from;
        float to;
    };
    for (const Case& c : {Case{"en_US", 430.0f, -430.0f}, Case{"ar_EG", -430.0f, 430.0f}}) {
        SCOPED_TRACE(c.locale);
        // Three records, so that after the first sentence there is still one to tell and the
        // second pause at the end can be measured.
        Feed feed("8613812345678,5\n8613812345679,6\n8613812345670,7\n", c.locale);
        double pause = 0;
        ASSERT_TRUE(feed.UntilShown(8.1, &pause));
        // One frame of slack either way, because the pause is counted in whole frames.
        EXPECT_GE(pause, 4.0 - kFrame);
        EXPECT_LE(pause, 8.0 + kFrame);
        EXPECT_FLOAT_EQ(feed.Line().AnchoredPosition().x, c.from);
        feed.run->Run("wait 0.25\n");
        // Half of the 0.5 s growth has passed here, so the height must lie strictly between
        // nothing and full.
        EXPECT_GT(feed.Strip()->scale.y, 0.0f) << "growing in";
        EXPECT_LT(feed.Strip()->scale.y, 1.0f) << "growing in";
        feed.run->Run("wait 0.25\n");
        EXPECT_FLOAT_EQ(feed.Strip()->scale.y, 1.0f) << "grown in 0.5 s";
        // Linear: a quarter of the way in 2 of its 8 s, half in 4.
        feed.run->Run("wait 2\n");
        // The way is 860 units long, from 430 to -430, so 2 s of 8 cover 215 and leave x at 215,
        // which is half the start value. For Arabic the signs are swapped and the same formula
        // holds.
        EXPECT_NEAR(feed.Line().AnchoredPosition().x, c.from / 2.0f, 2.0f);
        feed.run->Run("wait 2\n");
        EXPECT_NEAR(feed.Line().AnchoredPosition().x, 0.0f, 2.0f);
        // The extra hundredth carries the scroll past its end at 8 s, so x rests exactly on the
        // end value while the strip is still shrinking.
        feed.run->Run("wait 4.01\n");
        EXPECT_FLOAT_EQ(feed.Line().AnchoredPosition().x, c.to);
        EXPECT_TRUE(feed.Shown()) << "shrinking away";
        feed.run->Run("wait 0.5\n");
        EXPECT_FALSE(feed.Shown());
        EXPECT_FLOAT_EQ(feed.Line().AnchoredPosition().x, 700.0f) << "parked";
        // The next pause, 4 to 8 s again.
        ASSERT_TRUE(feed.UntilShown(8.1, &pause));
        // Two frames of slack here: the waits above add up to 8.51 s after the growth, against 8.5
        // s for scroll and shrinking, so a little of this pause has already gone by. The upper
        // limit is kept by UntilShown.
        EXPECT_GE(pause, 4.0 - 2 * kFrame);
    }
}

TEST(Marquee, EachRecordIsToldOnceAndWithAllToldTheStripStaysHidden) {
    Feed feed("8613812345678,5\nline too short,\n8613800000000,10\n", "en_US", "script");
    // One round is at most 8 s of pause, 0.5 s of growth, 8 s of scroll and 0.5 s of shrinking, 17
    // s together. Two records need up to 34 s, so 60 s leave room for a repeat to show itself.
    const std::vector<std::string> told = feed.Told(60);
    ASSERT_EQ(told.size(), 2u) << "the line without an amount is none";
    EXPECT_NE(told[0], told[1]);
    for (const std::string& sentence : told) {
        // Either mask is accepted for either sentence, so the test does not depend on the order in
        // which the records are told.
        EXPECT_TRUE(sentence.find("+86***567") != std::string::npos || sentence.find("+86***000") != std::string::npos)
            << sentence;
    }
    EXPECT_FALSE(feed.Shown());
    EXPECT_FALSE(feed.run->Shown(feed.board + "PaoMaDeng/Strip"));
}

TEST(Marquee, WithNoRecordsItStaysHiddenUntilTheHostAnnouncesAndThenTellsTheHostsWords) {
    // The second list has an amount on both lines, so it is the labels, one too short and one not
    // a number, that keep them from being records.
    for (const char* records : {"", "123456,5\n    abc,5\n"}) {
        SCOPED_TRACE(records);
        Feed feed(records, "en_US", "script");
        // 20 s is more than twice the longest pause, so a sentence that was due would have shown.
        EXPECT_FALSE(feed.UntilShown(20)) << "nothing true to tell";
        feed.run->Run("host AndroidCallBack GetAnnouncements [\"Paid today: 3 withdrawals\"]\n");
        ASSERT_TRUE(feed.UntilShown(8.1));
        EXPECT_EQ(feed.Said(), "Paid today: 3 withdrawals");
        // The strip is still showing when Told begins, so the one sentence counted is the
        // announcement already on screen; a repeat within 30 s would make it two.
        EXPECT_EQ(feed.Told(30).size(), 1u) << "told once";
        EXPECT_FALSE(feed.Shown());
    }
}

TEST(Marquee, ThePackagedListTellsNothingAndPlainModeHasNoMarquee) {
    BonusRun cash(1);
    cash.Run("wait 20\n");
    EXPECT_FALSE(cash.Shown("GameRoot/Canvas/StarGameMainView_English/PaoMaDeng/Strip"));
    BonusRun plain(1, [](Options& o) { o.cash = false; });
    plain.Run("wait 1\n");
    // In plain mode the marquee's own node must be hidden, not just the strip inside it as in the
    // cash run above.
    EXPECT_FALSE(plain.Shown("GameRoot/Canvas/StarGameMainView_English/PaoMaDeng"));
}

TEST(Marquee, TheDesktopHostAnnouncesEachWithdrawalItPaidOnceAndTheMarqueeTellsIt) {
    // The local time is given in microseconds, hence the factor. Fixing it fixes the date in the
    // expected sentence.
    BonusRun run(1, [](Options& o) { o.localTime = 1799150400LL * 1000000; });  // 2027-01-05T12:00:00
    run.Run("wait 1\n");
    DesktopHost& host = *run.driver.Game().Desktop();
    // The account is credited before the withdrawal is asked for, so that there is something to
    // pay from. The 30 in the message is told as $0.3.
    host.Account().Credit(300);
    AdUtility::SendMesToAndriod("wxtx", "TiXianPanel,30,6,00000000000000a1");
    const std::string strip = "GameRoot/Canvas/StarGameMainView_English/PaoMaDeng/Strip";
    const std::string paid = "Withdrawal paid: $0.3 on 2027-01-05, from this desktop host app's coin account";
    std::vector<std::string> told;
    bool was = false;
    // 150 s of frames: enough for the announcement at 120 s, the pause of up to 8 s after it and
    // the start of its sentence.
    for (int frame = 0; frame < 150 * 60; ++frame) {
        const bool shown = run.Shown(strip);
        if (shown && !was) told.push_back(run.At(strip + "/Txt")->GetComponent<engine::Text>()->text);
        was = shown;
        run.Run("frames 1\n");
    }
    ASSERT_EQ(told.size(), 2u) << "the host's two announcements, at 30 s and 120 s";
    EXPECT_EQ(told[0], paid);
    EXPECT_EQ(told[1].rfind("Clear a group", 0), 0u) << "the record once, then the host's notes: " << told[1];
}
