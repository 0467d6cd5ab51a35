// The novice benefits: seven day tabs of four tasks each (envelope money,
// levels passed, tasks finished, videos watched) against the day's targets
// of the data file; a finished task is claimed once per tab for the tab's
// amount, which is credited as envelope money and fills the new-player bar
// towards what all claims add up to. The programme ends 5 days after its
// first opening, by the server's time only: then nothing more can be claimed
// and its entry goes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bonus/NoviceBenefitsRules.h"
#include "views/Dialog.h"

class NoviceTaskItem;
namespace engine {
class PrefStore;
}

class NoviceBenefitsPanel : public Dialog {
public:
    static constexpr const char* kName = "NoviceBenefitsPanel";
    // Stored once the deadline has passed.
    static constexpr const char* kClosedKey = "NoviceBenefitsClosed";

    NoviceBenefitsPanel(std::string data, std::vector<std::string> taskStrF, std::vector<std::string> taskStrB)
        : Dialog("Main"), data_(std::move(data)), taskStr_F(std::move(taskStrF)), taskStr_B(std::move(taskStrB)) {}

    static bool Closed(const engine::PrefStore& prefs);

    int nowDay = 0;
    // The rows shown: one a task, never more than the texts or the targets.
    const std::vector<NoviceTaskItem*>& ItemLists() const { return items_; }
    void OnClickDaysEvent(int day);
    void Refresh();

protected:
    void Awake() override;
    void OnOpened() override;
    void OnFrame(float dt) override;

private:
    void CloseClick() { ClosePanel(); }
    void ReadData();
    void InsDays();
    void CreateItems(int index);
    void RefrashNewPlayerHB();
    void ComputingTime();
    void TakeServerTime(const std::string& now);
    void ShowDeadline();
    void CloseProgramme();
    std::string FirstTimeKey() const;

    std::string data_;
    std::vector<std::string> taskStr_F, taskStr_B;
    std::optional<std::vector<NoviceBenefitsRules::NoviceBenefitsDataItem>> days_;
    std::vector<NoviceTaskItem*> items_;
    // The deadline by the server's clock, and the server's time when it answered, on the game's clock.
    std::optional<std::int64_t> endSeconds_;
    std::int64_t serverSecondsAtAnswer_ = 0;
    double sinceAnswer_ = 0.0;
    std::int64_t shownLeft_ = -1;
};
