// The winners rows and the prize ticker: each shows real payout records only, and hides where there is none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ServicesFixture.h"
#include "bonus/PayoutRecords.h"
#include "bonus/PrizeBanner.h"
#include "bonus/UserItem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "host/AndroidCallBack.h"

namespace {

// The prefabs over a list file of `records`.
struct FeedScene : ServicesFixture {
    explicit FeedScene(const std::string& records) {
        dir.LinkGameAssets("Prefab");
        dir.LinkGameAssets("Image");
        dir.Write(PayoutRecords::kFileName, records);
        PayoutRecords::UseFile({});  // the asset folder's list
        strings.SetLanguage("en");
    }
    // The chosen file is static state that outlives the fixture, so it is reset here to keep one
    // test's choice from reaching the next.
    ~FeedScene() { PayoutRecords::UseFile({}); }
    engine::Node& Place(const char* prefab, engine::Node& parent) {
        engine::Node* made = layouts.Instantiate(prefab, parent);
        EXPECT_NE(made, nullptr) << prefab;
        return *made;
    }
    static std::string TextOf(engine::Node& node, const char* path) {
        return node.Find(path)->GetComponent<engine::Text>()->text;
    }
};

}  // namespace

TEST(WinnersRows, EachRowShowsTheRecordOfItsPlaceAndTheBadgeOnlyAbove50) {
    // The line "short,9" yields no record, so three remain for the four rows. The amounts 50.00
    // and 50.01 sit on either side of the badge limit, which is exclusive, and the last record has
    // no date.
    FeedScene s("8613812345678,50.00,2027-01-05\n8613800000001,50.01,2026-12-31\nshort,9\n8613800000002,0.3\n");
    engine::Node& list = s.scene.Root().CreateChild("List");
    std::vector<engine::Node*> rows;
    // The rows share one parent because a row's place among its siblings picks its record.
    for (int i = 0; i < 4; ++i) rows.push_back(&s.Place("Prefab/Bonus/UserItem", list));
    s.RunSeconds(0.1);
    struct Case {
        const char* name;
        const char* money;
        const char* time;
        bool best;
    };
    // The name keeps the three digits before the last one, so 8613812345678 shows 567. The amount
    // is padded to two decimals (0.3 becomes 0.30), the date loses its leading zeros, and a
    // missing date leaves the text empty.
    const Case cases[] = {{"+86***567", "50.00", "2027-1-5", false},
                          {"+86***000", "50.01", "2026-12-31", true},
                          {"+86***000", "0.30", "", false}};
    const std::string unit = AndroidCallBack::MoneyType();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(rows[i]->ActiveSelf());
        EXPECT_EQ(FeedScene::TextOf(*rows[i], "Name"), cases[i].name);
        EXPECT_EQ(FeedScene::TextOf(*rows[i], "Money"), unit + cases[i].money);
        EXPECT_EQ(FeedScene::TextOf(*rows[i], "Time"), cases[i].time) << "the record's own date";
        EXPECT_EQ(rows[i]->Find("Best")->ActiveSelf(), cases[i].best);
    }
    EXPECT_FLOAT_EQ(rows[1]->GetComponent<UserItem>()->userMoney, 50.01f);
    EXPECT_FALSE(rows[3]->ActiveSelf()) << "three records: the fourth row shows no one";
}

TEST(PrizeTicker, ItsLinesMoveUpInTurnWithTheRecordsInOrderAndWithNoneItHides) {
    // Three records over two lines make the wrap visible: the lines show records 1 and 2, then
    // record 3, then record 1 again. Unlike the rows, the ticker shows the first four digits of
    // the id and the amount as it is written, so 0.3 stays 0.3.
    FeedScene s("8613812345678,100,2027-01-05\n8613998765432,0.3\n7712345678,12.5\n");
    engine::Node& banner = s.Place("Prefab/Bonus/PrizeBanner", s.scene.Root());
    s.RunSeconds(0.02);
    const std::string unit = AndroidCallBack::MoneyType();
    const auto line = [&](const char* path) { return FeedScene::TextOf(banner, path); };
    EXPECT_EQ(line("Line1"), "User id 8613**** withdrew " + unit + "100");
    EXPECT_EQ(line("Line2"), "User id 8613**** withdrew " + unit + "0.3");
    // This brings the clock to about 2.07 s, just after the first 2 s move. The line that left at
    // the top has by then been put below with its next text, ready for the following step.
    s.RunSeconds(2.05);
    EXPECT_FLOAT_EQ(banner.Find("Line1")->AnchoredPosition().y, -PrizeBanner::kRise) << "left upward, now below";
    EXPECT_FLOAT_EQ(banner.Find("Line2")->AnchoredPosition().y, 0.0f) << "came up in 2 s";
    EXPECT_EQ(line("Line1"), "User id 7712**** withdrew " + unit + "12.5") << "the next record";
    // At about 7.07 s the step that began at 5 s has also finished, so the two lines have swapped
    // places.
    s.RunSeconds(5.0);
    EXPECT_FLOAT_EQ(banner.Find("Line1")->AnchoredPosition().y, 0.0f) << "5 s a step";
    EXPECT_EQ(line("Line2"), "User id 8613**** withdrew " + unit + "100") << "then the first again";

    // The only line in this list is not a valid record, so the feed counts as empty even though
    // the file has content.
    FeedScene none("short,5\n");
    engine::Node& hidden = none.Place("Prefab/Bonus/PrizeBanner", none.scene.Root());
    none.RunSeconds(0.1);
    EXPECT_FALSE(hidden.ActiveSelf()) << "no record, no line";
}

TEST(PrizeTicker, OneRecordIsOneLineNotTwo) {
    FeedScene s("8613812345678,100\n");
    engine::Node& banner = s.Place("Prefab/Bonus/PrizeBanner", s.scene.Root());
    for (int step = 0; step < 4; ++step) {
        // The first run only lets the banner start; the later ones each advance one 5 s step, so
        // both lines get their turn at carrying the text.
        s.RunSeconds(step == 0 ? 0.02 : 5.0);
        const std::string first = FeedScene::TextOf(banner, "Line1");
        const std::string second = FeedScene::TextOf(banner, "Line2");
        // Comparing the two booleans with != is an exclusive or: exactly one line has text,
        // whichever it is at this step.
        EXPECT_TRUE(first.empty() != second.empty()) << step << ": '" << first << "' '" << second << "'";
    }
}
