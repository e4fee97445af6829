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

# An apt of its own (own lists, own state) in folder $1, reading deb-src of bookworm from the
# machine's Debian mirror; the system's apt configuration is only read. Sets apt_opts.
own_apt() {
  local apt_dir=$1 mirror
  mkdir -p "$apt_dir"/{state/lists/partial,cache/archives/partial,etc/preferences.d}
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
}

# --- wxWidgets ---------------------------------------------------------------------------
wx_prefix=$out/wx-msw
wx_stamp=$wx_prefix/.built
# The same upstream version and Debian revision as the libwxgtk3.2-dev of this machine.
wx_version=$(dpkg-query -W -f='${source:Version}' libwxgtk3.2-dev 2>/dev/null || true)
wx_version=${wx_version:-3.2.2+dfsg-2}

if [ "$(cat "$wx_stamp" 2>/dev/null)" != "$wx_version" ]; then
  src_root=$out/wx-src
  own_apt "$src_root/apt"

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

# --- cairo and pixman --------------------------------------------------------------------
# The PDF export, the printing and the preview draw the page with cairo, as on Linux: the same
# Debian versions, static, with the win32 surfaces and fonts and the PDF surface. zlib is
# Debian's MinGW build (libz-mingw-w64-dev); FreeType, fontconfig, X11 and PNG stay out.
cairo_prefix=$out/cairo-msw
cairo_stamp=$cairo_prefix/.built
cairo_version=$(dpkg-query -W -f='${source:Version}' libcairo2-dev 2>/dev/null || true)
cairo_version=${cairo_version:-1.16.0-7}
pixman_version=$(dpkg-query -W -f='${source:Version}' libpixman-1-dev 2>/dev/null || true)
pixman_version=${pixman_version:-0.42.2-1}

# Unpacks Debian's source of package $1 at version $2 into $src_root/$1 (sets src): the
# upstream tarball with Debian's patches of the code. The patches that change configure.ac or
# a Makefile.am are left out: Debian's build regenerates the build system for them, ours runs
# the shipped configure, and none of them touches what the library does.
debian_source() {
  local name=$1 version=$2 upstream orig p
  upstream=${version#*:}; upstream=${upstream%-*}
  src=$src_root/$name
  [ -f "$src/.unpacked" ] && return 0
  (cd "$src_root" && apt-get "${apt_opts[@]}" -qq source --download-only "$name=$version") || true
  orig=$(find "$src_root" -maxdepth 1 -name "${name}_$upstream.orig.tar.*" | head -n1)
  [ -n "$orig" ] || { echo "No source of $name $version under $src_root" >&2; exit 1; }
  rm -rf "$src" && mkdir -p "$src"
  tar xf "$orig" -C "$src" --strip-components=1
  if [ -f "$src_root/${name}_$version.debian.tar.xz" ]; then
    tar xf "$src_root/${name}_$version.debian.tar.xz" -C "$src"
  elif [ -f "$src_root/${name}_$version.diff.gz" ]; then
    zcat "$src_root/${name}_$version.diff.gz" | patch -d "$src" -p1 -s
  fi
  if [ -f "$src/debian/patches/series" ]; then
    for p in $(grep -v '^#' "$src/debian/patches/series"); do
      grep -qE '^\+\+\+ [^/]+/(.*/)?(configure\.ac|Makefile\.am)' "$src/debian/patches/$p" ||
        patch -d "$src" -p1 -s < "$src/debian/patches/$p"
    done
  fi
  touch "$src/.unpacked"
}

if [ "$(cat "$cairo_stamp" 2>/dev/null)" != "$cairo_version $pixman_version" ]; then
  src_root=$out/cairo-src
  mkdir -p "$src_root"
  own_apt "$src_root/apt"
  echo "Fetching the sources of cairo $cairo_version and pixman $pixman_version"
  apt-get "${apt_opts[@]}" -qq update
  debian_source pixman "$pixman_version"; pixman_src=$src
  debian_source cairo "$cairo_version"; cairo_src=$src

  rm -rf "$cairo_prefix" "$src_root/build"
  mkdir -p "$src_root"/build/{pixman,cairo}
  echo "Building pixman and cairo for Windows with $jobs jobs"
  started=$SECONDS
  # Without a DllMain, which a static library cannot have, cairo initialises its locks at
  # first use.
  export CPPFLAGS=-DCAIRO_WIN32_STATIC_BUILD=1 CFLAGS=-O2
  export PKG_CONFIG_LIBDIR=$cairo_prefix/lib/pkgconfig:/usr/$host/lib/pkgconfig PKG_CONFIG_PATH=
  common=(--host=$host --build="$(gcc -dumpmachine)" --prefix="$cairo_prefix"
          --disable-shared --enable-static)
  (cd "$src_root/build/pixman" &&
     "$pixman_src/configure" "${common[@]}" --disable-openmp --disable-gtk --disable-libpng \
       > configure.log 2>&1 || { tail -n 30 configure.log >&2; exit 1; }
   # The library alone: its tests and demos are not needed.
   make -j "$jobs" -C pixman > make.log 2>&1 || { tail -n 40 make.log >&2; exit 1; }
   make -C pixman install > install.log 2>&1 && make install-pkgconfigDATA >> install.log 2>&1)
  (cd "$src_root/build/cairo" &&
     "$cairo_src/configure" "${common[@]}" --disable-gtk-doc --disable-valgrind \
       --enable-win32=yes --enable-win32-font=yes --enable-pdf=yes \
       --enable-png=no --enable-ps=no --enable-svg=no --enable-script=no --enable-ft=no \
       --enable-fc=no --enable-xlib=no --enable-xlib-xrender=no --enable-xcb=no \
       --enable-gobject=no --enable-trace=no --enable-interpreter=no \
       --enable-symbol-lookup=no --enable-test-surfaces=no --enable-tee=no --enable-xml=no \
       --enable-pthread=no > configure.log 2>&1 || { tail -n 30 configure.log >&2; exit 1; }
   make -j "$jobs" -C src > make.log 2>&1 || { tail -n 40 make.log >&2; exit 1; }
   make -C src install > install.log 2>&1)
  # There is no DLL to bring its own dependencies: whoever links cairo.pc links the static
  # library and everything it calls (pixman, zlib, GDI, AlphaBlend's msimg32, and the checked
  # string calls of libssp that cairo's _FORTIFY_SOURCE asks for).
  sed -i -e 's|^Libs:.*|Libs: -L${libdir} -lcairo -lpixman-1 -lz -lgdi32 -lmsimg32 -lssp|' \
         -e 's|^Cflags:.*|Cflags: -I${includedir}/cairo -DCAIRO_WIN32_STATIC_BUILD=1|' \
         "$cairo_prefix/lib/pkgconfig/cairo.pc"
  unset CPPFLAGS CFLAGS
  echo "pixman and cairo built in $((SECONDS - started)) s"
  echo "$cairo_version $pixman_version" > "$cairo_stamp"
fi
