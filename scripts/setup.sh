#!/usr/bin/env bash
# Installs the Debian packages that building and running the programs need,
# when missing; with --tests, also those the tests add; with --bench, also
# what the benchmark adds to those.
# apt's own output goes to a log, shown only when apt fails.
set -euo pipefail

# Building the programs (the `programs` target) and running them.
run_packages=(
  g++ cmake ninja-build pkgconf  # compiler and build tools
  qt6-base-dev                   # Qt 6 Widgets (and Qt Test, which configuring the project finds too)
  qt6-qpa-plugins                # Qt's xcb platform, on which the programs show their windows
  qt6-wayland                    # Qt's Wayland platform, for a Wayland session without X
  qt6-translations-l10n          # Qt's Arabic translations (qtbase_ar)
  libasound2-dev libsndfile1-dev # the feedback sounds: ALSA, and libsndfile opened at the first sound
  libxcb1-dev                    # reading the window manager's frame around a window
  libfontconfig-dev              # looking fonts up in the stand-in fonts' folders alone
  fonts-arabeyes                 # AlArabiya, Rasheeq, Salem, Ouhod: stand-ins for the fonts the designs name
  fonts-liberation2              # Liberation Sans, for "Arial"
  fonts-dejavu-core              # DejaVu Sans, the last fallback
)
# What the tests add.
test_packages=(
  xvfb openbox xdotool  # the desktop test: an X server, a window manager, real X input
  x11-utils             # xprop and xwininfo, for the desktop test
  x11-xkb-utils         # setxkbmap, for an Arabic keyboard in the desktop test
  weston                # a headless Wayland session for the desktop test
  fonts-kacst-one       # KacstOne, on which the digit check proves it can fail
  desktop-file-utils    # desktop-file-validate, for the install test
)

# What the benchmark adds to the tests' packages.
bench_packages=(
  python3               # scripts/benchtool.py: the start-up timing and the tables
)

case "${1:-}" in
  "") packages=("${run_packages[@]}"); with=""; what="building and running the programs need" ;;
  --tests) packages=("${run_packages[@]}" "${test_packages[@]}"); with=" --tests"; what="the build and the tests need" ;;
  --bench) packages=("${run_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}"); with=" --bench"; what="the build, the tests and the benchmark need" ;;
  *) echo "usage: $0 [--tests|--bench]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing what $what: ${missing[*]}"
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  user=$(id -un)
  if ! command -v sudo >/dev/null; then
    echo "setup: these packages are missing, and sudo is not installed to install them as $user." >&2
    echo "setup: run, as root, 'bash $(realpath "$0")$with' (for example through 'su -c'), then this command again." >&2
    exit 1
  fi
  # sudo asks for the password here, once; apt-get then runs without asking.
  said=$(mktemp "${TMPDIR:-/tmp}/suite-setup-sudo.XXXXXX")
  if ! { sudo -v 2>&1 1>&3 | tee "$said" >&2; } 3>&1; then
    echo "setup: sudo refused to run apt-get as root for $user (sudo's message is above)." >&2
    if grep -q 'incorrect password' "$said"; then
      echo "setup: run this command again and type $user's own password." >&2
    elif grep -q 'terminal is required' "$said"; then
      echo "setup: run this command in a terminal, where sudo can ask for $user's password." >&2
    else
      echo "setup: ask an administrator to add $user to the sudo group ('adduser $user sudo', then log in again)," >&2
      echo "setup: or run, as root, 'bash $(realpath "$0")$with', then this command again." >&2
    fi
    rm -f "$said"
    exit 1
  fi
  rm -f "$said"
  SUDO=(sudo)
fi
apt_get() { "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q "$@"; }
log=$(mktemp "${TMPDIR:-/tmp}/suite-setup.XXXXXX")

# apt-get update reports a mirror it cannot reach as a warning and may still
# succeed; the install then fails as if a package did not exist.
update=0
apt_get update >"$log" 2>&1 || update=$?
unreached=$(grep -E '^[WE]: .*(Failed to fetch|Some index files failed|Temporary failure resolving|Could not resolve|Could not connect|Unable to connect|unreachable)' "$log" || true)
if [ -n "$unreached" ]; then
  echo "setup: apt-get update could not reach the package mirror; check the network and the mirrors in /etc/apt/sources.list and /etc/apt/sources.list.d/:" >&2
  echo "$unreached" | head -n 8 | sed 's/^/  /' >&2
elif [ "$update" -ne 0 ]; then
  echo "setup: apt-get update failed ($update); the end of its output ($log):" >&2
  tail -n 25 "$log" >&2
  exit 1
fi
if ! apt_get install -y --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
  if [ -n "$unreached" ]; then
    echo "setup: apt-get install failed, as the mirror could not be reached; the end of its output ($log):" >&2
  else
    echo "setup: apt-get install failed; the end of its output ($log):" >&2
  fi
  tail -n 25 "$log" >&2
  exit 1
fi
[ -n "$unreached" ] || grep '^W: ' "$log" >&2 || true
rm -f "$log"
