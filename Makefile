# make demo   install what is missing, build, start the editor on the demo workspace
# make check  install what is missing, build, run every test
JOBS ?= $(shell nproc)
BUILD := build
CMAKE_COMMON := -G Ninja -DLP_WERROR=ON

.PHONY: all deps build check check-core check-layers test sanitize-build asan fuzz demo screenshots clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD)/release $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)/release -j $(JOBS)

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

demo: build
	scripts/demo.sh $(BUILD)/release

# The user guide's pictures, drawn on the offscreen platform.
screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/release/tests/ui/lpedit_screenshots docs/screenshots

clean:
	rm -rf $(BUILD)
