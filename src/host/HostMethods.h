// Every host method the game may call, listed once: its name, its argument
// types in order and its result type. The call forms, the bridges and the
// desktop host read this table (a JNI bridge builds its signatures from it),
// and a call form names its method at compile time: a name the table lacks,
// or a method of another shape than the form sends, does not build.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

// The host class whose public static methods these are.
inline constexpr const char* kHostClass = "com.zorb.tools.shell.VantaRequest";

// Java's int, boolean and String.
enum class HostArgType { Int, Bool, String };
// Java's void, boolean, int, double and String.
enum class HostResultType { None, Bool, Int, Double, String };

class HostMethod {
public:
    static constexpr std::size_t kMaxArgs = 4;

    constexpr HostMethod(std::string_view methodName, std::initializer_list<HostArgType> args,
                         HostResultType resultType = HostResultType::None)
        : name(methodName), result(resultType), argCount_(args.size()) {
        if (args.size() > kMaxArgs) throw "a host method takes at most four arguments";
        std::copy(args.begin(), args.end(), argTypes_.begin());
    }

    std::string_view name;
    HostResultType result;
    constexpr std::span<const HostArgType> Args() const { return {argTypes_.data(), argCount_}; }

    template <HostResultType Result, HostArgType... ArgTypes>
    constexpr bool HasShape() const {
        constexpr std::array<HostArgType, sizeof...(ArgTypes)> wanted{ArgTypes...};
        return result == Result && std::ranges::equal(Args(), wanted);
    }

private:
    std::array<HostArgType, kMaxArgs> argTypes_{};
    std::size_t argCount_;
};

inline constexpr auto kHostMethods = [] {
    using A = HostArgType;
    using R = HostResultType;
    return std::array{
        // Ads.
        HostMethod{"showNative", {A::Int}},  // the card's size
        HostMethod{"destroyNative", {}},
        HostMethod{"showBanner", {}},
        HostMethod{"destroyBanner", {}},
        HostMethod{"isInsertReady", {}, R::Bool},
        HostMethod{"showInsertAd", {A::Bool}},  // haveReward
        HostMethod{"isRewardAdReady", {}, R::Bool},
        HostMethod{"playRewardedVideo", {A::String, A::Bool}},  // the receiver's object name, getcoin
        HostMethod{"stopPlayAd", {}},
        // Rewards and the account.
        HostMethod{"showRewardDialog", {A::Int}},  // the kind
        HostMethod{"setRewardAmount", {A::String}},
        // The coins the next video with coin reward pays, as the panel that offers it shows them.
        HostMethod{"setRewardCoins", {A::String}},
        HostMethod{"getUserCoin", {}, R::Double},
        HostMethod{"getUserMoney", {}, R::String},
        HostMethod{"getMoneyUnit", {}, R::String},
        HostMethod{"getNumberOfDigits", {}, R::String},
        HostMethod{"getYesterdayRewardCoins", {}, R::Int},
        HostMethod{"getTomorrowCoins", {}, R::Int},
        HostMethod{"getFakeMoney", {}, R::String},
        HostMethod{"callUpdateBalance", {}},
        HostMethod{"launchCash", {}},
        // The football target reached, right before "launchCash": the host pays the target's amount (once).
        HostMethod{"claimFootballTarget", {}},
        HostMethod{"showDialog", {A::Int}},  // the dialog's index
        // Withdrawal: each takes the asking screen's object name; "wxtx" "<object>,<money in hundredths>,6,<id>",
        // answered by the object's onTXCallBack [answer, id] (a host without ids: one text).
        HostMethod{"wxtx", {A::String}},
        // "<object>,<id>": the answer to an earlier "wxtx" once more, never paid again; true when the host
        // will answer (false, a host without the method: it cannot).
        HostMethod{"wxtxQuery", {A::String}, R::Bool},
        HostMethod{"getTaskState", {A::String}},
        HostMethod{"getTxRecord", {A::String}},
        HostMethod{"envelopeCredit", {A::String}},  // an envelope paid into the game's balance, in hundredths
        // A full phone bar's prize claimed: JSON {"Object", "Id", "People", "Phone", "Address"}, answered by the
        // object's onPhonePrizeCallBack [answer, id] ("suss": the claim is recorded; the same id is recorded once).
        HostMethod{"claimPhonePrize", {A::String}},
        // The login streak's count, at start and when it changes; true when the host adds the streak's bonus
        // to the reward coins it pays (false, a host without the method: it adds none).
        HostMethod{"setLoginCount", {A::String}, R::Bool},
        // Mode, locale and channel.
        HostMethod{"isIBU", {}, R::Bool},
        HostMethod{"getLanguage", {}, R::String},
        HostMethod{"getUserId", {}, R::String},
        HostMethod{"forceArChannel", {}},
        HostMethod{"forceIdChannel", {}},
        HostMethod{"audioSwitch", {A::Bool}},  // open
        // The app-install task and the login.
        HostMethod{"onIconClicked", {}},
        HostMethod{"startTargetApk", {}},
        HostMethod{"getHB", {}},
        HostMethod{"logoutWX", {}},
        HostMethod{"openGame", {}},
        // Analytics.
        HostMethod{"report", {A::String}},                                    // event
        HostMethod{"reportData", {A::String, A::String, A::String}},          // name, key, value
        HostMethod{"reportBundle", {A::String, A::String}},                   // "game_over", JSON
        HostMethod{"reportCrash", {A::String, A::String, A::String, A::String}},  // time, type, condition, stack
    };
}();

// The index of the entry named `name`; kHostMethods.size() for none. (An
// index, not a pointer: the sanitizers' build cannot compare addresses in a
// constant expression.)
constexpr std::size_t HostMethodIndex(std::string_view name) {
    std::size_t i = 0;
    while (i < kHostMethods.size() && kHostMethods[i].name != name) ++i;
    return i;
}

static_assert(
    [] {
        for (std::size_t i = 0; i < kHostMethods.size(); ++i) {
            if (HostMethodIndex(kHostMethods[i].name) != i) return false;
        }
        return true;
    }(),
    "every host method is listed once");

// The entry named `name`, or null.
inline const HostMethod* FindHostMethod(std::string_view name) {
    std::size_t i = HostMethodIndex(name);
    return i < kHostMethods.size() ? &kHostMethods[i] : nullptr;
}

// The entry of a method named in the code; a name the table lacks does not build.
consteval const HostMethod& HostMethodNamed(std::string_view name) {
    std::size_t i = HostMethodIndex(name);
    if (i == kHostMethods.size()) throw "not a host method";
    return kHostMethods[i];
}

// A call form's method parameter, written as the method's name.
class HostMethodRef {
public:
    consteval HostMethodRef(const char* name) : method_(&HostMethodNamed(name)) {}
    constexpr const HostMethod& Method() const { return *method_; }

private:
    const HostMethod* method_;
};

// The same for a call form of fixed shape: the method must take exactly
// `ArgTypes` and answer `Result`.
template <HostResultType Result, HostArgType... ArgTypes>
class HostCallOf : public HostMethodRef {
public:
    consteval HostCallOf(const char* name) : HostMethodRef(name) {
        if (!Method().HasShape<Result, ArgTypes...>()) throw "the host method has another shape than this call form";
    }
};
