// The receiver's own texts by detected language: the network-failure tip,
// the no-video tip and the loading label.
#pragma once

#include <string>

const std::string& NetworkTipText(const std::string& language);
const std::string& NoAdTipText(const std::string& language);
const std::string& LoadingLabelText(const std::string& language);
