BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# make install: into $(DESTDIR)$(PREFIX).
PREFIX ?= /usr/local
DESTDIR ?=

# The sanitizer builds: the whole suite under AddressSanitizer + UBSan, and the parts without Qt
# under ThreadSanitizer. Any report fails the test that made it.
ASAN_DIR ?= build-asan
TSAN_DIR ?= build-tsan
SANITIZE_BUILD_TYPE ?= RelWithDebInfo
# Slow sizes shrink by this factor under a sanitizer (tests read it through test_scale.h).
SANITIZE_TEST_SCALE ?= 10
SANITIZER_ENV = \
  MORVANE_TEST_SCALE=$(SANITIZE_TEST_SCALE) \
  ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

# Fuzzing by hand: clang's libFuzzer on the champions table, FUZZ_SECONDS on FUZZ_JOBS cores.
# New inputs go to build-fuzz/corpus; crashes to build-fuzz/crash-*.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_JOBS ?= $(JOBS)

.PHONY: all deps test-deps configure build test test-build test-asan test-tsan tsan fuzz install package package-releases run clean

all: build

# What building and running need; the test targets add what only the tests use.
deps:
	@scripts/install-deps.sh

test-deps:
	@scripts/install-deps.sh --test

# One commit gives one build, byte for byte: the times that rcc puts in are the commit's. (The
# package's are its changelog's, as dpkg-buildpackage sets them.)
SOURCE_DATE = SOURCE_DATE_EPOCH="$${SOURCE_DATE_EPOCH:-$$($(CURDIR)/scripts/source-date-epoch.sh)}"

# The art tool is built by the test run only, so that it keeps compiling; it is run by hand.
BUILD_ART ?= OFF

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DMORVANE_BUILD_ART=$(BUILD_ART) >/dev/null

build: configure
	@$(SOURCE_DATE) cmake --build $(BUILD_DIR) -j $(JOBS)

# The normal build and its tests first, then the two sanitizer builds.
test:
	@$(MAKE) --no-print-directory test-build
	@$(MAKE) --no-print-directory test-asan
	@$(MAKE) --no-print-directory test-tsan

# The tests leave the tree as they found it: what git sees changed or new is the same after them.
TREE_BEFORE = $(BUILD_DIR)/tree-before-tests
define tree_unchanged
	@scripts/tree-status.sh | diff $(TREE_BEFORE) - >/dev/null || { echo "FAIL: the tests changed \
	  the tree (left: >, removed: <):"; scripts/tree-status.sh | diff $(TREE_BEFORE) -; exit 1; }
endef

test-build: test-deps
	@$(MAKE) --no-print-directory build BUILD_ART=ON
	@scripts/tree-status.sh >$(TREE_BEFORE)
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(tree_unchanged)

test-asan: test-deps
	@cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=$(SANITIZE_BUILD_TYPE) -DMORVANE_SANITIZE=address >/dev/null
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	@cd $(ASAN_DIR) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-tsan: test-deps
	@cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=$(SANITIZE_BUILD_TYPE) -DMORVANE_SANITIZE=thread >/dev/null
	@cmake --build $(TSAN_DIR) -j $(JOBS)
	@cd $(TSAN_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

tsan: test-tsan

install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

fuzz: deps
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang and libclang-rt-14-dev"; exit 1; }
	@cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DMORVANE_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target champions_table_fuzz
	@mkdir -p $(FUZZ_DIR)/corpus
	cd $(FUZZ_DIR) && ./champions_table_fuzz -max_total_time=$(FUZZ_SECONDS) -jobs=$(FUZZ_JOBS) \
	  -workers=$(FUZZ_JOBS) -print_final_stats=1 corpus $(CURDIR)/tests/fuzz/corpus/champions_table

# The Debian source and binary packages, as dpkg-buildpackage makes them from a copy of the tree,
# in $(BUILD_DIR)/package; DEB_BUILD_OPTIONS=nocheck leaves out the tests.
package: deps
	@mkdir -p $(BUILD_DIR)
	@DEB_BUILD_OPTIONS="$${DEB_BUILD_OPTIONS:-} parallel=$(JOBS)" scripts/build-package.sh \
	  $(BUILD_DIR)/package >$(BUILD_DIR)/package.log 2>&1 || { tail -n 30 $(BUILD_DIR)/package.log; \
	  echo "make package failed; the whole log is $(BUILD_DIR)/package.log"; exit 1; }
	@ls "$$(cd $(BUILD_DIR)/package && pwd)"/*.deb "$$(cd $(BUILD_DIR)/package && pwd)"/*.dsc

# The package built in a fresh system of each Debian release, with the build's tests in every one
# (make test runs them in this machine's release only); as root.
package-releases: package
	@MORVANE_RELEASE_TESTS=all tests/package/release_builds_test.sh $(BUILD_DIR)/package \
	  $(BUILD_DIR)/releases bookworm trixie sid

run: build
	@$(BUILD_DIR)/morvane

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(TSAN_DIR) $(FUZZ_DIR)
