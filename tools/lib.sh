# Shared by tools/run and tools/test: the packages, the Wine prefix and the virtual display.
# shellcheck shell=bash

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

PACKAGES=(cmake make g++ g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth x11-utils
          imagemagick fonts-wqy-microhei googletest locales)

# Installs the Debian packages the project needs, when one is missing.
install_packages() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo=sudo
        $sudo apt-get update -q
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
    fi
    # Wine takes its ANSI code page (936) from the locale, which must exist.
    if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo=sudo
        $sudo sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
        $sudo locale-gen zh_CN.UTF-8 >/dev/null
    fi
}

# The Wine prefix lives in the build folder; every program in it runs in a virtual desktop, which manages focus and
# activation itself and draws the window's frame, title and icon.
setup_wine() {
    export WINEPREFIX="$ROOT/build/wineprefix"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export LC_ALL=zh_CN.UTF-8
    if [ ! -f "$WINEPREFIX/.morvanta-ready" ]; then
        mkdir -p "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1 || true
        wineserver -w
        wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
        wineserver -w
        touch "$WINEPREFIX/.morvanta-ready"
    fi
}

XVFB_PID=""
# Starts a virtual display unless a usable one is set (or one is forced with $1 = force).
start_display() {
    if [ "${1:-}" != force ] && [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
        return
    fi
    local number
    for number in $(seq 90 120); do
        [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
        Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$number"
        for _ in $(seq 50); do
            xdpyinfo >/dev/null 2>&1 && return
            sleep 0.1
        done
    done
    echo "could not start a virtual display" >&2
    return 1
}

stop_display() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
}

# Starts the Wine session (its services and the virtual desktop) with output discarded: processes started by
# the first program of a session inherit its output, and ctest would wait for them to close it.
start_wine_session() {
    wineserver -k 2>/dev/null || true
    wineserver -p
    wine cmd.exe /c exit >/dev/null 2>&1 </dev/null
}

build_preset() {
    cmake --preset "$1" >"$ROOT/build/configure-$1.log" 2>&1 || { cat "$ROOT/build/configure-$1.log"; return 1; }
    cmake --build --preset "$1" -j "$(nproc)"
}
