// A panel's question for the server's day: one request at a time, and after a
// failure the same question again every `retrySeconds` of game time while the
// panel shows (the scene's scheduler runs while it is hidden, so the retry
// looks first). No frame waits for it. The asking is ServerDayAsk's, at a
// pause that does not grow.
#pragma once

#include <functional>
#include <string>

class Dialog;

// Whether the server's `date` ("yyyy-MM-dd") starts a new day after `stored`: it is later, or nothing readable as
// such a date is stored (none, or a day of the month of an older build). A server clock that went back gives no
// new day.
bool IsLaterServerDate(const std::string& date, const std::string& stored);

class ServerDay {
public:
    explicit ServerDay(double retrySeconds) : retrySeconds_(retrySeconds) {}
    // `take` gets the server's date ("yyyy-MM-dd") once it comes, while `panel` lives.
    void Ask(Dialog& panel, std::function<void(const std::string&)> take);

private:
    double retrySeconds_;
    bool asked_ = false;
};
