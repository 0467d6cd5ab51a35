// The four prop offers (a video for one prop), the grant flight to the prop's
// button and the chest's prop panel, driven as a player and a host would.
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>

#include "../app/DriverFixture.h"
#include "../TestAssets.h"
#include "OpenDialogs.h"
#include "app/StarfoldGame.h"
#include "board/AcceptDaoJuReward.h"
#include "board/GetPropsPanel.h"
#include "board/StarGameMainView.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/AndroidCallBack.h"
#include "screens/PropOfferView.h"
#include "views/GameRoot.h"

namespace {

using json = nlohmann::json;

// One row ties together the different handles on an offer: `index` is what LoadGameView takes,
// `name` is both the dialog host's key and the node name under the canvas, and `stockKey` is the
// preference that stores the prop's count.
struct Offer {
    int index;
    const char* name;
    PropType type;
    const char* button;  // the prop's button on the board
    const char* stockKey;
};
// The rows are not in PropType order, and two places rely on their positions: Hammer() takes row
// 2, and the chest test reads row 0 as the colour prop. Adding rows at the end is harmless to
// both, reordering is not.
constexpr Offer kOffers[] = {
    {12, "ChangeStarColorView", PropType::Colour, "Color", "ChangeColor"},
    {3, "ExchangeStarView", PropType::Shuffle, "Shuffle", "ExchangeStar"},
    {2, "DeleteStarView", PropType::Hammer, "Hammer", "DeleteStar"},
    {14, "ZhaDanStarView", PropType::Bomb, "Bomb", "ZdStar"},
};
// The tests that use this offer also name its dialog, its stock preference or T::deleteStar
// directly, so returning another row would leave them checking the wrong prop.
const Offer& Hammer() { return kOffers[2]; }

constexpr const char* kBoard = "GameRoot/Canvas/StarGameMainView_English";
constexpr const char* kFailedTip = "The video failed or was closed early: no prop was given";
constexpr const char* kNoVideoTip = "No ad available";

std::string DialogPath(const Offer& o) { return std::string("GameRoot/Canvas/") + o.name; }

engine::Node* At(DriverRun& run, const std::string& path) { return run.driver.Game().GetScene().Root().Find(path); }

// Opens the offer as the board's empty prop button does, and lets its panel pop in.
PropOfferView& Open(DriverRun& run, const Offer& o) {
    // The index selects which dialog opens. The half second that follows already counts against
    // the 3-second ring, so a test that waits 1 s after Open() is at 1.5 s.
    StarGameMainView::Instance->LoadGameView(o.index);
    run.Run("wait 0.5\n");
    auto* view = OpenDialog<PropOfferView>(o.name);
    EXPECT_TRUE(view) << o.name;
    return *view;
}

// The host calls since the last look, by method.
std::vector<json> Calls(DriverRun& run, const std::string& method) { return run.CallsTo(method); }
// Reading uses the calls up: a count of 1 followed by a count of 0 means one request and then no
// new one, not that the first was taken back.
std::size_t Requests(DriverRun& run) { return Calls(run, "playRewardedVideo").size(); }

bool Shown(DriverRun& run, const std::string& path) {
    engine::Node* node = At(run, path);
    return node && node->ActiveInHierarchy();
}
// This asks about the whole chain of parents, so it is also false when the dialog itself is
// closed. The cases that end with a closed offer therefore expect false here.
bool CloseShown(DriverRun& run, const Offer& o) { return Shown(run, DialogPath(o) + "/Panel/CloseBtn"); }
bool OfferOpen(const Offer& o) { return OpenDialog<PropOfferView>(o.name)->IsOpen(); }
// The fill runs from 1 down to 0 as the time is used up, so it shows the share of the 3 seconds
// still left.
float Ring(DriverRun& run, const Offer& o) {
    return At(run, DialogPath(o) + "/Panel/Ring/Mask")->GetComponent<engine::Image>()->fillAmount;
}
std::string Count(DriverRun& run, const Offer& o) {
    return run.One(std::string("text ") + kBoard + "/Props/" + o.button + "/Badge/Count\n")["text"];
}
std::string Tip() { return AndroidCallBack::Instance->ShownTip(); }

// A run of the scripted host with a video ready and every stock at `stock`.
struct ScriptRun : DriverRun {
    // The preferences go in before the first wait, so the game finds them when it starts up. The
    // stock defaults to 2, which lets a test tell an unchanged count from both a grant (3) and a
    // loss.
    explicit ScriptRun(int stock = 2) : DriverRun(1, "script") {
        // Seen before, so a first start in plain mode does not empty the stock.
        std::string setup = "answer isRewardAdReady true\nsetpref HaveReceiveIbu int 1\n";
        // All four stocks are set, not just that of the offer under test, so that a grant to the
        // wrong prop would show.
        for (const Offer& o : kOffers) setup += std::string("setpref ") + o.stockKey + " int " + std::to_string(stock) + "\n";
        // The closing `calls` reads away the host calls of the start-up, so that later counts
        // begin with what the test itself does.
        Run(setup + "wait 1\ncalls\n");
    }
};

}  // namespace

