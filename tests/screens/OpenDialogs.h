// The dialogs the scene's dialog host has made, for tests that look inside one.
#pragma once

#include "views/DialogHost.h"
#include "views/Singleton.h"

template <class D>
D* OpenDialog(const char* name) {
    DialogHost* dialogs = Singleton<DialogHost>::Instance();
    return dialogs ? dialogs->Get<D>(name) : nullptr;
}
