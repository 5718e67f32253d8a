# Thin wrapper over CMakePresets.json. `make` builds the debug preset and runs its tests.
# JOBS caps build and test parallelism: several builds may share one 8-core machine.

JOBS ?= 8
ARCH := $(shell uname -m)

# The same sanitizer settings for developers and CI; a value already in the environment wins.
ASAN_OPTIONS ?= detect_leaks=1:abort_on_error=1
UBSAN_OPTIONS ?= print_stacktrace=1:halt_on_error=1
TSAN_OPTIONS ?= halt_on_error=1 second_deadlock_stack=1

BENCH_BIN := build/release/bench/tessary_bench
BENCH_OUT := build/bench.json
EXAMPLE_BIN := build/debug/examples/first_example
RESOURCES_EXAMPLE_BIN := build/debug/examples/resources_example

# Tracked sources plus new ones not yet added (ignored files excluded); files deleted from the tree are skipped.
FORMAT_FILES = $$(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | \
                  while read -r f; do [ -f "$$f" ] && echo "$$f"; done)

.DEFAULT_GOAL := test
.PHONY: test asan tsan bench example example-resources format format-check layers deps clean

deps:
	@tools/deps.sh

test: deps
	cmake --preset debug
	cmake --build --preset debug -j$(JOBS)
	ctest --preset debug -j$(JOBS)

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j$(JOBS)
	ASAN_OPTIONS='$(ASAN_OPTIONS)' UBSAN_OPTIONS='$(UBSAN_OPTIONS)' ctest --preset asan -j$(JOBS)

# Without ASLR, TSan never meets an "unexpected memory mapping"; where the personality can't be set, run as is.
tsan: deps
	cmake --preset tsan
	cmake --build --preset tsan -j$(JOBS)
	@if setarch $(ARCH) -R true >/dev/null 2>&1; then noaslr="setarch $(ARCH) -R"; \
	 else noaslr=; echo "tsan: setarch -R not permitted here; running with ASLR on"; fi; \
	 echo "TSAN_OPTIONS='$(TSAN_OPTIONS)' $$noaslr ctest --preset tsan -j$(JOBS)"; \
	 TSAN_OPTIONS='$(TSAN_OPTIONS)' $$noaslr ctest --preset tsan -j$(JOBS)

bench: deps
	cmake --preset release
	cmake --build --preset release -j$(JOBS)
	@[ -x $(BENCH_BIN) ] || { echo "bench: no $(BENCH_BIN) (bench/ has no sources yet?)"; exit 1; }
	$(BENCH_BIN) --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_out=$(BENCH_OUT) --benchmark_out_format=json
	@if [ -f bench/ratios.py ]; then echo "python3 bench/ratios.py $(BENCH_OUT)"; python3 bench/ratios.py $(BENCH_OUT); fi

example: deps
	@[ -f examples/CMakeLists.txt ] || { echo "example: examples/ has no CMakeLists.txt yet; nothing to run"; exit 0; }
	cmake --preset debug
	cmake --build --preset debug -j$(JOBS) --target first_example resources_example
	$(EXAMPLE_BIN)
	$(RESOURCES_EXAMPLE_BIN)

# The resources example alone.
example-resources: deps
	cmake --preset debug
	cmake --build --preset debug -j$(JOBS) --target resources_example
	$(RESOURCES_EXAMPLE_BIN)

format:
	@files="$(FORMAT_FILES)"; [ -z "$$files" ] || clang-format -i $$files

# Also checks that the code the guide quotes is still, verbatim, the code in the tree.
format-check:
	@files="$(FORMAT_FILES)"; [ -z "$$files" ] || clang-format --dry-run -Werror $$files
	@python3 tools/check-snippets.py

# Folders include each other only in the order the design gives.
layers:
	python3 tools/check-layers.py

clean:
	rm -rf build
