#!/usr/bin/env bash
# Makes the Debian package of the build with cpack and checks it: its name, fields, files, what
# lintian says of it (no error), and that the program it holds runs.
# package_test.sh BUILD_FOLDER VERSION
source "$(dirname "$0")/common.sh"
skip_without dpkg-deb dpkg-shlibdeps file lintian
build=$1 version=$2

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$work/tavimar5_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tavimar5 ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = math ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" =~ ^.+\ \<.+@.+\>$ ]] || fail "Maintainer: $(field Maintainer)"
echo "Depends: $(field Depends)"
# Qt's print support for the desktop part, which the program loads when it first prints or shows
# its statistics window.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
  [[ ", $(field Depends)" == *", $library ("* ]] || fail "Depends lacks $library: $(field Depends)"
done
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"
description=$(field Description)
[ "$(wc -l <<<"$description")" -gt 2 ] || fail "no long description: $description"
if awk 'length > 80' <<<"$description" | grep -q .; then fail "a description line is too long"; fi

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in ./usr/bin/tavimar5 ./usr/share/applications/tavimar5.desktop ./usr/share/man/man1/tavimar5.1.gz \
  ./usr/share/doc/tavimar5/copyright ./usr/share/doc/tavimar5/changelog.gz \
  ./usr/share/icons/hicolor/256x256/apps/tavimar5.png; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
grep -qE '^\./usr/share/metainfo/.+\.metainfo\.xml$' <<<"$contents" || fail "the package lacks its AppStream file"
for part in tavimar5-statistics.so tavimar5-desktop.so; do
  grep -qE "^\./usr/lib/.*/tavimar5/$part\$" <<<"$contents" || fail "the package lacks its part $part"
done

lintian --fail-on error --display-info "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian reports errors"; }
grep -v 'running with root privileges' "$work/lintian.log" || echo "lintian: nothing to report"

dpkg-deb -x "$deb" "$work/root"
[ "$(QT_QPA_PLATFORM=offscreen "$work/root/usr/bin/tavimar5" --version)" = "tavimar5 $version" ] || fail "--version"
