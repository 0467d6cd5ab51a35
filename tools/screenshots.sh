#!/usr/bin/env bash
# Renders, in every language, to PNG files (1080 x 1920) for looking at: the
# splash, the board in cash and in plain mode, the settings dialog, a prop's
# explanation, the hammer mode, the colour chooser, a prop offer, the reward
# dialog and its coin flight, the game-over dialog, both envelope dialogs and the
# yuan withdrawal screen, the withdrawal feed's marquee, cash mode's overlay with
# its announcement, the football target's panel with its tip, the level-passed banner and the cup toast,
# the app-install task with its reward offer, the settings with the account, the
# prize address form, and the cash withdrawal screen with its shortfall dialog,
# first-withdrawal gate, success dialog and records, the lucky turntable, the daily bonus panels (the daily
# sign-in board, the seven-day sign-in, the login streak, the treasure chest with its senior cards), the bonus
# hub, the phone-prize draw (open, after a draw, its full cash bar's envelope and its full phone bar's claim),
# the envelope rain with the bonus hub's envelope countdowns, the rapid-tap envelope and the super envelope,
# the level targets and the daily task list, and the novice benefits:
# tools/screenshots.sh [OUT_DIR]   (STARFOLD_BIN picks another build, STARFOLD_LOCALES="en_US ar_EG" some of
# the languages). Each screenshot first
# awaits the host's pictures and downloads under way, so two runs draw the same frames.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
bin="${STARFOLD_BIN:-build/release/starfold}"
[ -x "$bin" ] || [ -n "${STARFOLD_BIN:-}" ] || { cmake --preset release >/dev/null && cmake --build --preset release -j"$(nproc)" --target starfold; }
mkdir -p "$out"
declare -A boards=(
  [en_US]=StarGameMainView_English [in_id]=StarGameMainView [ar_EG]=StarGameMainView_Arab
  [ja_JP]=StarGameMainView_Japanese [ko_KR]=StarGameMainView_Korean [hi_IN]=StarGameMainView_Hindi
  [pt_BR]=StarGameMainView_Portuguese [tl_PH]=StarGameMainView_Filipino [zh_CN]=StarGameMainView_Chinese
  [th_TH]=StarGameMainView_Thai [ms_MY]=StarGameMainView_Malayan [ru_RU]=StarGameMainView_Russia
)
# A run of its own on a fresh data folder, its host always with a video ready; the script on standard input.
with_video() {
  local data
  data=$(mktemp -d)
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --seed 1 --fill 1 --data "$data" \
    --locale "$locale" --script - >/dev/null
  rm -rf "$data"
}
for locale in ${STARFOLD_LOCALES:-"${!boards[@]}"}; do
  data=$(mktemp -d)
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --splash --seed 1 --data "$data" \
    --locale "$locale" --script - >/dev/null <<SCRIPT
