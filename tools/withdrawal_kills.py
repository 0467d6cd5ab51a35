#!/usr/bin/env python3
"""Kills the headless game at exact frames after a withdrawal press on both
withdrawal screens, starts it again on the same data folder and compares the
game's money with the desktop host app's (host-account.db, read through the
driver's `hostpref`).

    tools/withdrawal_kills.py [BINARY] [FRAMES]

BINARY defaults to build/ci/starfold; each screen is killed 0 .. FRAMES-1
frames after its press (default 20). The kill lands while the driver waits
for its next script line, so its frame is exact. Prints one line a kill and a
summary; exits 1 when any kill left the two sides apart.
"""
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile

BOARD = "GameRoot/Canvas/StarGameMainView_English/"
PRESS = {
    "yuan": ["click " + BOARD + "YuE", "wait 0.5", "click GameRoot/Canvas/WithdrawalPanel/Panel/WithdrawBtn"],
    "cash": ["click " + BOARD + "Cash", "wait 1", "click GameRoot/Canvas/TiXianPanel/Panel/WithdrawBtn"],
}
ENV = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")


class Game:
    def __init__(self, binary, data):
        self.process = subprocess.Popen([binary, "--headless", "--data", data, "--script", "-"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, env=ENV)

    def send(self, *lines):
        self.process.stdin.write("".join(line + "\n" for line in lines))
        self.process.stdin.flush()

    def ask(self, line):
        self.send(line)
        return json.loads(self.process.stdout.readline())

    def value(self, command, key):
        return self.ask(command + " " + key).get("value")

    def kill(self):
        os.kill(self.process.pid, signal.SIGKILL)
        self.process.wait()

    def quit(self):
        self.process.stdin.close()
        self.process.wait()


def prepared_folder(binary):
    """A data folder with 150.00 of envelopes on both sides and 1,000 coins on the host."""
    data = tempfile.mkdtemp(prefix="starfold-kills-")
    game = Game(binary, data)
    game.send("setpref playerYuE float 150", "setpref thisVideoCount int 3", "wait 1")
    game.ask("state")
    game.quit()
    with sqlite3.connect(os.path.join(data, "host-account.db")) as db:
        db.execute("INSERT INTO prefs(key, value) VALUES('envelopeWallet', 15000), ('coins', 1000) "
                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value")
    return data


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/ci/starfold"
    frames = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    base = prepared_folder(binary)
    kills = apart = 0
    for screen, press in PRESS.items():
        for k in range(frames):
            data = base + "-" + screen + str(k)
            shutil.copytree(base, data)
            game = Game(binary, data)
            game.send("wait 1", *press)
            if k:
                game.send("frames %d" % k)
            game.ask("pref WithdrawalRequests")  # the driver now waits for its next line
            game.kill()
            kills += 1
            again = Game(binary, data)
            again.send("wait 1")
            balance = round(again.value("pref", "playerYuE") * 100)
            wallet = again.value("hostpref", "envelopeWallet")
            coins = again.value("hostpref", "coins")
            ledger = json.loads(again.value("hostpref", "withdrawals") or "[]")
            waiting = again.value("pref", "WithdrawalRequests")
            sussData = again.value("pref", "SussData")
            again.quit()
            if screen == "yuan":
                true = balance == wallet == 5000 and len(ledger) == 1
            else:
                true = coins == 700 and sussData == "[30]" and len(ledger) == 1 and balance == wallet
            apart += not true
            print(screen, "killed", k, "frames after the press: game", balance, "wallet", wallet, "coins", coins,
                  "paid", len(ledger), "waiting", repr(waiting), "SussData", repr(sussData),
                  "ok" if true else "APART")
            shutil.rmtree(data)
    shutil.rmtree(base)
    print(json.dumps({"kills": kills, "apart": apart}))
    return 1 if apart else 0


if __name__ == "__main__":
    sys.exit(main())
