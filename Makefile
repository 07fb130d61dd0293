BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test tsan run clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	@$(BUILD_DIR)/morvane

# The core and the worker under ThreadSanitizer, in a folder of their own (stock Qt gives false
# reports, so the window is left out).
tsan: deps
	@cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-fsanitize=thread \
	  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread >/dev/null
	@cmake --build build-tsan -j $(JOBS) --target game_tests search_tests
	@cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ./game_tests && TSAN_OPTIONS=halt_on_error=1 ./search_tests

clean:
	rm -rf $(BUILD_DIR)
