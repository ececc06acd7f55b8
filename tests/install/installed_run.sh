#!/bin/sh
# Installs the game into a prefix, moves the whole tree elsewhere and runs it from there:
#   installed_run.sh BUILD_DIR SOURCE_DIR WORK_DIR VERSION
# The program must find its content and assets beside itself, with no path into the source or
# build tree built in.
set -eu
build=$1
source=$2
work=$3
version=$4

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
tree="$work/moved"
program="$tree/games/bloodspire"

for file in games/bloodspire share/games/bloodspire/content/settings.json \
  share/games/bloodspire/content/tables/Entity_EnemyData.csv \
  share/games/bloodspire/assets/Images/UI/Logo.png share/games/bloodspire/content/privacy/index.html \
  share/applications/bloodspire.desktop share/metainfo/net.bloodspire.game.metainfo.xml \
  share/icons/hicolor/48x48/apps/bloodspire.png share/icons/hicolor/256x256/apps/bloodspire.png \
  share/icons/hicolor/scalable/apps/bloodspire.svg share/man/man6/bloodspire.6.gz; do
  [ -e "$tree/$file" ] || fail "$file was not installed"
done

# The music is installed as Ogg Vorbis (when the build found oggenc), whole and readable, and
# no longer as WAV; the short effects stay WAV.
sounds="$tree/share/games/bloodspire/assets/Sounds"
[ -f "$sounds/AudioClipSlash01.wav" ] || fail "the effects were not installed as WAV"
if command -v oggenc >/dev/null; then
  [ -z "$(find "$sounds" -name 'AudioClipBgm*.wav')" ] || fail "the music was installed as WAV"
  count=0
  for ogg in "$sounds"/AudioClipBgm*.ogg; do
    [ -f "$ogg" ] || fail "no music was installed"
    if command -v ogginfo >/dev/null; then
      ogginfo -q "$ogg" >/dev/null 2>&1 || fail "$(basename "$ogg") is not a whole Ogg Vorbis file"
    fi
    count=$((count + 1))
  done
  [ "$count" -eq 10 ] || fail "$count pieces of music were installed instead of 10"
fi

# The build tree's folders must not be where the program looks.
for dir in "$source/content" "$build/assets" "$build/content"; do
  if strings "$program" | grep -qF "$dir"; then
    fail "the program holds the path $dir"
  fi
done

[ "$("$program" --version)" = "bloodspire $version" ] || fail "--version says $("$program" --version)"

cat >"$work/title.script" <<'SCRIPT'
idle
expect ^scene: Title$
expect ^button: title\.start \|
SCRIPT
# Run from a folder holding nothing but the installed tree.
cd "$tree"
./games/bloodspire --headless --script "$work/title.script" --data-dir "$work/data" --lang en \
  >"$work/run.out" 2>&1 || { cat "$work/run.out" >&2; fail "the installed game did not reach the title"; }
# The title's music is found as .ogg where no .wav is: a sound it cannot read is "missing".
if grep -q "missing picture\|missing sound\|cannot be read" "$work/data/bloodspire.log" 2>/dev/null; then
  grep "missing picture\|missing sound\|cannot be read" "$work/data/bloodspire.log" >&2
  fail "the installed game missed some of its files"
fi
echo "installed, moved and run from $tree"
