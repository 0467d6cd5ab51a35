/*
 * Gives panels one way to reach the board, the host's tips and the dialogs. The board registers
 * itself in a single pointer that Current() hands out, null when no board is there. Tips go to the
 * host receiver and dialogs to the DialogHost singleton, so both work without a board.
 */
#include "views/GameService.h"

#include "engine/core/Log.h"
#include "host/AndroidCallBack.h"
#include "host/EnvelopeBalance.h"
#include "views/BoardDialogs.h"
#include "views/DialogHost.h"
#include "views/Singleton.h"

namespace {
GameService* current = nullptr;
}  // namespace

GameService* GameService::Current() { return current; }

void GameService::RegisterAsGame() { current = this; }

void GameService::LeaveAsGame() {
    // A newer board may have registered before this one goes; its registration must stay.
    if (current == this) current = nullptr;
}

void GameService::ShowTip(const std::string& content) {
    if (AndroidCallBack::Instance) {
        AndroidCallBack::Instance->ShowTip(content);
    } else {
        engine::Log::Warning("tip without a host receiver: " + content);
    }
}

engine::Node* GameService::OpenDialog(std::string_view name) {
    DialogHost* dialogs = Singleton<DialogHost>::Instance();
    if (!dialogs) {
        engine::Log::Error("no dialog host to open " + std::string(name));
        return nullptr;
    }
    return dialogs->Open(std::string(name));
}

engine::Node* GameService::OpenDialog(int index) {
    if (!BoardDialogs::InRange(index)) {
        engine::Log::Error("no board dialog at index " + std::to_string(index));
        return nullptr;
    }
    return OpenDialog(std::string_view(BoardDialogs::kNames[static_cast<std::size_t>(index)]));
}

void GameService::CreditEnvelope(engine::PrefStore& prefs, int hundredths, CoinSounds sounds) {
    constexpr double kCoinSoundTime = 2.0;
    constexpr int kCoinSounds = 15;
    // Read before the credit changes it, since the board is told both ends: 150 before and 180
    // after are passed as 1.5 and 1.8.
    const int before = EnvelopeBalance::Hundredths();
    EnvelopeBalance::Credit(prefs, hundredths);
    if (GameService* game = Current()) {
        game->RefreshYuE(before / 100.0, EnvelopeBalance::Hundredths() / 100.0, kCoinSoundTime,
                         sounds == CoinSounds::Play ? kCoinSounds : 0);
    }
}