setpref ZdStar int 0
setpref ZDStarTip int 1
wait 0.9
await
screenshot $out/$locale-splash.png
wait 1.6
await
screenshot $out/$locale-board.png
click GameRoot/Canvas/${boards[$locale]}/SettingBtn
wait 0.6
await
screenshot $out/$locale-settings.png
click GameRoot/Canvas/StarSettingView/Main/Close
wait 0.6
prop hammer
wait 0.6
await
screenshot $out/$locale-prop-explanation.png
click GameRoot/Canvas/DaoJuTipView/Panel/Btn
wait 0.6
await
screenshot $out/$locale-prop-hammer.png
prop colour
wait 0.6
click GameRoot/Canvas/DaoJuTipView/Panel/Btn
wait 0.6
await
screenshot $out/$locale-prop-colour.png
click GameRoot/Canvas/${boards[$locale]}/AllColorS/Close
wait 0.3
prop bomb
wait 0.6
await
screenshot $out/$locale-prop-offer.png
wait 8.5
click HostApp/VideoAd/Close
wait 1.5
host AndroidCallBack onCoinCallBack 300,2.5,100
wait 1.2
await
screenshot $out/$locale-reward.png
click GameRoot/Canvas/RewardPanel/Panel/OK
wait 0.4
await
screenshot $out/$locale-reward-coins.png
wait 2
board .......... .......... .......... .......... .......... .......... .......... .......... .......... 0012......
tap 0 9
wait 6
await
screenshot $out/$locale-gameover.png
SCRIPT
  rm -rf "$data"
  # The cash screen: the shortfall with no coins, then four videos for coins, the first-withdrawal gate and its
  # three videos, the success dialog and the records, dated by the virtual clock from a fixed start.
  data=$(mktemp -d)
  {
    B=GameRoot/Canvas/${boards[$locale]}; S=GameRoot/Canvas/TiXianPanel
    video() { printf 'click %s\nwait 5.2\nclick HostApp/VideoAd/Close\nwait 3.2\n' "$1"; }
    printf 'wait 1.5\nclick %s/Cash\nwait 1.5\nclick %s/Panel/WithdrawBtn\nwait 0.8\n' "$B" "$S"
    printf 'await\nscreenshot %s\nclick %s/FailurePanel/Panel/Close\nwait 0.6\n' "$out/$locale-cash-shortfall.png" "$S"
    for _ in 1 2 3 4; do video "$S/Panel/VideoBtn"; printf 'click GameRoot/Canvas/RewardPanel/Panel/OK\nwait 2.5\n'; done
    printf 'await\nscreenshot %s\nclick %s/Panel/WithdrawBtn\nwait 0.8\n' "$out/$locale-cash.png" "$S"
    printf 'await\nscreenshot %s\n' "$out/$locale-cash-gate.png"
    for _ in 1 2 3; do video GameRoot/Canvas/VideoCountPanel/Panel/Btn; done
    printf 'click GameRoot/Canvas/VideoCountPanel/Panel/Btn\nwait 1\nawait\nscreenshot %s\n' "$out/$locale-cash-success.png"
    printf 'click %s/SussPanel/Panel/GoOn\nwait 0.8\nclick %s/Cash\nwait 0.8\n' "$S" "$B"
    printf 'click %s/Panel/RecordBtn\nwait 0.8\nawait\nscreenshot %s\n' "$S" "$out/$locale-cash-records.png"
  } | SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --seed 1 --fill 1 --data "$data" \
    --local-time 2027-01-04T10:00:00 --locale "$locale" --script - >/dev/null
  rm -rf "$data"
  data=$(mktemp -d)
  board="GameRoot/Canvas/${boards[$locale]}"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --seed 1 --data "$data" \
    --locale "$locale" --script - >/dev/null <<SCRIPT
setpref Level int 5
setpref Score int 50000
setpref IsOneShowContineue string true
setpref UserFootBallCount int 3120
setpref Cup int 4
wait 33
await
screenshot $out/$locale-overlay.png
click $board/FakePart/FakeBtn
wait 0.6
click $board/FakePart/FakePanel/Bg/CashOutBtn
wait 0.3
await
screenshot $out/$locale-football-target.png
click $board/FakePart/FakePanel/Bg/CloseBtn
wait 0.6
board .......... .......... .......... .......... .......... .......... .......... .......... .......... 0012......
tap 0 9
wait 2.7
await
screenshot $out/$locale-level-passed.png
wait 1.7
await
screenshot $out/$locale-cup-toast.png
SCRIPT
  rm -rf "$data"
  data=$(mktemp -d)
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --seed 1 --data "$data" --locale "$locale" \
    --script - >/dev/null <<SCRIPT
wait 2.5
host AndroidCallBack HaveCompletedTX
wait 0.1
click GameRoot/Canvas/${boards[$locale]}/Offer/DaiLiang
wait 0.5
click HostApp/Page/Close
wait 0.5
await
screenshot $out/$locale-install.png
click GameRoot/InstallPanel/Card/Button
wait 1.5
click GameRoot/Canvas/RewardPanel/Panel/OK
wait 2.5
await
screenshot $out/$locale-install-reward.png
click GameRoot/Canvas/InstallRewardPanel/Body/OK
wait 0.6
click GameRoot/Canvas/${boards[$locale]}/SettingBtn
wait 0.6
await
screenshot $out/$locale-settings-account.png
click GameRoot/Canvas/StarSettingView/Main/Address
wait 0.6
type GameRoot/Canvas/AddressUI/Panel/People Ana Lima
type GameRoot/Canvas/AddressUI/Panel/Phone +62 812 5550 1010
await
screenshot $out/$locale-address.png
SCRIPT
  rm -rf "$data"
  data=$(mktemp -d)
  printf 'wait 2\nawait\nscreenshot %s\n' "$out/$locale-board-plain.png" | SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$bin" --headless --plain --seed 1 --data "$data" --locale "$locale" --script - >/dev/null
  rm -rf "$data"
  data=$(mktemp -d)
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --seed 1 --data "$data" --locale "$locale" \
    --script - >/dev/null <<SCRIPT
