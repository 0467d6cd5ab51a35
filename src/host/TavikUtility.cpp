#include "host/TavikUtility.h"

#include "host/AndroidCallBack.h"

std::string TavikUtility::GetFIl() { return AndroidCallBack::MoneyType(); }
