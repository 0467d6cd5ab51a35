// Texts that come from outside (host callbacks, driver lines, stored values)
// may hold bytes that are not UTF-8; everything inside assumes UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Well-formed UTF-8: no stray or missing continuation bytes, overlong forms,
// surrogates or code points past U+10FFFF.
bool IsValidUtf8(std::string_view text);

// `text` with each ill-formed part (its longest start of a sequence that
// could still have been valid, or one byte) replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);

// UTF-16, as Java's strings hold text: every code point kept (also U+0000 and
// those past U+FFFF, as surrogate pairs); ill-formed UTF-8 and unpaired
// surrogates become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace engine
