# Two set-up commands: `make run` (install what is missing, build, start the program)
# and `make test` (install what is missing, build with sanitizers, run every test headless).

BUILD ?= build
CMAKE ?= cmake
GENERATOR ?= Ninja

.PHONY: run test bench fuzz deps package core-check windows windows-check translations

deps:
	scripts/install-deps.sh base

run: deps
	$(CMAKE) -S . -B $(BUILD)/release -G $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DPELORIN_TESTS=OFF
	$(CMAKE) --build $(BUILD)/release
	$(BUILD)/release/bin/pelorin

test:
	scripts/install-deps.sh test
	$(CMAKE) -S . -B $(BUILD)/test -G $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DPELORIN_SANITIZE=ON
	$(CMAKE) --build $(BUILD)/test
	cd $(BUILD)/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j 4

# Brings res/translations/*.ts in step with the sources (lupdate): new texts come in unfinished,
# texts gone from the code leave. Then translate the unfinished entries (Qt Linguist, or by hand).
translations: deps
	$(CMAKE) -S . -B $(BUILD)/release -G $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DPELORIN_TESTS=OFF
	$(CMAKE) --build $(BUILD)/release --target translations

bench:
	scripts/install-deps.sh bench
	$(CMAKE) -S . -B $(BUILD)/bench -G $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DPELORIN_TESTS=OFF -DPELORIN_BENCH=ON
	$(CMAKE) --build $(BUILD)/bench
	cd $(BUILD)/bench && QT_QPA_PLATFORM=offscreen ctest -L bench --output-on-failure -V

FUZZ_SECONDS ?= 60
fuzz:
	scripts/install-deps.sh fuzz
	CXX=clang++ $(CMAKE) -S . -B $(BUILD)/fuzz -G $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELORIN_TESTS=OFF -DPELORIN_FUZZ=ON
	$(CMAKE) --build $(BUILD)/fuzz
	cd $(BUILD)/fuzz && FUZZ_SECONDS=$(FUZZ_SECONDS) ctest -L fuzz --output-on-failure -V

# The Debian package, built with Debian's own hardening flags, then unpacked, started headless and
# checked with lintian. Leaves $(BUILD)/package/deb/pelorin_<version>_<arch>.deb. The same sources
# give the same bytes: every time stamp is the last commit's (SOURCE_DATE_EPOCH), and the build
# folder's name is kept out of the binaries (their build IDs hash the debugging data before it is
# stripped), as Debian's flags keep the source folder's out.
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package: export SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)
package:
	scripts/install-deps.sh package
	$(CMAKE) -S . -B $(BUILD)/package -G $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DPELORIN_TESTS=OFF \
	  "-DCMAKE_CXX_FLAGS=$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS) -ffile-prefix-map=$(abspath $(BUILD)/package)=build" \
	  "-DCMAKE_EXE_LINKER_FLAGS=$$(dpkg-buildflags --get LDFLAGS)"
	$(CMAKE) --build $(BUILD)/package
	packaging/check-package.sh --lintian $(BUILD)/package $(BUILD)/package/deb

# The standard-C++ core (the format rooms, the upload protocol) built alone, with no Qt on the
# include path, and its tests run: proves the core needs no Qt. CI runs it after `make test`.
core-check:
	scripts/install-deps.sh base
	$(CMAKE) -S . -B $(BUILD)/core -G $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DPELORIN_CORE_ONLY=ON
	$(CMAKE) --build $(BUILD)/core
	cd $(BUILD)/core && ctest --output-on-failure --timeout 300 -j 4

# The whole program for 64-bit Windows: Qt's base module cross-built with MinGW-w64 from Debian's
# source package, once (scripts/build-qt-windows.sh keeps it in ~/.cache/pelorin), then
# pelorin.exe, pelorin-cli.exe and their tests against it, and the installer
# $(WINDOWS_BUILD)/pelorin-<version>-setup-x64.exe. Not part of `make test`: it builds Qt.
WINDOWS_BUILD = $(BUILD)/windows
windows:
	scripts/install-deps.sh windows
	qt=$$(scripts/build-qt-windows.sh | tail -n 1) && \
	$(CMAKE) -S . -B $(WINDOWS_BUILD) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/MinGW-w64.cmake -DPELORIN_QT_WINDOWS=$$qt $(WINDOWS_FLAGS)
	$(CMAKE) --build $(WINDOWS_BUILD)

# `make windows`, then every test of the Windows build under Wine, in a Wine prefix of the
# build's own: the core's, the window's and dialogs', the serial layer's on COM ports that are
# pseudo-terminals, and the programs end to end against the Linux builds of the virtual display
# and pelorin-cli ($(WINDOWS_HOST_BUILD)).
WINDOWS_HOST_BUILD = $(BUILD)/windows-host
windows-check: export WINEPREFIX = $(abspath $(WINDOWS_BUILD))/wine-prefix
windows-check: export WINEDEBUG = -all
windows-check:
	scripts/install-deps.sh windows
	$(CMAKE) -S . -B $(WINDOWS_HOST_BUILD) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DPELORIN_TESTS=OFF
	$(CMAKE) --build $(WINDOWS_HOST_BUILD) --target mv481-virtual-display pelorin-cli
	$(MAKE) windows WINDOWS_FLAGS=-DPELORIN_HOST_BIN=$(abspath $(WINDOWS_HOST_BUILD))/bin
	scripts/run-under-wine.sh $(WINDOWS_BUILD) ctest --output-on-failure --timeout 300 -j 8
