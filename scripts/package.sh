#!/bin/sh
# Builds the Debian package from the release build; as root it also installs it with apt-get,
# starts the installed game headless (a script to the knights' hall) and in a window (under a
# virtual X display, closed after its first frame), and removes it again.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build build/release -j "$(nproc)"
rm -f build/release/bloodspire_*.deb
(cd build/release && cpack -G DEB >/dev/null)
deb=$(ls "$(pwd)"/build/release/bloodspire_*.deb)
echo "built $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends

if [ "$(id -u)" != "0" ]; then
  echo "To install it: sudo apt-get install $deb"
  echo "To remove it:  sudo apt-get remove bloodspire"
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -q "$deb" >/dev/null
echo "installed: $(/usr/games/bloodspire --version)"
data=$(mktemp -d)
/usr/games/bloodspire --headless --script packaging/to_the_hall.script --data-dir "$data" \
  --lang en >/dev/null
echo "the installed game reached the knights' hall headless"
if ! command -v xvfb-run >/dev/null; then
  apt-get install -y -q --no-install-recommends xvfb xauth >/dev/null
fi
BLOODSPIRE_QUIT_AFTER_FIRST_FRAME=1 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1280x1024x24" /usr/games/bloodspire --data-dir "$data"
grep -q "first frame" "$data/bloodspire.log" || { echo "the window showed no frame" >&2; exit 1; }
echo "the installed game opened its window"
rm -rf "$data"
apt-get remove -y -q bloodspire >/dev/null
if [ -e /usr/games/bloodspire ] || [ -e /usr/share/games/bloodspire ]; then
  echo "files were left behind after the removal" >&2
  exit 1
fi
echo "removed cleanly"
