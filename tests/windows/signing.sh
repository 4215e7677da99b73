#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The signed Windows packages: a throw-away self-signed code-signing
# certificate (openssl, valid two days, its password in a file), the packages
# made again from the built programs with it (cmake/QuendrixWindowsPackages.cmake
# into a scratch folder; nothing is compiled), then `osslsigncode verify`,
# trusting that certificate alone, on every program in the zip and in the MSI
# package, on the setup program, the MSI package and the uninstaller (which
# only an install writes out: the setup program is run silently under Wine in
# a prefix of the test's own). A copy of a program, of the setup program and
# of the MSI package with one byte changed must be refused. A certificate
# that is not there, or a wrong password, fails the packaging.
#
#   tests/windows/signing.sh PACKAGE-SETTINGS WINE-RUN
#
# PACKAGE-SETTINGS is build/windows/windows/package-settings.cmake, WINE-RUN
# the build's Wine runner (build/windows/wine-run).
set -euo pipefail
[ $# -eq 2 ] || { sed -n '2,16p' "$0" >&2; exit 2; }
settings=$(realpath "$1")
winerun=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
packages_script=$here/../../cmake/QuendrixWindowsPackages.cmake

# shellcheck source=../desktop/desktop.sh
source "$here/../desktop/desktop.sh"
# shellcheck source=wine-prefix.sh
source "$here/wine-prefix.sh"
# The display only for Wine, which the silent install does not draw on.
desktop_init windows-signing 800x600 openssl osslsigncode msiextract unzip
wine_prefix_init
work=$desktop_tmp/signing
mkdir -p "$work/zip" "$work/msi" "$work/tampered"

# -- the certificate --------------------------------------------------------------
subject="Quendrix test signature $$"
head -c 24 /dev/urandom | base64 >"$work/password"
openssl req -x509 -newkey rsa:3072 -sha256 -days 2 -nodes -subj "/CN=$subject" \
  -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
  -keyout "$work/key.pem" -out "$work/certificate.pem" 2>/dev/null ||
  die "openssl made no certificate"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/certificate.pem" \
  -passout "file:$work/password" -out "$work/certificate.p12" || die "openssl made no PKCS#12 file"
rm "$work/key.pem"

# -- the packages, signed ---------------------------------------------------------------
begin=$SECONDS
QUENDRIX_SIGN_PKCS12=$work/certificate.p12 QUENDRIX_SIGN_PASSWORD_FILE=$work/password \
  cmake -D "SETTINGS=$settings" -D "OUTPUT_DIR=$work/packages" -P "$packages_script" \
  >"$work/packages.log" 2>&1 || { cat "$work/packages.log" >&2; die "packaging with the certificate failed"; }
log "signed packages made in $((SECONDS - begin)) s"
! grep -q "not signed" "$work/packages.log" || fail "packaging with a certificate says it does not sign"
setup=$(echo "$work"/packages/*-setup.exe)
msi=$(echo "$work"/packages/*.msi)
zip=$(echo "$work"/packages/*.zip)
[ -f "$setup" ] && [ -f "$msi" ] && [ -f "$zip" ] || die "packages missing: $(ls "$work/packages")"

# signed FILE: osslsigncode accepts the file's SHA-256 signature by the
# throw-away certificate.
verify() {
  osslsigncode verify -in "$1" -CAfile "$work/certificate.pem" >"$work/verify.log" 2>&1 &&
    grep -q "^Signature verification: ok" "$work/verify.log" &&
    grep -q "Subject: /CN=$subject$" "$work/verify.log" &&
    grep -q "^Message digest algorithm *: SHA256" "$work/verify.log"
}
signed() { # file name
  if verify "$1"; then
    pass "$2 is signed"
  else
    sed 's/^/    /' "$work/verify.log" >&2
    fail "$2 is not signed as it should be"
  fi
}

signed "$setup" "the setup program"
signed "$msi" "the MSI package"
unzip -q "$zip" -d "$work/zip"
msiextract -C "$work/msi" "$msi" >/dev/null
for folder in zip msi; do
  programs=0
  while IFS= read -r -d '' program; do
    signed "$program" "${program#"$work"/} (in the $folder)"
    programs=$((programs + 1))
  done < <(find "$work/$folder" -iname '*.exe' -print0)
  [ "$programs" -ge 2 ] && pass "$programs programs in the $folder" ||
    fail "only $programs programs in the $folder"
done

# The uninstaller, as the signed setup program installs it.
log "installing the signed setup program"
"$winerun" cmd /c exit 0 >/dev/null 2>&1 || die "Wine does not start"
"$winerun" "$setup" /S >/dev/null 2>&1 || fail "the setup program's exit status is not 0"
"$wineserver" -w
program_dir="$WINEPREFIX/drive_c/Program Files/Quendrix"
[ -f "$program_dir/Uninstall.exe" ] || die "no uninstaller installed"
signed "$program_dir/Uninstall.exe" "the installed uninstaller"
signed "$program_dir/Quendrix.exe" "the installed Quendrix.exe"

# -- a changed byte ---------------------------------------------------------------------
# refused FILE OFFSET NAME: a copy of FILE with the byte at OFFSET changed
# fails verification on its digest.
refused() {
  local copy
  copy=$work/tampered/$(basename "$1")
  cp "$1" "$copy"
  local byte
  byte=$(od -An -tu1 -j "$2" -N1 "$copy" | tr -d ' ')
  printf '%b' "\\0$(printf %o $(((byte + 1) % 256)))" |
    dd of="$copy" bs=1 seek="$2" conv=notrunc status=none
  if verify "$copy"; then
    fail "$3 with a changed byte still verifies"
  elif grep -q "MISMATCH" "$work/verify.log"; then
    pass "$3 with a changed byte is refused"
  else
    sed 's/^/    /' "$work/verify.log" >&2
    fail "$3 with a changed byte is refused, but not for its digest"
  fi
}
middle() { echo $(($(stat -c %s "$1") / 2)); }
program=$(find "$work/zip" -name Quendrix.exe)
refused "$program" "$(middle "$program")" "Quendrix.exe"
refused "$setup" "$(middle "$setup")" "the setup program"
# In the MSI package, a byte of the product's name in the package's strings:
# the middle of the file could be free space that no stream holds.
offset=$(grep -obaF Quendrix "$msi" | head -n 1 | cut -d: -f1)
[ -n "$offset" ] && refused "$msi" "$offset" "the MSI package" || fail "no product name in the MSI package"

# -- a certificate that cannot sign ---------------------------------------------------------
# A certificate that is not there, or a wrong password, fails the packaging
# and leaves no package behind, not even the earlier run's.
echo "not the password" >"$work/wrong-password"
for round in "missing certificate:$work/missing.p12:$work/password" \
  "wrong password:$work/certificate.p12:$work/wrong-password"; do
  IFS=: read -r what pkcs12 password <<<"$round"
  if QUENDRIX_SIGN_PKCS12=$pkcs12 QUENDRIX_SIGN_PASSWORD_FILE=$password \
    cmake -D "SETTINGS=$settings" -D "OUTPUT_DIR=$work/packages" -P "$packages_script" \
    >"$work/failed.log" 2>&1; then
    fail "$what: the packages were made"
  else
    left=$(find "$work/packages" -maxdepth 1 \( -name '*.exe' -o -name '*.msi' -o -name '*.zip' -o -name winget \))
    [ -z "$left" ] && pass "$what: packaging fails, no package left" || fail "$what: left $left"
  fi
done
desktop_finish
