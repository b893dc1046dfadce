#!/usr/bin/env bash
# Installs the Debian packages that are missing (safe to run again).
#   scripts/setup.sh           what building and running the game needs
#   scripts/setup.sh --test    that, plus the test and benchmark toolchain
#   scripts/setup.sh --check   [--test] installs nothing: lists what is missing, fails if any is
# As root it runs apt-get itself; otherwise through sudo when sudo can be used here (a terminal
# to ask for the password, or no password needed). Without either, or when the install fails
# (a wrong password three times, no sudo rights), it prints the missing packages and the one
# command to run as root, and fails.
set -euo pipefail

# One package a line, so that additions merge cleanly.
run_packages=(
  build-essential
  cmake
  ninja-build
  ccache
  pkg-config
  libsdl2-dev
  libsdl2-ttf-dev
  libsdl2-image-dev
  libsdl2-mixer-dev
  libssl-dev
  libcurl4-openssl-dev
  libimgui-dev
  libcpp-httplib-dev
  fonts-dejavu-core
  fonts-wqy-microhei
)
test_packages=(
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  clang
  rapidjson-dev
  nlohmann-json3-dev
  locales
  libzxing-dev
)

with_tests=0
check_only=0
for arg in "$@"; do
  case "$arg" in
    --test) with_tests=1 ;;
    --check) check_only=1 ;;
    *) echo "setup.sh: unknown option $arg (try --test or --check)" >&2; exit 2 ;;
  esac
done

packages=("${run_packages[@]}")
[ "$with_tests" -eq 1 ] && packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

install=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$check_only" -eq 1 ]; then
  echo "Missing packages: ${missing[*]}"
  exit 1
fi

# The missing packages and the one command that installs them, on stderr; $1 says why the
# script did not install them itself.
explain() {
  {
    echo "Missing packages: ${missing[*]}"
    echo "$1. As root, run:"
    echo "  apt-get update && ${install[*]}"
  } >&2
}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  # sudo without a terminal cannot ask for a password; only a password-free sudo serves then.
  if ! command -v sudo >/dev/null 2>&1; then
    explain "They need root to install, and sudo is not available here"
    exit 1
  elif sudo -n true 2>/dev/null || [ -t 0 ]; then
    as_root=(sudo)
  else
    explain "They need root to install, and sudo cannot be used here without a password"
    exit 1
  fi
fi

echo "Installing: ${missing[*]}"
if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q ||
   ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}" -q; then
  if [ ${#as_root[@]} -gt 0 ]; then
    explain "The install through sudo failed (no password given, or no sudo rights here)"
  else
    explain "The install failed"
  fi
  exit 1
fi
