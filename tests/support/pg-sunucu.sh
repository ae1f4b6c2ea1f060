#!/usr/bin/env bash
# A private PostgreSQL server for the tests, owned by one test run and nothing else.
#   pg-sunucu.sh baslat KLASOR   makes a cluster in KLASOR and starts it
#   pg-sunucu.sh durdur KLASOR   stops it and removes KLASOR
# The server listens on a Unix socket in KLASOR and, for TLS only, on 127.0.0.1 at a free
# port, with a throwaway CA and server certificate. Every login is SCRAM-SHA-256. Once the
# server answers and Turkish ICU collation works, baslat writes:
#   KLASOR/yonetici-uri     the superuser's URI over the socket
#   KLASOR/tls-uri          the same over TCP with sslmode=verify-full and the CA
#   KLASOR/pg_service.conf  the service "tarvela-yonetici" (socket, port, user, password)
# A machine without initdb cannot run the server: baslat says so and exits with 77.
set -euo pipefail

islem=${1:-}
klasor=${2:-}
if [ -z "$islem" ] || [ -z "$klasor" ]; then
    echo "Kullanım: $0 baslat|durdur KLASÖR" >&2
    exit 2
fi
klasor=$(realpath -m "$klasor")
veri=$klasor/veri
gunluk=$klasor/sunucu.log
yonetici=tarvela_yonetici

hata() {
    echo "HATA: $*" >&2
    exit 1
}

pg_bin=
for aday in /usr/lib/postgresql/15/bin $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -rV); do
    if [ -x "$aday/initdb" ]; then
        pg_bin=$aday
        break
    fi
done
if [ -z "$pg_bin" ] && command -v initdb >/dev/null; then
    pg_bin=$(dirname "$(command -v initdb)")
fi

# The server refuses to run as root. Under root (CI) it runs as "nobody": the account exists
# on every Debian system, owns no files of its own and needs no user to be created; the
# cluster is thrown away after the run. Any other user runs it as itself.
if [ "$(id -u)" -eq 0 ]; then
    sunucu_kullanicisi=nobody
    olarak() { runuser -u nobody -- "$@"; }
else
    sunucu_kullanicisi=$(id -un)
    olarak() { "$@"; }
fi

# Stops the server of the cluster if one runs; the cluster's owner stops it.
sunucuyu_durdur() {
    [ -f "$veri/postmaster.pid" ] && [ -n "$pg_bin" ] || return 0
    local sahip
    sahip=$(stat -c %U "$veri")
    local durdur=("$pg_bin/pg_ctl" -D "$veri" -w -t 60 stop)
    if [ "$(id -u)" -eq 0 ] && [ "$sahip" != root ]; then
        durdur=(runuser -u "$sahip" -- "${durdur[@]}")
    fi
    "${durdur[@]}" -m fast >/dev/null 2>&1 || "${durdur[@]}" -m immediate >/dev/null 2>&1 || true
}

if [ "$islem" = durdur ]; then
    sunucuyu_durdur
    rm -rf "$klasor"
    exit 0
fi
[ "$islem" = baslat ] || hata "bilinmeyen işlem: $islem"

if [ -z "$pg_bin" ]; then
    echo "initdb bulunamadı (Debian: postgresql-15): sunucu testleri bu makinede çalışamaz." >&2
    exit 77
fi

