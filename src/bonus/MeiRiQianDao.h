// The seven-day sign-in: one sign-in a local day, each for a watched rewarded
// video and followed by the claim-again envelope dialog, seven marks for the
// days signed; the day after the seventh a new cycle starts at 0.
#pragma once

#include <string>

#include "views/Dialog.h"
#include "views/VideoOffer.h"

class MeiRiQianDao : public Dialog {
public:
    static constexpr const char* kName = "MeiRiQianDao";
    static constexpr int kDays = 7;
    // Stored keys: the date of the last sign-in (also under kSaveQianDaoDate), the date of the seventh.
    static constexpr const char* kDayTime = "DayTime";
    static constexpr const char* kSaveQianDaoDate = "SaveQianDaoDate";
    static constexpr const char* kFirstcome = "Firstcome";
    static constexpr const char* kSevenDayFinish = "SenvenDayQianDaoFinish";
    static constexpr const char* kNoAdTip = "广告没有准备好，请稍后再试";

    MeiRiQianDao() : Dialog("Panel") {}

    // Whether today is not signed yet.
    bool JudgeToday() const;
    // The claim button.
    void LingQuClick();
    // Today's date as stored, "yyyyMMdd".
    std::string Today() const;

protected:
    void Awake() override;
    void OnOpened() override;

private:
    void CloseClick() { ClosePanel(); }
    void VideoDone(VideoOutcome outcome);
    // Today signed, its mark shown and the envelope opened. The offer grants one
    // sign-in per request and the button asks only while today is open and the
    // count below seven, so a repeated or late success signs nothing more.
    void SignIn();
    void ShowCount();
    void ShowSigned(bool signedToday);

    VideoOffer video_{*this};
};
