// The daily task list: a row (taskItem) for each record of its data file
// (`dailyTaskTxt`, from the layout) under seven day tabs, each row's progress
// read from the day's counts every time the list is shown.
#pragma once

#include <string>
#include <utility>

#include "bonus/DailyTaskList.h"
#include "views/Dialog.h"

class DailyTask : public Dialog {
public:
    static constexpr const char* kName = "DailyTask";
    static constexpr int kDays = 7;

    explicit DailyTask(std::string dataFile) : Dialog("Main"), dailyTaskTxt(std::move(dataFile)) {}

    const std::string dailyTaskTxt;
    DailyTaskRoot dailyTaskRoot;

protected:
    void Awake() override;
    void OnOpened() override;

private:
    void ReadTaskData();
    void InsDay();
    void InsItem();
    void Close() { ClosePanel(); }
};
