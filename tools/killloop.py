#!/usr/bin/env python3
"""Kills the headless game at random frames while it moves the player's money,
and checks after every restart that nothing was lost or counted twice.

One career on one data folder, with the desktop host app in cash mode: the
player takes envelopes, withdraws them at the yuan screen and passes levels
(each pass asks the host for its reward dialog and claims it). Each run of the
game plays a few of these and is killed (SIGKILL) at a random frame of a
withdrawal or a level pass. The kill lands between two frames: the driver has
answered a `state` and waits for its next line. Then the game starts again on
the same folder and, once it has settled, must show

- an envelope balance equal to the host's envelope wallet (its host-account.db,
  read through the driver's `hostpref`),
- one level reward paid by the host for every level it has passed, no more,
- the board, taking taps.

The seed of the run and the frame of each kill are printed with any failure,
so that it can be replayed. Usage: killloop.py BINARY KILLS [SEED]
"""
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

BOARD = "GameRoot/Canvas/StarGameMainView_English/"
YUAN = "GameRoot/Canvas/WithdrawalPanel/Panel/"
TIERS = [10000, 15000, 20000, 30000]  # the yuan screen's tiers, hundredths
FRAMES_PER_SECOND = 60
SETTLE = "wait 2"  # after a start: the board is up and earlier requests are answered
ONE_COLOUR = "board " + " ".join(["0000000000"] * 10)


def envelope():
    return ["open 6", "wait 3.2", "click GameRoot/Canvas/GiveHBDoubleView/Panel/CloseBtn", "wait 0.5"]


def withdrawal(tier):
    return [f"click {BOARD}YuE", "wait 0.5", f"click {YUAN}Tiers/Tier{tier + 1}", f"click {YUAN}WithdrawBtn",
            "wait 0.5", f"click {YUAN}CloseBtn", "wait 0.5"]


REWARD = "GameRoot/Canvas/RewardPanel/Panel/OK"


def level_pass():
    # The reward dialog is up about 2.5 s after the tap; a killed pass may stop anywhere in it.
    return [ONE_COLOUR, "tap 0 9", "wait 3", f"click {REWARD}", "wait 3"]


# The line of each killed action after which the host is asked to pay.
PRESS = {"withdrawal": f"click {YUAN}WithdrawBtn"}


def frames_of(line):
    word, _, value = line.partition(" ")
    if word == "wait":
        return round(float(value) * FRAMES_PER_SECOND)
    if word == "frames":
        return int(value)
    return 0


def cut_at(lines, frame):
    """The lines of an action up to its frame `frame` (the lines at that frame included), a wait split where it
    falls."""
    out, at = [], 0
    for line in lines:
        n = frames_of(line)
        if n and at + n > frame:
            if frame > at:
                out.append(f"frames {frame - at}")
            return out
        out.append(line)
        at += n
    return out


