# make demo     install what is missing, build the three programs, start the
#               editor on the demo workspace
# make demo-profile  the same on the profile demo workspace (profile lessons)
# make check    install what is missing, build, run every test
# make package  a Debian package of the programs (build/release/lpedit_*.deb)
JOBS ?= $(shell nproc)
BUILD := build
CMAKE_COMMON := -G Ninja -DLP_WERROR=ON

.PHONY: all deps configure build programs package check check-core check-layers test sanitize-build asan fuzz demo demo-profile screenshots clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD)/release $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD)/release -j $(JOBS)

# lpedit, lpview and lptool with what they link, and nothing else.
programs: configure
	cmake --build $(BUILD)/release -j $(JOBS) --target lpedit lpview lptool

# The package holds the programs, their manual pages and the icons.
package: programs
	cmake --build $(BUILD)/release -j $(JOBS) --target lp_manual_pages lp_icons
	cd $(BUILD)/release && cpack -G DEB

test: build
	ctest --test-dir $(BUILD)/release --output-on-failure -j $(JOBS)

# One clang build with AddressSanitizer and UndefinedBehaviorSanitizer serves
# the unit tests and the fuzz targets.
sanitize-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)/asan $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG=-O1 -DLP_SANITIZE=ON -DLP_BUILD_FUZZ=ON -DLP_BUILD_UI=OFF \
	  -DLP_BUILD_BENCH=OFF
	cmake --build $(BUILD)/asan -j $(JOBS)

asan: sanitize-build
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(BUILD)/asan --output-on-failure -j $(JOBS)

fuzz: sanitize-build
	scripts/run-fuzz.sh $(BUILD)/asan

check-core:
	@scripts/check-core-no-qt.sh

check-layers:
	@scripts/check-layers.sh

check: deps check-core check-layers test asan fuzz

demo: programs
	scripts/demo.sh $(BUILD)/release

demo-profile: programs
	scripts/demo.sh $(BUILD)/release profile

# The user guide's pictures, drawn on the offscreen platform.
screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/release/tests/ui/lpedit_screenshots docs/screenshots
	QT_QPA_PLATFORM=offscreen $(BUILD)/release/tests/ui/step_dialog_screenshots docs/screenshots
	QT_QPA_PLATFORM=offscreen $(BUILD)/release/tests/ui/profile_dialog_screenshots docs/screenshots

clean:
	rm -rf $(BUILD)