TEST(PropOffer, EachOfferIsOneDialogForItsPropWithACardAdAndNoWayToCloseAtFirst) {
    for (const Offer& o : kOffers) {
        SCOPED_TRACE(o.name);
        ScriptRun run;
        PropOfferView& view = Open(run, o);
        EXPECT_EQ(view.type, o.type);
        EXPECT_EQ(view.GetNode().Name(), PropOfferView::NameFor(o.type));
        // The comparison is with the whole list of visible dialogs, so a second dialog opened
        // beside the offer would fail it.
        EXPECT_EQ(run.One("visible\n")["visible"], json::array({o.name}));
        EXPECT_EQ(Calls(run, "showNative"), std::vector<json>{json::array({2})}) << "a card ad of size 2";
        EXPECT_FALSE(CloseShown(run, o));
    }
}

TEST(PropOffer, LeftUntouchedTheRingDrainsIn3SecondsAndThenAsksForAVideo) {
    for (const Offer& o : kOffers) {
        SCOPED_TRACE(o.name);
        ScriptRun run;
        Open(run, o);  // 0.5 s
        // The ring is now at 0.5 + 1 = 1.5 s of 3, hence a fill of 0.5. The next wait brings it to
        // 2.9 s, just short of empty, and the one after to 3.1 s, just past it.
        run.Run("wait 1\n");
        EXPECT_NEAR(Ring(run, o), 0.5f, 0.02f);
        run.Run("wait 1.4\n");
        EXPECT_NEAR(Ring(run, o), 1.0f - 2.9f / 3.0f, 0.02f);
        EXPECT_EQ(Requests(run), 0u) << "nothing before the ring is empty";
        run.Run("wait 0.2\n");
        // Compared exactly, unlike the fills above: at 3.1 s the ring must rest at 0 and not run
        // on below it.
        EXPECT_EQ(Ring(run, o), 0.0f);
        EXPECT_EQ(Requests(run), 1u) << "asked without a tap";
        run.Run("wait 5\n");
        EXPECT_EQ(Requests(run), 0u) << "once a showing";
        EXPECT_TRUE(OfferOpen(o));
    }
}

