# The face of the project. `make run` and `make test` do all the set-up on a fresh Debian 12 machine.
JOBS ?= $(shell nproc)
BUILD := build
ASAN := build-asan

.PHONY: setup configure game build run test test-release test-asan bench clean check-levels check-layers smoke fuzz

setup:
	@bash tools/setup.sh

$(BUILD)/build.ninja: | setup
	cmake --preset release

$(ASAN)/build.ninja: | setup
	cmake --preset asan

configure: setup $(BUILD)/build.ninja

# The game alone; `build` adds the release test programs and benchmarks.
game: configure
	cmake --build $(BUILD) -j $(JOBS) --target popvale

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Without a display the window opens on a virtual X server (xvfb-run), as on a headless machine.
run: game
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "popvale: no display found; running in a virtual X server (xvfb-run)"; \
	  SDL_FRAMEBUFFER_ACCELERATION=0 xvfb-run -a ./$(BUILD)/popvale $(ARGS); \
	else ./$(BUILD)/popvale $(ARGS); fi

# No folder of src/ includes one above it (the order is the table in the script).
check-layers: setup
	python3 tools/check_layers.py

check-levels: game
	./$(BUILD)/popvale --check-levels

smoke: game
	bash tools/smoke.sh ./$(BUILD)/popvale

test-release: check-layers build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: setup $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The folder order is checked before anything is built. Every test then runs once, in the
# address/undefined-sanitizer build (it catches what the release build would and more); the release
# game then reads every level and plays the smoke run. `test-release` runs the suite optimised as
# well. CI builds on two cores, so one full tree is built, not two.
test: check-layers check-levels smoke test-asan

bench: build
	./$(BUILD)/popvale_bench --benchmark_min_time=0.2

# Fuzz every reader of outside input for FUZZ_SECONDS each (clang-14 and libFuzzer).
FUZZ_SECONDS ?= 30
fuzz:
	@bash tools/setup.sh --with-fuzz
	cmake --preset fuzz
	cmake --build build-fuzz -j $(JOBS)
	@for f in build-fuzz/fuzz/fuzz_*; do \
	  name=$$(basename $$f); mkdir -p build-fuzz/corpus/$$name; \
	  echo "fuzzing $$name for $(FUZZ_SECONDS) s"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 build-fuzz/corpus/$$name 2>&1 | tail -n 3 || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(ASAN) build-debug build-fuzz
