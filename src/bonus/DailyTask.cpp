/*
 * Builds the daily task dialog once and refreshes its rows at each opening. Awake fills
 * dailyTaskRoot from the data file before InsItem runs, because InsItem makes one row for each
 * parsed record. OnOpened finds those rows again by "taskItem_" plus index and fills them from the
 * stored counts. Both loops take the index from dailyTaskRoot, so the node name is what ties a row
 * to its record.
 */
#include "bonus/DailyTask.h"

#include "bonus/taskItem.h"
#include "engine/Services.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Node.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "host/AndroidCallBack.h"

namespace {
constexpr const char* kDaysPath = "Main/Days";
constexpr const char* kRowsPath = "Main/Rows";
constexpr const char* kDayTemplate = "Prefab/Bonus/DailyTaskDay";
constexpr const char* kRowTemplate = "Prefab/Bonus/DailyTaskRow";
constexpr const char* kMirroredRowTemplate = "Prefab/Bonus/DailyTaskRow_Arab";
constexpr float kDayWidth = 120.0f;
constexpr float kRowHeight = 190.0f;
}  // namespace

void DailyTask::Awake() {
    Bind("Main/Close", &DailyTask::Close);
    ReadTaskData();
    InsDay();
    InsItem();
}

void DailyTask::ReadTaskData() {
    // Without a file dailyTaskRoot keeps its empty list, so InsItem and OnOpened loop over nothing
    // while the day tabs are still made.
    if (auto text = GetServices().Assets().ReadText(engine::AssetKind::Text, dailyTaskTxt)) {
        dailyTaskRoot = DailyTaskList::Parse(*text);
    } else {
        engine::Log::Error("daily tasks: no data file '" + dailyTaskTxt + "'; the list is empty");
    }
}

void DailyTask::InsDay() {
    engine::Node* days = Part(kDaysPath);
    const std::string label = GetServices().Strings().Get("sevenDay.day");
    const float side = AndroidCallBack::language == Language::Arabic ? -1.0f : 1.0f;  // right to left in Arabic
    for (int day = 1; days && day <= kDays; ++day) {
        engine::Node* tab = GetServices().Layouts().Instantiate(kDayTemplate, *days);
        if (!tab) break;
        tab->SetName("day_" + std::to_string(day));
        // Centres the tabs on the middle day: with seven days the offset is day - 4, so day 1 sits
        // at -360 and day 7 at 360, and in Arabic the signs swap.
        tab->SetAnchoredPosition({side * (static_cast<float>(day) - (kDays + 1) * 0.5f) * kDayWidth, 0.0f});
        if (engine::Node* text = tab->Find("Label")) {
            if (auto* words = text->GetComponent<engine::Text>()) words->text = engine::WithValues(label, {std::to_string(day)});
        }
    }
}

void DailyTask::InsItem() {
    engine::Node* rows = Part(kRowsPath);
    const float count = static_cast<float>(dailyTaskRoot.DailyTaskData.size());
    const char* layout = AndroidCallBack::language == Language::Arabic ? kMirroredRowTemplate : kRowTemplate;
    for (std::size_t i = 0; rows && i < dailyTaskRoot.DailyTaskData.size(); ++i) {
        engine::Node* row = GetServices().Layouts().Instantiate(layout, *rows);
        if (!row || !row->GetComponent<taskItem>()) {
            engine::Log::Error(std::string("daily tasks: the row template ") + layout + " cannot be made");
            break;
        }
        row->SetName("taskItem_" + std::to_string(i));
        // Records in list order get falling y values centred on 0: three rows sit at 190, 0 and
        // -190.
        row->SetAnchoredPosition({0.0f, ((count - 1) * 0.5f - static_cast<float>(i)) * kRowHeight});
    }
}

void DailyTask::OnOpened() {
    engine::Node* rows = Part(kRowsPath);
    const engine::PrefStore& prefs = GetServices().Prefs();
    for (std::size_t i = 0; rows && i < dailyTaskRoot.DailyTaskData.size(); ++i) {
        engine::Node* node = rows->Find("taskItem_" + std::to_string(i));
        auto* row = node ? node->GetComponent<taskItem>() : nullptr;
        // InsItem stops at the first row it cannot make, so later records may have no node here.
        if (!row) continue;
        const DailyTaskDataItem& item = dailyTaskRoot.DailyTaskData[i];
        row->RefreshItemValue(item.str, DailyTaskList::Progress(prefs, item), item.info, static_cast<int>(i));
    }
}
