# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/TovelEditor $(ARGS)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# BENCH_ARGS passes options through, e.g. BENCH_ARGS=--benchmark_filter=Encode
bench: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target TovelBench
	$(BUILD_DIR)/bench/TovelBench $(BENCH_ARGS)

clean:
	rm -rf $(BUILD_DIR)
