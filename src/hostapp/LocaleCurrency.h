// The money unit a host app shows for a locale, by its region ("in_ID" →
// "Rp", "ar_AE" → "AED"); "$" for a region it does not know.
#pragma once

#include <string>

std::string MoneyUnitOfLocale(const std::string& locale);
