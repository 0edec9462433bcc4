#!/usr/bin/env bash
# The shop end to end, through the screens' buttons: a gem pack bought through the simulated store
# and a gem chest opened with those gems; the progress record then holds each grant once, the
# order file holds no open order, and a second start grants nothing again.
# usage: shop_buy.sh GAME ACCOUNT_SERVICE PROTOC PROTO_DIR SHOP_SCRIPT WORK_DIR
set -u
game=$1 service=$2 protoc=$3 protos=$4 script=$5 work=$6
. "$(dirname "$0")/service.sh"

orders() {  # the open orders in the order file
  [ -s "$work/game/IapRequests" ] || { echo 0; return; }
  "$protoc" --decode=rec.IapRequestDatas -I "$protos" "$protos/IapRequestDatas.proto" <"$work/game/IapRequests" |
    grep -c "^requests"
}

# A first start signs the new player up and leaves the tutorial level for the lobby.
new_player "$(dirname "$0")/tutorial_leave.input"
# The lobby's lessons are not what this run tests: the player has been through them.
. "$(dirname "$0")/lessons_done.sh"
lessons_done "$protoc" "$protos" "$work/game/PrefileData" || fail "the record could not be marked as through the tutorial"
gems_before=$(record gem)
play shop --data-dir "$work/game" --service "$url" --input-script "$script"
expect shop "input script: clicked ShopCurrency110002"
expect shop "input script: clicked RewardCloseButton"
expect shop "input script: clicked ShopChest130005"
expect shop "input script: clicked ChestCloseButton"
[ "$(grep -c "shop: granted item 110002 x600" "$work/shop.log")" -eq 1 ] || fail "the gem pack was not granted exactly once"
[ "$(record grantedIapOrders | wc -l)" -eq 1 ] || fail "the record does not name the one store order"
[ "$(orders)" -eq 0 ] || fail "an order is still open"
[ "$(record gemBoxDayNum)" = "1" ] || fail "the gem chest was not opened exactly once (gemBoxDayNum $(record gemBoxDayNum))"
gems=$(record gem)
[ "${gems:-0}" -eq $((${gems_before:-0} + 320)) ] ||
  fail "the gems did not move by 600 bought less 280 paid (gem ${gems_before:-0} -> ${gems:-0})"

# A second start settles nothing again.
play again --until-scene gamemain --data-dir "$work/game" --service "$url" --input-script "$(dirname "$0")/start.input"
[ "$(record gem)" = "$gems" ] || fail "the gems changed on the next start ($(record gem))"
refuse again "shop: granted item"
echo "e2e shop: a store gem pack and a gem chest bought through the shop page, each granted once"
