#!/usr/bin/env bash
# Builds, once, what the Windows cross-build links against: a static wxWidgets for MSW from
# Debian's own source of the wxWidgets we use on Linux, and GoogleTest from Debian's sources.
# Each piece is installed under the build folder and stamped; a second run does nothing.
# Usage: windows-wx.sh [BUILD_FOLDER] [JOBS]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build-windows}")
jobs=${2:-$(nproc 2>/dev/null || echo 2)}
host=x86_64-w64-mingw32
mkdir -p "$out"

# The MinGW compilers with POSIX threads: std::thread and std::mutex need them.
export CC=$host-gcc-posix CXX=$host-g++-posix

# --- wxWidgets ---------------------------------------------------------------------------
wx_prefix=$out/wx-msw
wx_stamp=$wx_prefix/.built
# The same upstream version and Debian revision as the libwxgtk3.2-dev of this machine.
wx_version=$(dpkg-query -W -f='${source:Version}' libwxgtk3.2-dev 2>/dev/null || true)
wx_version=${wx_version:-3.2.2+dfsg-2}

if [ "$(cat "$wx_stamp" 2>/dev/null)" != "$wx_version" ]; then
  src_root=$out/wx-src
  apt_dir=$out/wx-src/apt
  mkdir -p "$apt_dir"/{state/lists/partial,cache/archives/partial,etc/preferences.d}

  # The source comes through an apt of its own (own lists, own state), from the machine's
  # Debian mirror; the system's apt configuration is only read.
  mirror=$(sed -n 's/^URIs:[[:space:]]*//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null \
             | grep -v security | head -n1 || true)
  if [ -z "$mirror" ] && [ -f /etc/apt/sources.list ]; then
    mirror=$(awk '$1 == "deb" && $0 !~ /security/ { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' \
               /etc/apt/sources.list)
  fi
  mirror=${mirror:-http://deb.debian.org/debian}
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main" \
    > "$apt_dir/sources.list"
  apt_opts=(-o Dir::Etc::sourcelist="$apt_dir/sources.list" -o Dir::Etc::sourceparts=-
            -o Dir::Etc::preferencesparts="$apt_dir/etc/preferences.d"
            -o Dir::State="$apt_dir/state" -o Dir::Cache="$apt_dir/cache"
            -o Dir::State::status=/var/lib/dpkg/status -o APT::Sandbox::User=root
            -o Debug::NoLocking=1)

  upstream=${wx_version#*:}; upstream=${upstream%-*}
  src=$src_root/wxwidgets3.2-$upstream
  if [ ! -f "$src/configure" ]; then
    echo "Fetching the source of wxwidgets3.2 $wx_version"
    apt-get "${apt_opts[@]}" -qq update
    (cd "$src_root" && apt-get "${apt_opts[@]}" -qq source "wxwidgets3.2=$wx_version")
    src=$(find "$src_root" -maxdepth 1 -type d -name 'wxwidgets3.2-*' | head -n1)
  fi
  [ -f "$src/configure" ] || { echo "No wxWidgets source under $src_root" >&2; exit 1; }

  # MSW draws with GDI and loads images from the resource: none of the image and
  # compression libraries (which the Debian source strips) is needed.
  wx_build=$out/wx-build
  rm -rf "$wx_build" "$wx_prefix"
  mkdir -p "$wx_build"
  echo "Building wxWidgets for MSW with $jobs jobs (a few minutes, once)"
  started=$SECONDS
  (cd "$wx_build" &&
     "$src/configure" --host=$host --build="$(gcc -dumpmachine)" --prefix="$wx_prefix" \
       --disable-shared --enable-unicode --disable-debug_info \
       --without-libpng --without-libjpeg --without-libtiff --without-zlib --without-expat \
       --without-liblzma --without-regex --without-opengl \
       --disable-html --disable-xrc --disable-aui --disable-stc --disable-propgrid \
       --disable-ribbon --disable-richtext --disable-webview --disable-mediactrl \
       --disable-webrequest --disable-sound --disable-svg \
       > configure.log 2>&1 ||
     { tail -n 30 configure.log >&2; exit 1; }
   make -j "$jobs" > make.log 2>&1 || { tail -n 40 make.log >&2; exit 1; }
   make install > install.log 2>&1)
  echo "wxWidgets built in $((SECONDS - started)) s"
  echo "$wx_version" > "$wx_stamp"
fi

# --- GoogleTest --------------------------------------------------------------------------
gt_prefix=$out/googletest
gt_stamp=$gt_prefix/.built
gt_version=$(dpkg-query -W -f='${Version}' libgtest-dev 2>/dev/null || echo unknown)
if [ "$(cat "$gt_stamp" 2>/dev/null)" != "$gt_version" ]; then
  echo "Building GoogleTest $gt_version for Windows"
  rm -rf "$out/googletest-build" "$gt_prefix"
  cmake -S /usr/src/googletest -B "$out/googletest-build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/packaging/windows/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gt_prefix" \
    -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF > /dev/null
  cmake --build "$out/googletest-build" -j "$jobs" > /dev/null
  cmake --install "$out/googletest-build" > /dev/null
  echo "$gt_version" > "$gt_stamp"
fi