TEST(PropOffer, ReceiveAsksAtOnceAndTheRingAsksAgainUnlessAVideoIsStillUnderWay) {
    struct Case {
        const char* name;
        // The two rows differ in whether the first request is over when the ring runs out: a
        // failure result ends it, while HideProgress leaves the video playing.
        std::string afterPress;  // host lines 0.5 s after the press
        std::size_t ringRequests;
    };
    const Case cases[] = {
        {"the first video failed", "host AndroidCallBack OnReward [\"-2,-1\",\"\"]\n", 1},
        // Asking again over a playing video would restart the request's timeout, which stops that video.
        {"the first video is playing", "host AndroidCallBack HideProgress\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptRun run;
        Open(run, Hammer());
        run.Run("sounds\nclick " + DialogPath(Hammer()) + "/Panel/ReceiveBtn\nframes 1\n");
        // One reading supplies both checks: it keeps the order of the report and the request, and
        // it uses up the press's own request, so the count at the end of the loop holds the ring's
        // request alone.
        auto calls = run.One("calls\n")["calls"];
        std::vector<json> methods;
        for (const json& call : calls) {
            if (call["method"] == "report" || call["method"] == "playRewardedVideo") methods.push_back(call);
        }
        // An assertion that stops the test, because the lines below index both entries.
        ASSERT_EQ(methods.size(), 2u);
        EXPECT_EQ(methods[0]["args"][0], "props_obtain_click");
        EXPECT_EQ(methods[1]["method"], "playRewardedVideo");
        EXPECT_EQ(run.One("sounds\n")["sounds"], json::array({"Resources://Music/button"}));
        // Together with the 0.5 s in Open() this makes 0.5 + 0.5 + 2.2 = 3.2 s, so the ring has
        // emptied by the time requests are counted.
        run.Run("wait 0.5\n" + c.afterPress + "wait 2.2\n");
        EXPECT_EQ(Requests(run), c.ringRequests);
    }
}

TEST(PropOffer, AVideoThatGrantsNothingSaysWhyAndOnlyAFailedOneOffersTheCloseButton) {
    struct Case {
        const char* name;
        bool videoReady;
        std::string result;  // host lines after the press
        bool open;
        bool closeShown;
        std::string tip;
    };
    // Three outcomes are told apart. A failure or a timeout keeps the offer open and adds the
    // close button, no video to be had closes the offer with another tip, and a `start` result
    // changes nothing the player can see. The wait of 10.2 s is there to outlast the request's
    // timeout.
    const Case cases[] = {
        {"a video closed early", true, "host AndroidCallBack OnReward [\"-2,-1\",\"\"]\nframes 2\n", true, true, kFailedTip},
        {"a failed video", true, "host AndroidCallBack OnReward [\"-1\",\"\"]\nframes 2\n", true, true, kFailedTip},
        {"a video the host never answers", true, "wait 10.2\n", true, true, kFailedTip},
        {"no video ready", false, "wait 0.5\n", false, false, kNoVideoTip},
        {"no video after all", true, "host AndroidCallBack NoAdCallback\nwait 0.5\n", false, false, kNoVideoTip},
        {"a result that says nothing", true, "host DeleteStarView VideoCallback start\nframes 1\n", true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptRun run;
        // ScriptRun has already answered that a video is ready, so the answer has to be changed
        // after it is built and before the press.
        if (!c.videoReady) run.Run("answer isRewardAdReady false\n");
        Open(run, Hammer());
        run.Run("click " + DialogPath(Hammer()) + "/Panel/ReceiveBtn\nframes 1\n" + c.result);
        EXPECT_EQ(OfferOpen(Hammer()), c.open);
        EXPECT_EQ(CloseShown(run, Hammer()), c.closeShown);
        EXPECT_EQ(Tip(), c.tip);
        // 2 is the stock ScriptRun starts with when no other is given.
        EXPECT_EQ(T::deleteStar, 2) << "nothing granted";
        EXPECT_EQ(Calls(run, "destroyNative").size(), c.open ? 0u : 1u) << "the card ad goes with the offer";
    }
}

TEST(PropOffer, APressTooSoonAfterAnotherSaysWaitAndKeepsTheOfferOpen) {
    ScriptRun run;
    Open(run, Hammer());
    GameRoot::iswaitzerofive.TryTake();  // another press was just taken
    run.Run("click " + DialogPath(Hammer()) + "/Panel/ReceiveBtn\nframes 1\n");
    GameRoot::iswaitzerofive.Release();
    EXPECT_EQ(Requests(run), 0u);
    EXPECT_TRUE(OfferOpen(Hammer()));
    engine::Node* tip = At(run, DialogPath(Hammer()) + "/Adtip/Text");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->GetComponent<engine::Text>()->text, "Please wait a moment, then try again");
}

TEST(PropOffer, AfterAFailedVideoTheCloseButtonClosesAndAReopenedOfferStartsAFullRing) {
    ScriptRun run;
    Open(run, Hammer());
    // The `calls` in the middle of the script drops everything up to the failed video, so the one
    // destroyNative counted below belongs to the click on the close button.
    run.Run("wait 1\nclick " + DialogPath(Hammer()) + "/Panel/ReceiveBtn\nframes 1\nhost AndroidCallBack OnReward "
            "[\"-2,-1\",\"\"]\nwait 0.5\ncalls\nclick " + DialogPath(Hammer()) + "/Panel/CloseBtn\nwait 0.5\n");
    EXPECT_EQ(run.One("visible\n")["visible"], json::array());
    EXPECT_EQ(Calls(run, "destroyNative").size(), 1u);
    PropOfferView& view = Open(run, Hammer());
    EXPECT_EQ(Calls(run, "showNative"), std::vector<json>{json::array({2})}) << "a new card ad for each showing";
    EXPECT_FALSE(CloseShown(run, Hammer())) << "hidden again";
    // The first showing had used well over a second, so a time of 0.5 s proves the clock began
    // again at zero. The fill agrees: 1 - 0.5 / 3 is about 0.83. The request then falls between
    // 2.9 s and 3.1 s of the new showing, as on a first one.
    EXPECT_NEAR(view.masktimes, 0.5f, 0.02f);
    EXPECT_NEAR(Ring(run, Hammer()), 1.0f - 0.5f / 3.0f, 0.02f);
    run.Run("wait 2.4\n");
    EXPECT_EQ(Requests(run), 0u);
    run.Run("wait 0.2\n");
    EXPECT_EQ(Requests(run), 1u);
}

TEST(PropOffer, InArabicTheRingIsTurnedHalfwayRoundAndTheCloseButtonSitsOnTheLeft) {
    struct Case { const char* locale; float rotation; bool closeOnLeft; };
    for (Case c : {Case{"en_US", 0.0f, false}, Case{"ar_EG", 180.0f, true}}) {
        SCOPED_TRACE(c.locale);
        DriverRun run(1, [&](Options& o) { o.locale = c.locale; });
        run.Run("wait 1\n");
        Open(run, Hammer());
        EXPECT_EQ(At(run, DialogPath(Hammer()) + "/Panel/Ring/Mask")->rotation, c.rotation);
        // The sign of the anchored x tells the side: a negative offset puts the button on the
        // left.
        EXPECT_EQ(At(run, DialogPath(Hammer()) + "/Panel/CloseBtn")->rect.anchoredPosition.x < 0.0f, c.closeOnLeft);
    }
}

// The whole way in the desktop host app: a press, the stand-in video watched
// to its end and closed, the flight, one more prop on the button.
TEST(PropOffer, AWatchedVideoFliesOnePropOfTheOffersKindToItsButtonAndAddsItOnArrival) {
    for (const Offer& o : kOffers) {
        SCOPED_TRACE(o.name);
        // Declared outside the inner block so that the folder outlives the run: the game is torn
        // down first, and then its preference file is opened again and read.
        TempDir data;
        {
            DriverRun run(1, [&](Options& opt) {
                opt.fillRate = 1.0;
                opt.dataDir = data.Path().string();
            });
            std::string setup;
            // Every prop starts at 1, so afterwards the offer's own prop must stand at 2 and the
            // other three still at 1.
            for (const Offer& other : kOffers) setup += std::string("setpref ") + other.stockKey + " int 1\n";
            run.Run(setup + "wait 1\n");
            Open(run, o);
            // The ring's 3 seconds also run out during this 6-second wait, so the check for
            // exactly one prop at the end covers that moment too.
            run.Run("click " + DialogPath(o) + "/Panel/ReceiveBtn\nwait 6\nclick HostApp/VideoAd/Close\nframes 3\n");
            engine::Node* icon = At(run, std::string(kBoard) + "/GrantFlight/Icon");
            ASSERT_TRUE(icon->ActiveInHierarchy()) << "the flight has begun";
            // The sprite list is indexed by the value of PropType, so its order has to follow that
            // enum and not the order of kOffers.
            EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite, AcceptDaoJuReward::Instance->allDaoJu[static_cast<std::size_t>(o.type)]);
            EXPECT_EQ(icon->scale.x, 1.0f);
            engine::Node* button = At(run, std::string(kBoard) + "/Props/" + o.button);
            // Measured before the icon moves, as the yardstick for the check further down that it
            // has covered more than half of the way.
            const float startDistance = (button->WorldPosition() - icon->WorldPosition()).Length();
            // The waits add up to a timeline from the start of the flight: still in place at 0.4
            // s, on its way at 0.7 s, not yet counted at 0.9 s, landed with the button enlarged at
            // 1.1 s, and the button back to its size at 1.3 s.
            run.Run("wait 0.4\n");
            EXPECT_EQ(icon->scale.x, 1.0f) << "it waits where the offer showed it";
            run.Run("wait 0.3\n");
            EXPECT_GT(icon->scale.x, 0.0f);
            EXPECT_LT(icon->scale.x, 1.0f) << "shrinking on its way";
            EXPECT_LT((button->WorldPosition() - icon->WorldPosition()).Length(), startDistance / 2.0f);
            run.Run("wait 0.2\n");
            for (const Offer& other : kOffers) EXPECT_EQ(Count(run, other), "1") << "unchanged before it arrives";
            run.Run("wait 0.2\n");
            for (const Offer& other : kOffers) EXPECT_EQ(Count(run, other), &other == &o ? "2" : "1") << other.name;
            EXPECT_FALSE(icon->ActiveInHierarchy());
            EXPECT_GT(button->scale.x, 1.0f) << "the button bumps";
            run.Run("wait 0.2\n");
            EXPECT_EQ(button->scale.x, 1.0f);
            EXPECT_EQ(run.One("visible\n")["visible"], json::array());
            // A long wait after the landing, to catch a second grant that comes late.
            run.Run("wait 5\n");
            EXPECT_EQ(Count(run, o), "2") << "exactly one";
        }
        // The block above has ended the run, so this reads what was really stored, not the counts
        // the game held in memory.
        auto prefs = engine::PrefStore::Open(data.Path() / "prefs.db");
        for (const Offer& other : kOffers) EXPECT_EQ(prefs->GetInt(other.stockKey), &other == &o ? 2 : 1) << other.name;
    }
}

