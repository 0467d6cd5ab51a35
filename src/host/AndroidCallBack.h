// The receiver of the host app's callbacks. For now it carries the scene's
// language flavour, which picks the layouts of the views.
#pragma once

#include <string>

class AndroidCallBack {
public:
    // Build flavour of the scene: "English", "Arab", "Indonesian", ...
    static inline std::string language = "English";
};
