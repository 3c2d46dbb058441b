# The project's commands. Each installs the Debian packages it needs first.
#   make run    build, then start the emulator
#   make test   build, then run every test
#   make bench  build, then run the benchmarks
#   make test-sanitize  the tests built with AddressSanitizer and UBSan
#   make fuzz   the fuzz targets (clang, libFuzzer), each run briefly
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 45
JOBS := $(shell nproc)

.PHONY: all deps build run test bench test-sanitize fuzz clean

all: build

deps:
	@tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

# The emulator keeps zorbanex.ini, the printer file and screenshots in the
# folder it is started from.
run: build
	$(BUILD)/qt/zorbanex

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

bench: build
	$(BUILD)/bench/zorbanex-bench
	$(BUILD)/bench/zorbanex-float-bench
	$(BUILD)/bench/zorbanex-basic-bench

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="-O1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) -j $(JOBS) --output-on-failure

# Side by side, FUZZ_SECONDS each; scripts/fuzz-long.sh runs them longer.
fuzz: deps
	cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