TEST(PropOffer, AVideoResultThatComesTwiceGrantsOnce) {
    struct Case { const char* name; std::string results; };
    // The rows repeat a result at different stages: while the first flight is under way, after it
    // has landed, straight to the dialog without going through AndroidCallBack, and after a second
    // press on a video still playing.
    const Case cases[] = {
        {"the host's result twice at once", "host AndroidCallBack OnReward [\"-2,0\",\"\"]\nhost AndroidCallBack OnReward [\"-2,0\",\"\"]\n"},
        {"the host's result again later", "host AndroidCallBack OnReward [\"-2,0\",\"\"]\nwait 4\nhost AndroidCallBack OnReward [\"-2,0\",\"\"]\n"},
        {"the dialog's result twice", "host DeleteStarView VideoCallback suss\nhost DeleteStarView VideoCallback suss\n"},
        {"a second press while the first video plays",
         "wait 3\nclick GameRoot/Canvas/DeleteStarView/Panel/ReceiveBtn\nhost AndroidCallBack OnReward [\"-2,0\",\"\"]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stock starts at 0, so the final 1 is exactly one grant. It is checked both in memory
        // and in the stored preference, which must agree.
        ScriptRun run(0);
        Open(run, Hammer());
        run.Run("click " + DialogPath(Hammer()) + "/Panel/ReceiveBtn\nframes 1\n" + c.results + "wait 2\n");
        EXPECT_EQ(T::deleteStar, 1);
        EXPECT_EQ(run.One("pref DeleteStar\n")["value"], 1);
    }
}

TEST(PropOffer, AVideoWatchedAfterTheRequestTimedOutStillGrantsItsProp) {
    ScriptRun run(0);
    Open(run, Hammer());
    run.Run("click " + DialogPath(Hammer()) + "/Panel/ReceiveBtn\nwait 10.5\n");
    // Makes sure the request has really been given up before the late result arrives; without that
    // the test would only repeat the ordinary case.
    ASSERT_EQ(Tip(), kFailedTip);
    run.Run("host AndroidCallBack OnReward [\"-2,0\",\"\"]\nwait 1.5\n");
    EXPECT_EQ(T::deleteStar, 1);
    EXPECT_FALSE(OfferOpen(Hammer()));
}

TEST(GrantFlight, EveryGrantAddsOneEvenWhenAnotherFollowsOrTheBoardGoesMidFlight) {
    struct Case { const char* name; bool secondGrant; std::string after; int stored; };
    const Case cases[] = {
        {"a second grant mid-flight", true, "wait 1.5\n", 2},
        {"a quit mid-flight", false, "quit\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data;
        {
            DriverRun run(1, [&](Options& o) { o.dataDir = data.Path().string(); });
            run.Run("setpref DeleteStar int 0\nwait 1\n");
            AcceptDaoJuReward::Instance->MoveDaoJu(PropType::Hammer);
            run.Run("wait 0.3\n");
            EXPECT_EQ(T::deleteStar, 1) << "stored as it is granted";
            EXPECT_EQ(Count(run, Hammer()), "0") << "the button shows it when it arrives";
            if (c.secondGrant) {
                AcceptDaoJuReward::Instance->MoveDaoJu(PropType::Hammer);
                EXPECT_EQ(T::deleteStar, 2);
                EXPECT_EQ(Count(run, Hammer()), "1") << "the first lands at once";
            }
            run.Run(c.after);
        }
        EXPECT_EQ(engine::PrefStore::Open(data.Path() / "prefs.db")->GetInt("DeleteStar"), c.stored);
    }
}

TEST(GrantFlight, AKillDuringTheFlightKeepsThePropTheVideoEarned) {
    // The offer's video is watched: its result grants the hammer, whose icon then flies for 1 s.
    auto watched = [](DriverRun& run) {
        run.Run("answer isRewardAdReady true\nsetpref HaveReceiveIbu int 1\nsetpref DeleteStar int 0\nwait 1\n");
        Open(run, Hammer());
        run.Run("click " + DialogPath(Hammer()) + "/Panel/ReceiveBtn\nframes 1\nhost AndroidCallBack OnReward [\"-2,0\",\"\"]\n");
    };
    const std::string icon = std::string(kBoard) + "/GrantFlight/Icon";
    int started = 0, landed = 0;  // frames after the result
    {
        DriverRun reference(1, "script");
        watched(reference);
        for (int frame = 1; frame < 300 && !landed; ++frame) {
            reference.Run("frames 1\n");
            const bool flying = Shown(reference, icon);
            if (flying && !started) started = frame;
            if (started && !flying) landed = frame;
            if (flying) {
                EXPECT_EQ(Count(reference, Hammer()), "0") << "shown when it arrives";
            }
        }
    }
    ASSERT_GT(started, 0);
    ASSERT_GT(landed, started + 50) << "a flight of about 1 s";
    for (int frames : {started, started + 1, (started + landed) / 2, landed - 1}) {
        SCOPED_TRACE(std::to_string(frames) + " frames after the result");
        TempDir data;
        EXPECT_EXIT(
            {
                DriverRun run(1, [&](Options& o) {
                    o.host = "script";
                    o.dataDir = data.Path().string();
                });
                watched(run);
                run.Run("frames " + std::to_string(frames) + "\n");
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(engine::PrefStore::Open(data.Path() / "prefs.db")->GetInt("DeleteStar"), 1);
    }
}

TEST(ChestPanel, ShowsThePropItGrantsAndItsButtonAddsOneOfThatType) {
    // Listed by prop number, 0 to 3, which is also the order GiveProps() counts in: shuffle,
    // colour, hammer, bomb.
    const std::pair<const char*, const char*> shown[] = {
        {"Image/ui/prop_shuffle", "Shuffle"}, {"Image/ui/prop_color", "Colour"},
        {"Image/ui/prop_hammer", "Hammer"}, {"Image/ui/prop_bomb", "Bomb"}};
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        ScriptRun run;
        const std::string path = std::string(kBoard) + "/GetPropsPanel";
        ASSERT_FALSE(Shown(run, path)) << "hidden until the chest opens it";
        auto* panel = At(run, path)->GetComponent<GetPropsPanel>();
        panel->GiveProps(type);
        run.Run("wait 0.5\n");
        ASSERT_TRUE(Shown(run, path));
        EXPECT_EQ(At(run, path + "/Panel/img_props")->GetComponent<engine::Image>()->sprite, shown[type].first);
        EXPECT_EQ(run.One("text " + path + "/Panel/txt_props\n")["text"], shown[type].second);
        run.Run("click " + path + "/Panel/btn_props\nframes 1\n");
        EXPECT_FALSE(Shown(run, path));
        // From the starting stock of 2, the granted type must stand at 3 and the others stay at 2.
        for (PropType t : kAllProps) EXPECT_EQ(PropStock(t), static_cast<int>(t) == type ? 3 : 2);
        // Row 0 of kOffers is the colour prop, which is type 1 here, so its stored count goes to 3
        // on that turn of the loop alone.
        EXPECT_EQ(run.One(std::string("pref ") + kOffers[0].stockKey + "\n")["value"], type == 1 ? 3 : 2);
    }
}

TEST(ChestPanel, APropNumberOutsideTheFourOrAPanelShownWithoutOneGrantsNothing) {
    ScriptRun run;
    const std::string path = std::string(kBoard) + "/GetPropsPanel";
    auto* panel = At(run, path)->GetComponent<GetPropsPanel>();
    // The nearest numbers on either side of the valid range 0 to 3. The panel must not even appear
    // for them.
    for (int type : {-1, 4}) {
        panel->GiveProps(type);
        run.Run("frames 1\n");
        EXPECT_FALSE(Shown(run, path)) << type;
    }
    // Shows the node without GiveProps(), so the panel has no prop chosen. Its button must then
    // close it and leave each stock at 2.
    At(run, path)->SetActive(true);
    run.Run("wait 0.5\nclick " + path + "/Panel/btn_props\nframes 1\n");
    EXPECT_FALSE(Shown(run, path));
    for (PropType t : kAllProps) EXPECT_EQ(PropStock(t), 2);
}
