# The project's commands. Each installs the Debian packages it needs first.
#   make run    build, then start the emulator
#   make test   build, then run every test
#   make bench  build, then run the benchmarks
BUILD ?= build
JOBS := $(shell nproc)

.PHONY: all deps build run test bench clean

all: build

deps:
	@tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@echo "ZORBANEX: the machine core is built; the emulator's window is not there yet."

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

bench: build
	$(BUILD)/bench/zorbanex-bench

clean:
	rm -rf $(BUILD)
