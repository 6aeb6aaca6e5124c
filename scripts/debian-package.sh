#!/usr/bin/env bash
# Makes tallyweft's Debian package and proves it, on Debian 12, as root or as
# a user who may use sudo.
#
#   build   installs what building needs, builds the game in build-package/,
#           makes build-package/tallyweft_<version>_<arch>.deb with CPack and
#           runs lintian on it (any error fails).
#   prove   installs that package with apt, as a user would, checks the menu
#           entry and the icon, checks that a .non file is a puzzle that the
#           menu entry opens, starts the game from its menu entry with such a
#           file under Xvfb and waits for its window, named after the puzzle,
#           then purges the package and checks that none of its files is left.
set -euo pipefail

mode=${1:-}
case "$mode" in
build | prove) ;;
*)
    echo "usage: $0 build|prove" >&2
    exit 2
    ;;
esac

cd "$(dirname "$0")/.."
folder=build-package

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi
apt_updated=false
need() {
    local name missing=()
    for name in "$@"; do
        dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" || missing+=("$name")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        $apt_updated || "${as_root[@]}" apt-get update
        apt_updated=true
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
    fi
}
fail() {
    echo "debian-package: $*" >&2
    exit 1
}

if [ "$mode" = build ]; then
    # build-essential brings dpkg-dev, whose dpkg-shlibdeps names the
    # package's dependencies; CPack finds the binaries to hand it with file.
    need build-essential cmake pkg-config qtbase5-dev qtbase5-dev-tools file lintian
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release -DTALLYWEFT_BUILD_TESTS=OFF \
        -DTALLYWEFT_BUILD_BENCHMARKS=OFF -DTALLYWEFT_SANITIZE=OFF -DTALLYWEFT_FUZZ=OFF
    cmake --build "$folder" -j"$(nproc)"
    rm -f "$folder"/tallyweft_*.deb
    (cd "$folder" && cpack -G DEB)
    package=$(ls "$folder"/tallyweft_*.deb)
    dpkg-deb --info "$package"
    echo "lintian:"
    lintian --fail-on error --info "$package"
    echo "debian-package: made $package, no lintian error"
    exit 0
fi

packages=("$folder"/tallyweft_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "no single $folder/tallyweft_*.deb; run '$0 build' first"
package=$PWD/${packages[0]}
# xdg-mime answers as a desktop of no particular kind does, from the
# shared-mime-info database through File::MimeInfo.
need xvfb xauth xdotool desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl
if dpkg-query -W -f='${Status}' tallyweft 2>/dev/null | grep -q "install ok installed"; then
    fail "tallyweft is installed already; purge it first"
fi

# The Qt libraries the package depends on, and which of them apt must
# bring along.
qt_libraries=$(dpkg-deb --field "$package" Depends | tr ',|' '\n\n' | awk '/libqt/ { print $1 }' | sort -u)
[ -n "$qt_libraries" ] || fail "the package names no Qt library among its dependencies"
for library in $qt_libraries; do
    if dpkg-query -W -f='${Status}' "$library" 2>/dev/null | grep -q "install ok installed"; then
        echo "debian-package: $library is installed already"
    else
        echo "debian-package: $library is not installed yet"
    fi
done

"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt install -y "$package"
dpkg-query -W -f='${Status}\n' tallyweft | grep -q "install ok installed" || fail "apt did not install tallyweft"
# One of each alternative (libqt5gui5 | libqt5gui5-gles) is enough.
for library in $qt_libraries; do
    if dpkg-query -W -f='${Status}' "$library" 2>/dev/null | grep -q "install ok installed"; then
        echo "debian-package: $library installed"
    fi
done
files=$(dpkg-query -L tallyweft)

# The Games menu shows the entry: a valid desktop entry in the Game
# category whose icon is in the theme.
entry=/usr/share/applications/tallyweft.desktop
[ -f "$entry" ] || fail "no menu entry $entry"
desktop-file-validate "$entry"
grep -Eq '^Categories=(.*;)?Game;' "$entry" || fail "the menu entry is not in the Game category"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no icon $icon in the hicolor theme"
command=$(sed -n 's/^Exec=//p' "$entry")
[ "$command" = "tallyweft %f" ] || fail "the menu entry's command is not 'tallyweft %f' but '$command'"

# A desktop of no particular kind, as a new user has it: settings and data of
# their own, and Debian's PATH for users, which holds /usr/games.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
as_user=(env -i HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games LANG=C.UTF-8)

# The package's file type and menu entry, which dpkg's triggers compiled
# and listed by type, make a .non file a puzzle that opens with the game.
puzzle="$home/cup.non"
printf 'title "Tiny cup"\nwidth 3\nheight 2\nrows\n1,1\n3\ncolumns\n2\n1\n2\n' >"$puzzle"
type=$("${as_user[@]}" xdg-mime query filetype "$puzzle")
[ "$type" = application/x-nonogram ] || fail "a .non file is of type '$type', not application/x-nonogram"
opener=$("${as_user[@]}" xdg-mime query default "$type")
[ "$opener" = tallyweft.desktop ] || fail "$type opens with '$opener', not tallyweft.desktop"
echo "debian-package: $(basename "$puzzle") is $type and opens with $opener"

# The game starts from its menu entry's command with that file, as a file
# manager starts it (the file's path in place of %f, one argument), and shows
# its window under the puzzle's title.
"${as_user[@]}" xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
        '"${command/\%f/\"\$1\"}"' &
        game=$!
        window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Tiny cup" | head -n 1)
        if [ -z "$window" ]; then
            echo "debian-package: no tallyweft window showed the puzzle" >&2
            kill "$game"
            exit 1
        fi
        echo "debian-package: window $window, \"$(xdotool getwindowname "$window")\", $(xdotool getwindowgeometry "$window" | grep -o "Geometry: .*")"
        kill "$game"
        wait "$game" || true
    ' bash "$puzzle" || fail "the installed game did not show its window with the puzzle"

"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt purge -y tallyweft
if dpkg-query -W -f='${Status}' tallyweft 2>/dev/null | grep -q "installed$"; then
    fail "tallyweft is still installed"
fi
# Nothing the package installed is left; a folder stays only when another
# package owns it or holds files of others.
left=0
while IFS= read -r path; do
    [ "$path" = /. ] && continue
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        if [ -z "$(ls -A "$path")" ] && ! dpkg-query -S "$path" >/dev/null 2>&1; then
            echo "left behind: empty folder $path" >&2
            left=1
        fi
    elif [ -e "$path" ] || [ -L "$path" ]; then
        echo "left behind: $path" >&2
        left=1
    fi
done <<<"$files"
if ls /var/lib/dpkg/info/tallyweft.* >/dev/null 2>&1; then
    echo "left behind: dpkg's records of tallyweft" >&2
    left=1
fi
[ "$left" -eq 0 ] || fail "apt purge left files behind"
echo "debian-package: installed, started, purged; nothing left of $(dpkg-deb --field "$package" Package) $(dpkg-deb --field "$package" Version)"