class Game:
    def __init__(self, binary, data, seed):
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        self.process = subprocess.Popen(
            [binary, "--headless", "--seed", str(seed), "--data", str(data), "--host", "sim", "--cash", "--fill", "1",
             "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)

    def run(self, lines):
        for line in lines:
            self.process.stdin.write(line + "\n")

    def ask(self, line, key, strict=True):
        """The answer to `line` (the first answer that has `key`) after every line sent so far; the answers of
        earlier lines are passed over (an error among them means the career's script no longer fits the game:
        it stops the loop, unless not `strict`)."""
        self.run([line])
        self.process.stdin.flush()
        while True:
            text = self.process.stdout.readline()
            if not text:
                raise RuntimeError(f"the game ended before answering '{line}'")
            answer = json.loads(text)
            if strict and "error" in answer:
                raise RuntimeError(f"the game refused a line: {answer['error']}")
            if key in answer:
                return answer

    def state(self, strict=True):
        return self.ask("state", "view", strict)

    def value(self, line, default):
        """A stored value (`pref KEY`, or `hostpref KEY` for the desktop host's store), or `default`."""
        value = self.ask(line, "value")["value"]
        return default if value is None else value

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()

    def quit(self):
        self.run(["quit"])
        self.process.stdin.close()
        self.process.wait()


def hundredths(balance):
    return round(balance * 100)


class Career:
    def __init__(self, binary, data, seed):
        self.binary, self.data, self.rng = binary, data, random.Random(seed)
        self.seed, self.runs = seed, 0
        self.kills = {"withdrawal": 0, "level pass": 0}
        self.afterPress = 0  # withdrawal kills in the frames where the host has paid and its answer waits
        self.withdrawals = self.passes = 0

    def start(self):
        self.runs += 1
        game = Game(self.binary, self.data, self.seed * 100000 + self.runs)
        game.run([SETTLE])
        # The seven-day sign-in pops up from the second start on; this career plays the board under it.
        if "MeiRiQianDao" in game.ask("visible", "visible")["visible"]:
            game.run([f"click {BOARD}MeiRiQianDao/Panel/Close", "wait 0.5"])
        return game

    def check(self, where):
        """Starts the game and, once it has settled, holds what it shows against the host's store."""
        game = self.start()
        state = game.state()
        wallet = game.value("hostpref envelopeWallet", 0)
        rewards = game.value("hostpref levelRewards", 0)
        passed = game.value("pref Level", 1) - 1
        game.quit()
        failures = []
        if hundredths(state["balance"]) != wallet:
            failures.append(f"balance {hundredths(state['balance'])} against the host's wallet {wallet}")
        if rewards != passed:
            failures.append(f"{passed} levels passed, {rewards} level rewards paid by the host")
        if state["view"] != BOARD.split("/")[2] or state["scene"] != "Game_English":
            failures.append(f"the game came back at {state['view']} in {state['scene']}")
        if failures:
            raise AssertionError(f"seed {self.seed}, run {self.runs}, after a kill {where}: " + "; ".join(failures))
        return state

    def play(self, game, state, actions):
        """Plays `actions` whole actions; returns the state after them."""
        for _ in range(actions):
            balance = hundredths(state["balance"])
            affordable = [i for i, tier in enumerate(TIERS) if tier <= balance]
            roll = self.rng.random()
            if affordable and roll < 0.5:
                game.run(withdrawal(self.rng.choice(affordable)))
                self.withdrawals += 1
            elif roll < 0.6:
                self.pass_level(game)
            else:
                game.run(envelope())
            state = game.state()
        return state

    def pass_level(self, game):
        game.run(level_pass()[:2])
        for _ in range(40):
            game.run(["wait 0.5"])
            if game.state()["dialog"] == "RewardPanel":
                break
        game.run(level_pass()[3:])
        self.passes += 1

    def one_kill(self, where_before):
        state = self.check(where_before)
        game = self.start()
        state = self.play(game, state, self.rng.randrange(0, 10))
        kind = self.rng.choice(["withdrawal", "level pass"])
        if kind == "withdrawal":
            while hundredths(state["balance"]) < TIERS[0]:
                game.run(envelope())
                state = game.state()
            tiers = [i for i, tier in enumerate(TIERS) if tier <= hundredths(state["balance"])]
            lines = withdrawal(self.rng.choice(tiers))
        else:
            lines = level_pass()
        total = sum(frames_of(line) for line in lines)
        # Half the kills fall in the few frames after the press, where the host has paid and its answer waits.
        press = sum(frames_of(line) for line in lines[:lines.index(PRESS[kind]) + 1]) if kind in PRESS else 0
        frame = press + self.rng.randrange(0, 4) if self.rng.random() < 0.5 else self.rng.randrange(0, total + 1)
        self.afterPress += kind in PRESS and press <= frame < press + 4
        game.run(cut_at(lines, frame))
        game.state(strict=False)  # a pass cut short may click a reward dialog that is not up yet
        game.kill()
        self.kills[kind] += 1
        return f"at frame {frame} of a {kind}"


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: killloop.py BINARY KILLS [SEED]")
    binary, kills = sys.argv[1], int(sys.argv[2])
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else random.randrange(1, 1 << 30)
    with tempfile.TemporaryDirectory() as folder:
        career = Career(binary, Path(folder), seed)
        where = "(none yet)"
        try:
            for _ in range(kills):
                where = career.one_kill(where)
            state = career.check(where)
        except AssertionError as failure:
            sys.exit(f"killloop: {failure}")
    print(f"seed {seed}: {sum(career.kills.values())} kills ({career.kills['withdrawal']} in withdrawals, "
          f"{career.afterPress} of them in the 4 frames from the press, "
          f"{career.kills['level pass']} in level passes) over {career.withdrawals} whole withdrawals and "
          f"{career.passes} whole level passes; at the end level {state['level']}, balance "
          f"{state['balance']:.2f}, all equal to the host's")


if __name__ == "__main__":
    main()
