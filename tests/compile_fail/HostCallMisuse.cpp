// Host calls that the method table forbids; each MISUSE_* case must not build,
// and without one the file builds (so a failure comes from the misuse alone).
#include "host/AdUtility.h"

void Calls() {
    AdUtility::SendMesToAndriod("stopPlayAd");
    AdUtility::AndriodMessage("report", std::string("game_start"));
#if defined(MISUSE_UNKNOWN_METHOD)
    AdUtility::SendMesToAndriod("stopPlayAds");
#elif defined(MISUSE_RESULT_TYPE)
    AdUtility::GetBool("getUserMoney");
#elif defined(MISUSE_ARGUMENTS)
    AdUtility::AndriodMessage("showNative");
#endif
}
