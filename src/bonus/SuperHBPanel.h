// The super envelope's panel: the chain's current task with its progress,
// and the button that confirms every complete task. A complete, confirmed
// chain pays one envelope a server day through the plain envelope dialog;
// once it is paid the panel says so until the next day.
#pragma once

#include <string>

#include "views/Dialog.h"

class SuperHBChain;

class SuperHBPanel : public Dialog {
public:
    static constexpr const char* kName = "SuperHBPanel";
    static constexpr const char* kTaskPath = "Panel/TaskTxt";
    static constexpr const char* kProgressPath = "Panel/Progress/Fill";
    static constexpr const char* kCountPath = "Panel/Progress/Count";
    static constexpr const char* kConfirmPath = "Panel/TXBtn";
    static constexpr const char* kClosePath = "Panel/CloseBtn";

    SuperHBPanel() : Dialog("Panel") {}

    // The confirm button: every complete task confirmed, then the panel refreshed.
    void TaskBack();
    // The panel for the chain as stored now; pays a done chain's envelope of the day.
    void SuperHbUpDate();
    // The task line `key` and its progress, progressNum of endpro.
    void SendTask(const std::string& key, int progressNum, int endpro);

protected:
    void Awake() override;
    void OnOpened() override;

private:
    void Close();
    void PayToday(SuperHBChain& chain);

    float fill_ = 0.0f;  // the progress shown
};