# A cluster left by a run that was cut off goes first.
sunucuyu_durdur
rm -rf "$klasor"
mkdir -p "$klasor"
case $klasor in
*"'"* | *'\'*) hata "klasör yolunda tırnak ya da ters bölü olamaz: $klasor" ;;
esac
# The socket's path must fit in a sockaddr_un (107 bytes with the port).
[ ${#klasor} -le 90 ] || hata "klasör yolu soket için çok uzun (${#klasor} > 90): $klasor"
chown "$sunucu_kullanicisi" "$klasor"
chmod 0755 "$klasor"
olarak test -w "$klasor" ||
    hata "$sunucu_kullanicisi kullanıcısı $klasor klasörüne ulaşamıyor (üst klasörlerin izinleri)"

# The CA signs the server certificate for 127.0.0.1 and localhost; its key is not kept.
tls=$klasor/tls
mkdir "$tls"
(
    cd "$tls"
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 7 \
        -subj "/CN=Tarvela deneme CA" -keyout ca.key -out ca.crt \
        -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign
    openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
        -subj "/CN=127.0.0.1" -keyout sunucu.key -out sunucu.csr
    printf '%s\n' "subjectAltName=IP:127.0.0.1,DNS:localhost" "basicConstraints=CA:FALSE" \
        "keyUsage=critical,digitalSignature" "extendedKeyUsage=serverAuth" >uzantilar
    openssl x509 -req -in sunucu.csr -CA ca.crt -CAkey ca.key -set_serial "0x$(openssl rand -hex 8)" \
        -days 7 -extfile uzantilar -out sunucu.crt
    rm -f ca.key sunucu.csr uzantilar
) >"$klasor/openssl.log" 2>&1 || {
    cat "$klasor/openssl.log" >&2
    hata "sertifikalar oluşturulamadı"
}
chown "$sunucu_kullanicisi" "$tls/sunucu.key"
chmod 0600 "$tls/sunucu.key"

parola=$(openssl rand -hex 16)
(umask 077 && printf '%s\n' "$parola" >"$klasor/parola")
chown "$sunucu_kullanicisi" "$klasor/parola"
olarak "$pg_bin/initdb" -D "$veri" -U "$yonetici" --pwfile="$klasor/parola" \
    --auth-local=scram-sha-256 --auth-host=scram-sha-256 --encoding=UTF8 --locale=C.UTF-8 \
    --no-instructions >"$klasor/initdb.log" 2>&1 || {
    cat "$klasor/initdb.log" >&2
    hata "initdb çalışmadı"
}
rm -f "$klasor/parola"

cat >>"$veri/postgresql.conf" <<EOF
listen_addresses = '127.0.0.1'
unix_socket_directories = '$klasor'
password_encryption = 'scram-sha-256'
ssl = on
ssl_cert_file = '$tls/sunucu.crt'
ssl_key_file = '$tls/sunucu.key'
# A throwaway cluster: nothing needs to survive a crash of the machine.
fsync = off
full_page_writes = off
EOF
# The socket takes SCRAM; TCP takes SCRAM inside TLS and nothing else.
cat >"$veri/pg_hba.conf" <<EOF
local     all all                scram-sha-256
hostssl   all all 127.0.0.1/32   scram-sha-256
hostnossl all all 127.0.0.1/32   reject
EOF

# A port nobody listens on; another program may still take it before the server does, so a
# start that cannot bind is tried again on another port.
bos_port() {
    local p
    while :; do
        p=$((20000 + RANDOM % 40000))
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then
            echo "$p"
            return
        fi
    done
}

son=$((SECONDS + 60))
port=
for _ in 1 2 3 4 5; do
    port=$(bos_port)
    : >"$gunluk"
    chown "$sunucu_kullanicisi" "$gunluk"
    if olarak "$pg_bin/pg_ctl" -D "$veri" -l "$gunluk" -o "-p $port" -w -t 60 start >/dev/null; then
        break
    fi
    if ! grep -q "could not bind\|could not create any TCP/IP sockets" "$gunluk"; then
        cat "$gunluk" >&2
        hata "sunucu başlamadı"
    fi
    port=
done
[ -n "$port" ] || {
    cat "$gunluk" >&2
    hata "sunucu boş bir port bulamadı"
}

# Ready means pg_isready gets "accepting connections" on the socket and on TCP.
until "$pg_bin/pg_isready" -q -h "$klasor" -p "$port" &&
    "$pg_bin/pg_isready" -q -h 127.0.0.1 -p "$port"; do
    if [ $SECONDS -ge $son ]; then
        cat "$gunluk" >&2
        hata "sunucu bir dakikada hazır olmadı"
    fi
    sleep 0.2
done

kodla() {
    python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe="/"))' "$1"
}
soket_uri="postgresql://$yonetici:$parola@/postgres?host=$(kodla "$klasor")&port=$port"
tls_uri="postgresql://$yonetici:$parola@127.0.0.1:$port/postgres?sslmode=verify-full&sslrootcert=$(kodla "$tls/ca.crt")"

# Turkish case rules come from ICU: the dotted and dotless i map to themselves.
icu=$(PGCLIENTENCODING=UTF8 "$pg_bin/psql" -XAtq -d "$soket_uri" -c \
    "SELECT lower('İSTİNAF' COLLATE \"tr-x-icu\") = 'istinaf'
        AND upper('ılık' COLLATE \"tr-x-icu\") = 'ILIK'" 2>&1) || true
[ "$icu" = t ] || {
    echo "$icu" >&2
    hata "Türkçe ICU harmanlaması (tr-x-icu) yok ya da yanlış çalışıyor"
}

# The files hold the superuser's password: readable by this user only.
yaz() {
    (umask 077 && printf '%s\n' "$2" >"$klasor/.$1.yeni")
    mv "$klasor/.$1.yeni" "$klasor/$1"
}
yaz pg_service.conf "$(printf '[tarvela-yonetici]\nhost=%s\nport=%s\nuser=%s\npassword=%s' \
    "$klasor" "$port" "$yonetici" "$parola")"
yaz tls-uri "$tls_uri"
yaz yonetici-uri "$soket_uri"
echo "PostgreSQL $("$pg_bin/postgres" -V | awk '{print $3}') hazır: soket $klasor, TLS 127.0.0.1:$port"
