# The project's commands. Each installs the Debian packages it needs first.
#   make run    build, then start the emulator
#   make test   build, then run every test
#   make bench  build, then run the benchmarks
#   make test-sanitize  the tests built with AddressSanitizer and UBSan
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS := $(shell nproc)

.PHONY: all deps build run test bench test-sanitize clean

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

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="-O1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) -j $(JOBS) --output-on-failure

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
