#!/usr/bin/env bash
# The front door over https: a throwaway certificate authority signs a certificate for localhost,
# the real local account service speaks TLS with it, and a new player signs up and in from the game,
# which trusts that authority through --ca-file on top of the system's. Without the authority, or
# with an address the certificate does not name, the game refuses the connection, logs why and
# still enters on local progress.
# usage: tls_flow.sh GAME ACCOUNT_SERVICE PROTOC PROTOS ENTRY_SCRIPT WORK_DIR
set -u
game=$1 service=$2 protoc=$3 protos=$4 entry=$5 work=$6
. "$(dirname "$0")/service.sh"

rm -rf "$work"
mkdir -p "$work/pki"
pki=$work/pki
make_pki() {
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj "/CN=e2e test authority" \
    -keyout "$pki/ca.key" -out "$pki/ca.pem" &&
  openssl req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj "/CN=localhost" \
    -keyout "$pki/server.key" -out "$pki/server.csr" &&
  printf 'subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' >"$pki/server.ext" &&
  openssl x509 -req -in "$pki/server.csr" -CA "$pki/ca.pem" -CAkey "$pki/ca.key" -CAcreateserial -days 2 \
    -extfile "$pki/server.ext" -out "$pki/server.pem"
}
make_pki >"$pki/openssl.log" 2>&1 || { cat "$pki/openssl.log"; fail "the test certificates could not be made"; }

start_service "$service" "$work" --cert "$pki/server.pem" --key "$pki/server.key"
grep -q "(https)" "$work/service.log" || fail "the service does not say it speaks https"

enter() {
  local name=$1
  shift
  play "$name" --until-scene gamemain --data-dir "$work/$name" --input-script "$entry" "$@"
}

enter trusted --service "https://localhost:$port" --ca-file "$pki/ca.pem"
expect trusted "registration: a new account was created and stored"
expect trusted "sign-in: succeeded; entering with the account's progress"
expect trusted "lobby: reached gamemain"

# The same service, but the game does not know its authority, or asks for a name the certificate
# does not carry: no account is made, the refusal is logged, and the player still plays.
enter unknown_authority --service "https://localhost:$port"
enter wrong_name --service "https://127.0.0.1:$port" --ca-file "$pki/ca.pem"
for name in unknown_authority wrong_name; do
  expect "$name" "the server certificate is not trusted"
  expect "$name" "sign-in: failed; entering with the local progress"
  refuse "$name" "registration: a new account was created"
done
[ "$(grep -c "register ec 0" "$work/service.log")" -eq 1 ] || fail "the service created more than one account"

if "$game" --headless --frames 1 --ca-file "$pki/none.pem" >"$work/missing_ca.log" 2>&1; then
  fail "a missing --ca-file was accepted"
fi
expect missing_ca "--ca-file $pki/none.pem: no such file"
echo "e2e tls: signed up over https with the private authority; unknown authority and wrong name refused"
