# One-command setup: `make play` and `make test` install what is missing, build, then run.
PACKAGES := cmake g++ make pkg-config libsdl2-dev nlohmann-json3-dev libgtest-dev libgmock-dev \
            libbenchmark-dev xvfb xauth
BUILD    ?= build
PRESET   ?= release
JOBS     ?= $(shell nproc 2>/dev/null || echo 4)

.PHONY: deps build play test bench debug-test clean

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

bench: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS) --target ritmo_bench
	./$(BUILD)/ritmo_bench

debug-test: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

clean:
	rm -rf build build-debug
