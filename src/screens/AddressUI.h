// The prize address form: the recipient's name, phone number and postal
// address, kept on the device. It shows what was saved when it is made; save
// stores the three texts as typed (a text that is not UTF-8 is repaired
// first), says so with a tip and hides the form; close hides it unsaved.
#pragma once

#include <functional>
#include <string>

#include "views/Dialog.h"

class AddressUI : public Dialog {
public:
    static constexpr const char* kName = "AddressUI";
    static constexpr const char* kSavedTip = "保存成功";

    AddressUI() : Dialog("Panel") {}

    struct Address {
        std::string people, phone, address;
    };
    void OnSaveClick();
    void OnCloseClick();
    // `saved` gets what the next save stores (a prize claim's address); a close drops it.
    void AfterSave(std::function<void(const Address&)> saved) { afterSave_ = std::move(saved); }

protected:
    void Awake() override;

private:
    std::function<void(const Address&)> afterSave_;
};