setpref playerYuE float 96.5
wait 1.5
open 6
wait 1
await
screenshot $out/$locale-envelope-again.png
wait 2.5
click GameRoot/Canvas/GiveHBDoubleView/Panel/CloseBtn
wait 0.5
open 13
wait 3.5
await
screenshot $out/$locale-envelope.png
click GameRoot/Canvas/GiveHBPanel/Panel/DoubleBtn
wait 0.5
click GameRoot/Canvas/${boards[$locale]}/YuE
wait 0.6
await
screenshot $out/$locale-yuan-withdrawal.png
SCRIPT
  rm -rf "$data"
  # The withdrawal feed's marquee telling a record of a list of its own (the packaged list holds none).
  data=$(mktemp -d)
  printf '8613812345678,0.3,2027-01-05\n' > "$data/records.csv"
  printf 'wait 9.5\nawait\nscreenshot %s\n' "$out/$locale-marquee.png" | SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$bin" --headless --seed 1 --data "$data" --locale "$locale" --payout-records "$data/records.csv" --script - >/dev/null
  rm -rf "$data"
  # The lucky turntable: open, spinning after its video, and the reward dialog after the stop.
  wheel="GameRoot/Canvas/${boards[$locale]}/Turntable"
  with_video <<SCRIPT
wait 1.5
click $wheel/Button
wait 1
await
screenshot $out/$locale-turntable.png
click $wheel/LuckyTurntable/Main/Start
wait 5.2
click HostApp/VideoAd/Close
wait 0.6
await
screenshot $out/$locale-turntable-spin.png
wait 6
await
screenshot $out/$locale-turntable-reward.png
SCRIPT
  # The envelope rain from the bonus hub: falling, then (its video watched, its envelope and an online one
  # claimed) the hub with both countdowns.
  hub="GameRoot/Canvas/${boards[$locale]}/BonusHub"
  with_video <<SCRIPT
wait 1.5
click $hub/HubBtn
wait 0.6
click $hub/BonusHubPanel/Main/Slots/Slot0/HbBtn/Body/Button
wait 8.3
await
screenshot $out/$locale-rain.png
wait 8.7
click HostApp/VideoAd/Close
wait 3.6
click GameRoot/Canvas/GiveHBPanel/Panel/DoubleBtn
wait 0.6
click $hub/HubBtn
wait 0.6
click $hub/BonusHubPanel/Main/Slots/Slot1/DJSHb/Body/Button
wait 3.5
click GameRoot/Canvas/GiveHBPanel/Panel/DoubleBtn
wait 0.6
click $hub/HubBtn
wait 0.6
await
screenshot $out/$locale-rain-hub.png
SCRIPT
  # The phone-prize draw from its entry in the bonus hub: open with its bars part full, after a free draw,
  # a full cash bar's envelope and a full phone bar's claim received.
  data=$(mktemp -d)
  board="GameRoot/Canvas/${boards[$locale]}"
  prize="$board/PrizePanel/Main"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --seed 1 --data "$data" \
    --locale "$locale" --script - >/dev/null <<SCRIPT
setpref Prize_HbProgressMoney float 45.3
setpref Prize_PhoneProgressphone float 62
setpref peopleInput string Ada
setpref phoneInput string 123
setpref addressInput string London
wait 1.5
click $board/BonusHub/HubBtn
wait 0.6
await
screenshot $out/$locale-hub.png
click $board/BonusHub/BonusHubPanel/Main/Slots/Slot7/PrizeEntry
wait 0.6
await
screenshot $out/$locale-prize.png
click $prize/Start
wait 4.5
await
screenshot $out/$locale-prize-draw.png
wait 2
setpref Prize_HbProgressMoney float 100
setpref Prize_PhoneProgressphone float 100
click $prize/Close
wait 0.6
quit
SCRIPT
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --seed 1 --data "$data" \
    --locale "$locale" --script - >/dev/null <<SCRIPT
