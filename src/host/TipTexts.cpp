/*
 * Picks fixed texts by language name from tables built on first use, with English as the last
 * resort. The functions return references to static strings, so a result stays valid after the
 * call and nothing is copied.
 */
#include "host/TipTexts.h"

#include <map>

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// The result may refer to the fallback itself, so the fallback must outlive it; a temporary passed
// here would dangle.
const std::string& Lookup(const Table& table, const std::string& language, const std::string& fallback) {
    auto it = table.find(language);
    return it == table.end() ? fallback : it->second;
}

const Table& NetworkTable() {
    static const Table table{
        {"Indonesian", "Anomali jaringan, silakan coba lagi nanti"},
        {"Arabic", "أخطاء الشبكة ، يرجى المحاولة مرة أخرى لاحقًا"},
        {"Japanese", "ネットワーク異常です。後でもう一度お試しください"},
        {"Korean", "네트워크 이상입니다. 나중에 다시 시도해 주세요."},
        {"Hindi", "नेटवर्क विसंगतियाँ, कृपया बाद में पुन: प्रयास करें"},
    };
    return table;
}

const std::string kNetworkOther = "Network anomalies, please try again later";

}  // namespace

const std::string& NetworkTipText(const std::string& language) {
    return Lookup(NetworkTable(), language, kNetworkOther);
}

// Asks its own table first, then the network tip's. "Thai" is found here, "Korean" comes from the
// network table, and "French", in neither, gets the English network tip. A language in both would
// take the text from this table.
const std::string& NoAdTipText(const std::string& language) {
    static const Table further{
        {"Portuguese", "Anomalias de rede\ntente novamente mais tarde"},
        {"Filipino", "Mga anomalya sa network\npakisubukang muli sa ibang pagkakataon"},
        {"Malayan", "Anomali rangkaian, sila cuba lagi kemudian"},
        {"Thai", "ความผิดปกติของเครือข่าย \nโปรดลองอีกครั้งในภายหลัง"},
        {"Chinese", "网络异常，请稍后再试"},
    };
    auto it = further.find(language);
    return it == further.end() ? NetworkTipText(language) : it->second;
}

const std::string& LoadingLabelText(const std::string& language) {
    static const Table table{
        {"Indonesian", "Memuat..."},     {"Arabic", "يجار التحميل..."},  {"Japanese", "読み込み中..."},
        {"Korean", "로딩 중..."},        {"Hindi", "लोड हो रहा है..."},  {"Portuguese", "carregando..."},
        {"Filipino", "naglo-load..."},   {"Malayan", "memuatkan..."},    {"Thai", "กำลังโหลด..."},
        {"Chinese", "加载中..."},
    };
    static const std::string other = "loading...";
    return Lookup(table, language, other);
}
