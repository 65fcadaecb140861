#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the program from there, with nothing of the
# build folder around: what is installed where, --version, and a short script.
# install_test.sh BUILD_FOLDER VERSION
source "$(dirname "$0")/common.sh"
build=$1 version=$2
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }

sizes=(16 22 24 32 48 64 128 256)
part=$(cd "$prefix" && find . -name tavimar5-statistics.so | sed 's|^\./||')
[ -n "$part" ] || fail "no statistics part installed"
[ -f "$prefix/$(dirname "$part")/tavimar5-desktop.so" ] || fail "no desktop part beside $part"
expected=(bin/tavimar5 "$part" "$(dirname "$part")/tavimar5-desktop.so" share/applications/tavimar5.desktop
  share/man/man1/tavimar5.1)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/tavimar5.png"); done
expected+=(share/icons/hicolor/scalable/apps/tavimar5.svg)
metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "no single AppStream file in share/metainfo"
expected+=("${metainfo[0]#"$prefix/"}")
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$(printf '%s\n' "${expected[@]}" | sort)" ] || fail "installed files:"$'\n'"$installed"

for size in "${sizes[@]}"; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/tavimar5.png
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon")"
done
grep -q '<svg ' "$prefix/share/icons/hicolor/scalable/apps/tavimar5.svg" || fail "the scalable icon is no SVG"
# The entry takes a file, so that a file manager offers the program for CSV files.
[ "$(desktop_value "$prefix/share/applications/tavimar5.desktop" Exec)" = "tavimar5 %f" ] || fail "Exec"
[ "$(desktop_value "$prefix/share/applications/tavimar5.desktop" MimeType)" = "text/csv;" ] || fail "MimeType"
[ -x "$prefix/bin/tavimar5" ] || fail "bin/tavimar5 is not executable"
if readelf -d "$prefix/bin/tavimar5" | grep -qE 'RPATH|RUNPATH'; then fail "the installed program has a run path"; fi

# Away from the build folder, with a clean environment.
cd "$work"
run() {
  env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=offscreen "$prefix/bin/tavimar5" "$@"
}
mkdir -m 700 "$work/runtime"
[ "$(run --version)" = "tavimar5 $version" ] || fail "--version printed '$(run --version)'"
state=$(printf 'button 1000\nstate\nshot frequencies.png\n' | run --script -) || fail "the script ended with $?"
case $state in "view=1 "*) ;; *) fail "state printed '$state'" ;; esac
[ "$(png_size frequencies.png)" = 638x440 ] || fail "the shot is $(png_size frequencies.png)"
# The statistics, from the part the installed program loads on first use.
check=$(run --check 3,9,17,22,30) || fail "--check ended with $?"
case $check in "Tavimar 5 draws that matched 3 9 17 22 30: 872 draws"*) ;; *) fail "--check printed '$check'" ;; esac
# The statistics window has its figures from the same part.
tables=$(printf 'statistics\ntables\n' | run --script -) || fail "the statistics window's script ended with $?"
[ "$(head -n 3 <<<"$tables" | tail -n 1)" = "$(run --report --format csv | sed -n 2p | tr , '\t')" ] ||
  fail "the statistics window's first row: $(head -n 3 <<<"$tables" | tail -n 1)"
echo "installed and ran from $prefix"
