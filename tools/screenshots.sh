#!/usr/bin/env bash
# Renders, in every language, to PNG files (1080 x 1920) for looking at: the
# splash, the board in cash and in plain mode, the settings dialog, a prop's
# explanation, the hammer mode, the colour chooser, a prop offer, the reward
# dialog and its coin flight, the game-over dialog, the app-install task with
# its reward offer, the settings with the account, and the prize address form:
# tools/screenshots.sh [OUT_DIR]   (STARFOLD_BIN picks another build)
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
for locale in "${!boards[@]}"; do
  data=$(mktemp -d)
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --splash --seed 1 --data "$data" \
    --locale "$locale" --script - >/dev/null <<SCRIPT
setpref ZdStar int 0
setpref ZDStarTip int 1
wait 0.9
screenshot $out/$locale-splash.png
wait 1.6
screenshot $out/$locale-board.png
click GameRoot/Canvas/${boards[$locale]}/SettingBtn
wait 0.6
screenshot $out/$locale-settings.png
click GameRoot/Canvas/StarSettingView/Main/Close
wait 0.6
prop hammer
wait 0.6
screenshot $out/$locale-prop-explanation.png
click GameRoot/Canvas/DaoJuTipView/Panel/Btn
wait 0.6
screenshot $out/$locale-prop-hammer.png
prop colour
wait 0.6
click GameRoot/Canvas/DaoJuTipView/Panel/Btn
wait 0.6
screenshot $out/$locale-prop-colour.png
click GameRoot/Canvas/${boards[$locale]}/AllColorS/Close
wait 0.3
prop bomb
wait 0.6
screenshot $out/$locale-prop-offer.png
wait 8.5
click HostApp/VideoAd/Close
wait 1.5
host AndroidCallBack onCoinCallBack 300,2.5,100
wait 1.2
screenshot $out/$locale-reward.png
click GameRoot/Canvas/RewardPanel/Panel/OK
wait 0.4
screenshot $out/$locale-reward-coins.png
wait 2
board .......... .......... .......... .......... .......... .......... .......... .......... .......... 0012......
tap 0 9
wait 6
screenshot $out/$locale-gameover.png
SCRIPT
  rm -rf "$data"
  data=$(mktemp -d)
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --seed 1 --data "$data" --locale "$locale" \
    --script - >/dev/null <<SCRIPT
wait 2.5
click GameRoot/Canvas/${boards[$locale]}/Offer/ShowTi
wait 0.5
click HostApp/Page/Close
wait 0.5
screenshot $out/$locale-install.png
click GameRoot/InstallPanel/Card/Button
wait 1.5
click GameRoot/Canvas/RewardPanel/Panel/OK
wait 2.5
screenshot $out/$locale-install-reward.png
click GameRoot/Canvas/InstallRewardPanel/Body/OK
wait 0.6
click GameRoot/Canvas/${boards[$locale]}/SettingBtn
wait 0.6
screenshot $out/$locale-settings-account.png
click GameRoot/Canvas/StarSettingView/Main/Address
wait 0.6
type GameRoot/Canvas/AddressUI/Panel/People Ana Lima
type GameRoot/Canvas/AddressUI/Panel/Phone +62 812 5550 1010
screenshot $out/$locale-address.png
SCRIPT
  rm -rf "$data"
  data=$(mktemp -d)
  printf 'wait 2\nscreenshot %s\n' "$out/$locale-board-plain.png" | SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$bin" --headless --plain --seed 1 --data "$data" --locale "$locale" --script - >/dev/null
  rm -rf "$data"
done
echo "screenshots in $out"
