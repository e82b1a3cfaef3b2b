# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test asan install package fuzz bench clean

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

# The test suites built with the address and undefined-behaviour sanitizers,
# in their own folder (not part of `make test`: the build takes a quarter of an
# hour on two cores). Any report fails the suite.
# The install suite is left out; WebEngine's own allocations mismatch their
# deletes inside the library, which is not ours to mend.
ASAN_DIR ?= build-asan
SANITIZE = -fsanitize=address,undefined -fno-sanitize-recover=undefined
asan: deps
	@cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE) -fno-omit-frame-pointer -O1" -DCMAKE_C_FLAGS="$(SANITIZE)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE)" >/dev/null
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:new_delete_type_mismatch=0 \
	  ctest --output-on-failure -j $(JOBS) -E '^install$$'

# Installs under PREFIX (DESTDIR is honoured); the program lands in lib/tovel-editor/.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX) --strip

# The Debian package, in $(BUILD_DIR).
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# Runs each fuzz target for FUZZ_SECONDS (not part of `make test`).
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/install-deps fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVEL_BUILD_FUZZERS=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target IniFileFuzzer FtpListingFuzzer PluginInformationFuzzer LexerFuzzer
	mkdir -p $(FUZZ_DIR)/corpus/ini $(FUZZ_DIR)/corpus/ftp-listing $(FUZZ_DIR)/corpus/plugin-information \
	  $(FUZZ_DIR)/corpus/lexer
	$(FUZZ_DIR)/IniFileFuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=65536 $(FUZZ_DIR)/corpus/ini fuzz/corpus/ini
	$(FUZZ_DIR)/FtpListingFuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=16384 $(FUZZ_DIR)/corpus/ftp-listing fuzz/corpus/ftp-listing
	$(FUZZ_DIR)/PluginInformationFuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
	  $(FUZZ_DIR)/corpus/plugin-information fuzz/corpus/plugin-information
	ASAN_OPTIONS=detect_leaks=0 $(FUZZ_DIR)/LexerFuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -timeout=10 \
	  $(FUZZ_DIR)/corpus/lexer fuzz/corpus/lexer

# BENCH_ARGS passes options through, e.g. BENCH_ARGS=--benchmark_filter=Encode
bench: configure
	@scripts/install-deps bench
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target TovelBench
	$(BUILD_DIR)/bench/DocumentBench $(BENCH_ARGS)
	$(BUILD_DIR)/bench/EncodingBench $(BENCH_ARGS)
	$(BUILD_DIR)/bench/ExportBench $(BENCH_ARGS)
	$(BUILD_DIR)/bench/JournalBench $(BENCH_ARGS)
	$(BUILD_DIR)/bench/FilesSearchBench $(BENCH_ARGS)
	$(BUILD_DIR)/bench/SearchBench $(BENCH_ARGS)
	$(BUILD_DIR)/bench/SessionBench $(BENCH_ARGS)
	$(BUILD_DIR)/bench/SyntaxBench $(BENCH_ARGS)
	$(BUILD_DIR)/bench/TokenHighlightingBench $(BENCH_ARGS)
	$(BUILD_DIR)/bench/OpenFilesBench $(BENCH_ARGS)
	$(BUILD_DIR)/bin/StartupBench $(BENCH_ARGS)

clean:
	rm -rf $(BUILD_DIR)
