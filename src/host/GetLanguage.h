// The player's language, one of "English", "Indonesian", "Arabic", "Japanese",
// "Korean", "Hindi", "Portuguese", "Filipino", "Malayan", "Thai", "Chinese",
// "Russia". It outlives scene loads. Until detection from the host's locale
// is built, it stays "English".
#pragma once

#include <string>

class GetLanguage {
public:
    static inline std::string language = "English";
};
