# Thin wrapper around CMake: `make run` and `make test` are the two commands of the README;
# `make install` (`make uninstall`) and `make package` put Quelmar onto a system.
# make's "Entering/Leaving directory" lines say nothing here, in this make or the build's.
MAKEFLAGS += --no-print-directory
BUILD ?= build
# Options of the benchmark program, e.g. BENCH_ARGS=--benchmark_filter=rules.
BENCH_ARGS ?=
# Where `make install` puts Quelmar; DESTDIR stages the tree elsewhere, as packagers do.
PREFIX ?= /usr/local
# Seconds each fuzz target runs in make fuzz, and its build folder.
FUZZ_SECONDS ?= 60
FUZZ_BUILD ?= build-fuzz
SANITIZE_BUILD ?= build-sanitize
# The Windows cross-build: static wxWidgets, GoogleTest and the Wine prefix live here too.
WINDOWS_BUILD ?= build-windows
# Extra CMake options, e.g. CMAKE_ARGS=-DQUELMAR_WERROR=ON (as CI builds).
CMAKE_ARGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test update-po sanitize bench soak fuzz fuzz-corpus install uninstall package layers clean windows windows-test windows-bench

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null
	@ln -sf $(BUILD)/compile_commands.json compile_commands.json

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD)/app/quelmar

test: build
	@bash scripts/test.sh $(BUILD)

# Extracts the marked texts into po/quelmar.pot and merges them into po/*.po; po.Catalogues
# fails until each new text is translated there.
update-po: deps
	@bash scripts/update-po.sh

# Prints each layer and what it uses, from the record the build writes.
layers: configure
	@cmake --build $(BUILD) --target layers

# Every test in a clang build with ASan and UBSan, in its own folder (CI runs it after test).
sanitize: deps
	@bash scripts/sanitize.sh $(SANITIZE_BUILD) $(JOBS)

bench: deps
	@bash scripts/bench.sh $(BUILD) $(JOBS) $(BENCH_ARGS)

# A long random run of user actions on the main window, every rule checked after each one.
SOAK_ACTIONS ?= 1000000
SOAK_SEED ?= $(shell date +%s)
soak: build
	@QUELMAR_SOAK_ACTIONS=$(SOAK_ACTIONS) QUELMAR_SOAK_SEED=$(SOAK_SEED) \
	  QUELMAR_TEST_TMP=$(abspath $(BUILD))/tests/tmp \
	  $(BUILD)/tests/app_tests --gtest_filter='SoakTest.*'
# After `make`, `sudo make install` only builds what is out of date and configures nothing
# again, so no file of the build folder becomes root's.
install:
	@if [ ! -f $(BUILD)/CMakeCache.txt ]; then $(MAKE) --no-print-directory configure; fi
	@cmake --build $(BUILD) -j $(JOBS)
	@DESTDIR="$(DESTDIR)" cmake -DBUILD=$(BUILD) -DPREFIX="$(PREFIX)" -P cmake/Install.cmake

# Takes away what the last `make install` of this build put there (same DESTDIR), and the
# folders it made if they are empty.
uninstall:
	@DESTDIR="$(DESTDIR)" cmake -DBUILD=$(BUILD) -P cmake/Uninstall.cmake

# The Debian package quelmar_<version>_<arch>.deb and its -dbgsym package, left in this folder;
# dpkg-buildpackage works on a copy of the tree in $(BUILD)/deb.
package: deps
	@bash scripts/package.sh $(BUILD)/deb $(JOBS)
	@cp -f $(BUILD)/deb/quelmar_*.deb $(BUILD)/deb/quelmar-dbgsym_*.deb .
fuzz: deps
	@bash scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

# Writes tests/fuzz/corpus anew from the built-in races and classes and data/*.name.
fuzz-corpus: build
	@rm -rf tests/fuzz/corpus
	@$(BUILD)/tests/fuzz/fuzz_corpus . tests/fuzz/corpus

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)

# quelmar.exe, cross-built with MinGW-w64; the libraries it links are built once into
# $(WINDOWS_BUILD), and its tests run under Wine. Its installer and zip land there too.
windows:
	@bash scripts/install-windows-deps.sh
	@bash scripts/windows-wx.sh $(WINDOWS_BUILD) $(JOBS)
	@cmake -S . -B $(WINDOWS_BUILD)/quelmar -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/packaging/windows/mingw-w64.cmake \
	  -DQUELMAR_WINDOWS_DEPS=$(abspath $(WINDOWS_BUILD)) $(CMAKE_ARGS) >/dev/null
	@cmake --build $(WINDOWS_BUILD)/quelmar -j $(JOBS)

# Every Windows test, run under Wine through the toolchain's emulator; the GUI ones and the
# installer's on an Xvfb of their own.
windows-test: windows
	@ctest --test-dir $(WINDOWS_BUILD)/quelmar --output-on-failure -j $(JOBS)

# Start-up of quelmar.exe under Wine against the bare reference window, WINDOWS_BENCH_RUNS
# starts of each, alternately.
WINDOWS_BENCH_RUNS ?= 11
windows-bench: windows
	@bash scripts/windows-bench.sh $(WINDOWS_BUILD)/quelmar/app/quelmar.exe \
	  $(WINDOWS_BUILD)/quelmar/bench/bare_reference.exe $(WINDOWS_BENCH_RUNS)
