/*
 * Moves three texts between input fields and the preference store, using one table of paths and
 * keys for both directions. Awake fills the fields; a save writes them back, hides the panel and
 * then calls the one-time AfterSave function, if one is set.
 */
#include "screens/AddressUI.h"

#include <array>
#include <utility>

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/InputField.h"
#include "host/PrefKeys.h"
#include "views/GameService.h"

namespace {

struct FormField {
    const char* path;
    const char* key;
};
constexpr std::array<FormField, 3> kFields{{
    {"Panel/People", PrefKey::peopleInput},
    {"Panel/Phone", PrefKey::phoneInput},
    {"Panel/Address", PrefKey::addressInput},
}};

}  // namespace

void AddressUI::Awake() {
    Bind("Panel/Save", &AddressUI::OnSaveClick);
    Bind("Panel/Close", &AddressUI::OnCloseClick);
    engine::PrefStore& prefs = GetServices().Prefs();
    for (const FormField& field : kFields) {
        if (auto* input = Part<engine::InputField>(field.path)) input->SetValue(prefs.GetString(field.key));
    }
}

void AddressUI::OnSaveClick() {
    GameService::ShowTip(kSavedTip);
    engine::PrefStore& prefs = GetServices().Prefs();
    {
        // The inner scope ends the batch before the panel closes and the callback runs.
        engine::PrefStore::Batch batch(prefs);
        for (const FormField& field : kFields) {
            auto* input = Part<engine::InputField>(field.path);
            if (!input) continue;  // logged; what was stored stays
            std::string text = input->Value();
            if (!engine::IsValidUtf8(text)) {
                engine::Log::Warning(std::string("address form: '") + field.key + "' is not UTF-8; stored repaired");
                text = engine::RepairUtf8(text);
            }
            prefs.SetString(field.key, text);
        }
    }
    ClosePanel();
    // The member is emptied before the call, so the function runs once and may itself set a new
    // AfterSave. It gets the stored texts, so a missing field yields its earlier value.
    if (auto saved = std::exchange(afterSave_, {})) {
        saved({prefs.GetString(PrefKey::peopleInput), prefs.GetString(PrefKey::phoneInput),
               prefs.GetString(PrefKey::addressInput)});
    }
}

void AddressUI::OnCloseClick() {
    // Without this a later, unrelated save would still call the abandoned function.
    afterSave_ = {};
    ClosePanel();
}