wait 1.5
click $board/BonusHub/HubBtn
wait 0.6
click $board/BonusHub/BonusHubPanel/Main/Slots/Slot7/PrizeEntry
wait 0.6
click $prize/Prize_HbProgress/Button
wait 0.6
await
screenshot $out/$locale-prize-cash.png
wait 3
click GameRoot/Canvas/GiveHBPanel/Panel/CloseBtn
wait 0.6
click $prize/Prize_PhoneProgress/Button
wait 0.6
click GameRoot/Canvas/AddressUI/Panel/Save
wait 0.6
await
screenshot $out/$locale-prize-claim.png
SCRIPT
  rm -rf "$data"
  # The level targets (one milestone claimed, one claimable, its envelope) and the daily task list.
  data=$(mktemp -d)
  board="GameRoot/Canvas/${boards[$locale]}"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --seed 1 --data "$data" \
    --locale "$locale" --script - >/dev/null <<SCRIPT
setpref MaxLevel int 12
setpref LevelTrue5 int 1
setpref TargetReward string {"targetItems":[{"state":2},{"state":1},{"state":0},{"state":0},{"state":0},{"state":0}]}
setpref DayTally.Day string 2999-12-31
setpref DayTally.LevelsPassed int 3
setpref DayTally.PiecesCleared int 60
setpref DayTally.PropsUsed int 2
setpref DailyTaskItem2 string 2999-12-31
wait 2
click $board/BonusHub/HubBtn
wait 0.6
click $board/BonusHub/BonusHubPanel/Main/Slots/Slot9/TargetRewardBtn
wait 0.6
await
screenshot $out/$locale-level-targets.png
click $board/TargetReward/Main/Rows/Target10/ReceiveBtn
wait 3.6
await
screenshot $out/$locale-level-targets-envelope.png
click GameRoot/Canvas/GiveHBPanel/Panel/CloseBtn
wait 0.6
click $board/TargetReward/Main/Close
wait 0.6
click $board/BonusHub/HubBtn
wait 0.6
click $board/BonusHub/BonusHubPanel/Main/Slots/Slot10/DailyTaskBtn
wait 0.6
await
screenshot $out/$locale-daily-tasks.png
SCRIPT
  rm -rf "$data"
  # The daily bonus panels on a fixed day: the daily sign-in board after the host's start-up call, the seven-day
  # sign-in and the login streak from their board controls, the treasure chest and its senior cards after the video.
  data=$(mktemp -d)
  board="GameRoot/Canvas/${boards[$locale]}"
  chest="$board/TreasureChest"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --seed 1 --fill 1 --data "$data" \
    --local-time 2027-01-04T10:00:00 --locale "$locale" --script - >/dev/null <<SCRIPT
wait 1.5
host SignInPanel onSplashClose
wait 0.5
await
wait 4
await
screenshot $out/$locale-sign-in.png
click $board/SignIn/SignInPanel/MainUI/Close
wait 0.6
click $board/QianDaoBtn
wait 1
await
screenshot $out/$locale-seven-day.png
click $board/MeiRiQianDao/Panel/Close
wait 0.6
click $board/NewSignBtn
wait 1
await
screenshot $out/$locale-login-streak.png
click $board/NewSignPanel/Panel/Close
wait 0.6
click $chest/ChestBtn
wait 1
await
screenshot $out/$locale-chest.png
click $chest/TreasureChestPanel/Main/Senior
wait 5.2
click HostApp/VideoAd/Close
wait 1.5
await
screenshot $out/$locale-chest-reward.png
click GameRoot/Canvas/RewardPanel/Panel/OK
wait 3
await
screenshot $out/$locale-chest-cards.png
SCRIPT
  rm -rf "$data"
  # The rapid-tap envelope after seven taps (its bonus view shows), the super envelope's first task, and a done
  # chain's envelope over the super envelope, then the line once it is paid: each through its entry in the bonus hub.
  data=$(mktemp -d)
  board="GameRoot/Canvas/${boards[$locale]}"
  slots="$board/BonusHub/BonusHubPanel/Main/Slots"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --seed 1 --data "$data" \
    --locale "$locale" --script - >/dev/null <<SCRIPT
