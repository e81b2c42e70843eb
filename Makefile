# One-command setup: `make play` and `make test` install what is missing, build, then run.
PACKAGES := cmake g++ make pkg-config libsdl2-dev nlohmann-json3-dev libgtest-dev libgmock-dev \
            libbenchmark-dev xvfb xauth clang libclang-rt-dev
BUILD    ?= build
PRESET   ?= release
JOBS     ?= $(shell nproc 2>/dev/null || echo 4)
FUZZ_SECONDS ?= 300

.PHONY: deps build play test bench debug-test fuzz clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	./$(BUILD)/ritmo

test: build
	ctest --preset $(PRESET) -j $(JOBS)

# The engine's frame cost (the frame benchmark and every designed level played from its recording),
# then the desktop game's share of a core and its start-up time, where that measure exists.
DESKTOP_BENCH := tools/desktop_bench.sh
bench: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS) --target ritmo_bench ritmo
	./$(BUILD)/ritmo_bench --benchmark_counters_tabular=true
	@if [ -x $(DESKTOP_BENCH) ]; then BUILD=$(BUILD) ./$(DESKTOP_BENCH); \
	else echo "bench: $(DESKTOP_BENCH) is not here yet: no desktop figures"; fi

debug-test: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS seconds each (clang with libFuzzer and the sanitizers).
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	tools/fuzz.sh $(FUZZ_SECONDS) build-fuzz

clean:
	rm -rf build build-debug build-fuzz
