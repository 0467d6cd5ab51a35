// What panels ask of the game, without knowing the board screen: a tip, a
// dialog by index or name, an envelope credited with its coin sounds, a prop
// granted, the money displays, the level reward's steps and what they read.
// The board screen implements it and registers itself while it lives; the
// tips, the dialogs and the envelope's payment work without a board too.
#pragma once

#include <string>
#include <string_view>

#include "views/PropType.h"

namespace engine {
class Node;
class PrefStore;
}  // namespace engine

class GameService {
public:
    // The board screen while it lives, else null.
    static GameService* Current();

    // The host receiver's tip window (its words are the tip table's keys); logged without a receiver.
    static void ShowTip(const std::string& content);
    // Shows the dialog `name` through the dialog host (made on first use); null, logged, when it cannot.
    static engine::Node* OpenDialog(std::string_view name);
    // The board's dialog at `index` of BoardDialogs; null, logged, for an index out of the list.
    static engine::Node* OpenDialog(int index);
    // Pays `hundredths` into the envelope balance (stored, told to the host) and, with a
    // board, plays its coin sounds (unless Quiet: a credit every few seconds) and shows the new balance.
    enum class CoinSounds { Play, Quiet };
    static void CreditEnvelope(engine::PrefStore& prefs, int hundredths, CoinSounds sounds = CoinSounds::Play);

    // The game-over dialog's start over at level 1, and its continue of the lost level.
    virtual void CXKS() = 0;
    virtual void JXYX() = 0;
    // Continues the saved game (the continue dialog of a later start).
    virtual void ContineueGame() = 0;
    // One prop of `type` more, shown and stored.
    virtual void AddPropNum(PropType type) = 0;
    // The level being played and the carried score.
    virtual int Level() const = 0;
    virtual int Score() const = 0;
    // Videos the cash screen asks for before the first withdrawal.
    virtual int VideoCount() const = 0;
    // The money texts: the coin balance and its cash value.
    virtual void ShowMoney(const std::string& coins, const std::string& cash) = 0;
    // The second money display, hidden while the reward dialog's coins fly.
    virtual void ShowSecondMoney(bool shown) = 0;
    // The envelope balance display after a credit, with `count` coin sounds.
    virtual void RefreshYuE(double startValue, double endValue, double time, int count) = 0;
    // The host answered the level's reward request.
    virtual void LevelRewardAnswered() = 0;
    // The level reward is taken: the passed level is over for the board.
    virtual void LevelPassRewarded() = 0;
    // Goes on to the next level when a pass sequence waits for it.
    virtual void NextLevelEvent() = 0;
    // The account's gold as the host's login gave it.
    virtual void TakeLoginGold(int gold) = 0;
    // True, once, when the first-envelope guide waits for the plain envelope dialog.
    virtual bool TakeFirstEnvelopeGuide() = 0;

protected:
    GameService() = default;
    GameService(const GameService&) = default;
    GameService& operator=(const GameService&) = default;
    ~GameService() = default;
    // The implementation registers itself when it starts and leaves when it goes.
    void RegisterAsGame();
    void LeaveAsGame();
};