setpref JudgeDeleteStar int 60
wait 1.5
click $board/BonusHub/HubBtn
wait 1
click $slots/Slot5/LianDianHBBtn/Button
wait 1
$(for tap in 1 2 3 4 5 6 7; do printf 'click %s/LianDianHB/Panel/Envelope\nwait 0.3\n' "$board"; done)
wait 1
await
screenshot $out/$locale-rapid-tap.png
click $board/LianDianHB/Panel/CloseBtn
wait 0.6
click $board/BonusHub/HubBtn
wait 1
await
screenshot $out/$locale-hub-super-hint.png
click $slots/Slot6/SuperHB/Button
wait 1
await
screenshot $out/$locale-super-envelope.png
SCRIPT
  rm -rf "$data"
  data=$(mktemp -d)
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --seed 1 --data "$data" \
    --locale "$locale" --script - >/dev/null <<SCRIPT
setpref JudgeDeleteStar int 300
setpref HasSendA string true
setpref HasSendB string true
setpref HasSendC string true
setpref DayCountFrom int 0
setpref DayTally.DaysPlayed int 3
setpref AdCount int 11
wait 1.5
await
click $board/BonusHub/HubBtn
wait 1
click $slots/Slot6/SuperHB/Button
wait 1
await
screenshot $out/$locale-super-envelope-pays.png
wait 3.2
click GameRoot/Canvas/GiveHBPanel/Panel/DoubleBtn
wait 1
await
screenshot $out/$locale-super-envelope-paid.png
SCRIPT
  rm -rf "$data"
  # The bonus hub's daily dividend (running, and at 99 where it sells no run), the payoff tasks after a move
  # and tomorrow's savings after a video.
  data=$(mktemp -d)
  board="GameRoot/Canvas/${boards[$locale]}"
  hub="$board/BonusHub/BonusHubPanel/Main/Slots"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --seed 1 --fill 1 --data "$data" \
    --locale "$locale" --script - >/dev/null <<SCRIPT
setpref playerYuE float 12.5
wait 4
click $board/BonusHub/HubBtn
wait 0.6
await
screenshot $out/$locale-hub.png
click $hub/Slot2/FenHongEntry
wait 3
await
screenshot $out/$locale-dividend.png
click $board/FenHong/MeiRiFenHongView/Panel/Close
wait 0.5
board .......... .......... .......... .......... .......... .......... .......... .......... 0......... 00111.....
tap 2 9
wait 2
click $board/BonusHub/HubBtn
wait 0.6
click $hub/Slot3/PayoffEntry
wait 0.6
await
screenshot $out/$locale-payoff.png
click $board/ItemManger/Panel/Close
wait 0.5
click $board/BonusHub/HubBtn
wait 0.6
click $hub/Slot4/SavingsEntry
wait 0.6
click $board/ToromrrowPanel/Panel/Receive
wait 5.2
click HostApp/VideoAd/Close
wait 1.5
click GameRoot/Canvas/RewardPanel/Panel/OK
wait 2.5
await
screenshot $out/$locale-savings.png
SCRIPT
  rm -rf "$data"
  data=$(mktemp -d)
  printf 'setpref playerYuE float 99.2\nwait 2\nclick %s\nwait 0.6\nclick %s\nwait 0.6\nawait\nscreenshot %s\n' \
    "$board/BonusHub/HubBtn" "$hub/Slot2/FenHongEntry" "$out/$locale-dividend-full.png" |
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --seed 1 --data "$data" --locale "$locale" \
      --script - >/dev/null
  rm -rf "$data"
  # The novice benefits from the bonus hub, a task of its first day claimed, and its fourth day's tab.
  data=$(mktemp -d)
  novice="$board/NoviceBenefitsPanel/Main"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --seed 1 --data "$data" --locale "$locale" \
    --script - >/dev/null <<SCRIPT
setpref NewAddPanel_WatchVideo int 2
setpref NewAddPanel_PassLevel int 1
wait 2
click $board/BonusHub/HubBtn
wait 0.6
click $hub/Slot8/Novice/Button
wait 0.6
await
wait 0.3
click $novice/Rows/Row3/GoFinish
wait 1
screenshot $out/$locale-novice.png
click $novice/Days/day_4
wait 0.3
screenshot $out/$locale-novice-day4.png
SCRIPT
  rm -rf "$data"
done
echo "screenshots in $out"
