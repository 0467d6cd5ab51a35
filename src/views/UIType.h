// View identifiers: the resource path of a view's layout and its name (the
// last path component). Each identifier exists once and is compared by identity.
#pragma once

#include <string>

#include "host/Language.h"

class UIType {
public:
    const std::string Path;
    const std::string Name;

    UIType(const UIType&) = delete;
    UIType& operator=(const UIType&) = delete;

    std::string ToString() const { return "path : " + Path + " name : " + Name; }

    static const UIType MainMenu;
    static const UIType OptionMenu;
    static const UIType NextMenu;
    static const UIType HighScore;
    static const UIType StarMainMenu;
    static const UIType StarGameMain;
    static const UIType StarGameMain_Arab;
    static const UIType StarGameMain_English;
    static const UIType StarGameMain_Japanese;
    static const UIType StarGameMain_Korean;
    static const UIType StarGameMain_Hindi;
    static const UIType StarGameMain_Portuguese;
    static const UIType StarGameMain_Filipino;
    static const UIType StarGameMain_Malayan;
    static const UIType StarGameMain_Thai;
    static const UIType StarGameMain_Chinese;
    static const UIType StarGameMain_Russia;
    static const UIType StarSetting;
    static const UIType StarSetting_Arab;
    static const UIType StarSetting_English;
    static const UIType DeleteStar;

    // The identifier of the board screen for a language.
    static const UIType& BoardFor(Language language);

    explicit UIType(std::string path);
};
