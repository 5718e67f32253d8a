# Thin wrapper over CMakePresets.json. `make` builds the debug preset and runs its tests.
# JOBS caps build and test parallelism: several builds may share one 8-core machine.

JOBS ?= 8
ARCH := $(shell uname -m)

# JOBS goes to -j of both the build and the tests, which would drop or misread anything but a positive number;
# such a value stops every target here. jobs_rest is what is left of JOBS once its digits are taken out.
jobs_rest := $(JOBS)
$(foreach digit,0 1 2 3 4 5 6 7 8 9,$(eval jobs_rest := $$(subst $(digit),,$$(jobs_rest))))
ifneq ($(jobs_rest)$(if $(subst 0,,$(JOBS)),,zero),)
$(error JOBS must be a positive number, not "$(JOBS)")
endif

# The same sanitizer settings for developers and CI; a value already in the environment wins.
# Freed blocks are filled, so that a dangling pointer followed inside the uninstrumented standard library crashes.
ASAN_OPTIONS ?= detect_leaks=1:abort_on_error=1:max_free_fill_size=256:free_fill_byte=190
UBSAN_OPTIONS ?= print_stacktrace=1:halt_on_error=1
TSAN_OPTIONS ?= halt_on_error=1 second_deadlock_stack=1

BENCH_BIN := build/release/bench/tessary_bench
BENCH_OUT := build/bench.json
BENCH_VERDICTS := build/bench-verdicts.json
SCALING_BIN := build/release/bench/tessary_scaling
# Repetitions are interleaved at random, so that every ratio is taken within one run under the same load.
BENCH_REPETITIONS ?= 7
EXAMPLE_BIN := build/debug/examples/first/first_example
GUIDE_EXAMPLE_BIN := build/debug/examples/guide/guide_example
RESOURCES_EXAMPLE_BIN := build/debug/examples/resources_example
TIDY_DIRS := src/tessary/platform src/tessary/runtime src/tessary/native/fundil src/tessary/proxy/core

# Tracked sources plus new ones not yet added (ignored files excluded); files deleted from the tree are skipped.
FORMAT_FILES = $$(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | \
                  while read -r f; do [ -f "$$f" ] && echo "$$f"; done)

.DEFAULT_GOAL := test
TARGETS := test asan tsan clang tidy bench example example-resources install package-check format format-check \
           layers deps clean
.PHONY: $(TARGETS)

# Only the targets above: a name such as `examples` or `build` is a folder here, which make would take as a
# file already made and so report nothing to do.
unknown_goals := $(filter-out $(TARGETS),$(MAKECMDGOALS))
ifneq ($(unknown_goals),)
$(error No rule to make target '$(firstword $(unknown_goals))')
endif

deps:
	@tools/deps.sh

# The tests built by g++ (test) or by clang (clang).
test: PRESET := debug
clang: PRESET := clang
test clang: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j$(JOBS)
	ctest --preset $(PRESET) -j$(JOBS)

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

# clang-tidy reads the clang build's compile database; .clang-tidy makes every finding an error.
tidy: deps
	cmake --preset clang
	run-clang-tidy -p build/clang -quiet -j $(JOBS) $$(find $(TIDY_DIRS) -name '*.cpp' | sort) >build/clang/tidy.log 2>&1 || \
	 { grep -E -A3 'error:|warning:' build/clang/tidy.log; echo "tidy: findings above (whole log: build/clang/tidy.log)"; exit 1; }

# ratios.py fails the run on a missed aim, after measuring that case once more on its own; report.py then
# writes bench/README.md from this run either way, so that a miss is on the page too; the scaling table follows.
bench: deps
	cmake --preset release
	cmake --build --preset release -j$(JOBS) --target tessary_bench tessary_scaling
	$(BENCH_BIN) --benchmark_enable_random_interleaving=true --benchmark_repetitions=$(BENCH_REPETITIONS) \
	  --benchmark_report_aggregates_only=true --benchmark_out=$(BENCH_OUT) --benchmark_out_format=json
	python3 bench/ratios.py $(BENCH_OUT) --bench $(BENCH_BIN) --repetitions $(BENCH_REPETITIONS) \
	  --verdicts $(BENCH_VERDICTS); status=$$?; \
	 python3 bench/report.py $(BENCH_OUT) $(BENCH_VERDICTS) --bench $(BENCH_BIN) --jobs $(JOBS) || status=1; \
	 $(SCALING_BIN) | python3 bench/scaling.py || status=1; exit $$status

example: deps
	cmake --preset debug
	cmake --build --preset debug -j$(JOBS) --target first_example resources_example guide_example
	$(EXAMPLE_BIN)
	$(RESOURCES_EXAMPLE_BIN)
	$(GUIDE_EXAMPLE_BIN)

# The resources example alone.
example-resources: deps
	cmake --preset debug
	cmake --build --preset debug -j$(JOBS) --target resources_example
	$(RESOURCES_EXAMPLE_BIN)

# Installs a release build of the libraries, with their headers and the CMake package, into PREFIX.
ifneq ($(filter install,$(MAKECMDGOALS)),)
ifeq ($(strip $(PREFIX)),)
$(error install needs the folder to install into, as in: make install PREFIX=$$HOME/.local)
endif
endif
install: deps
	cmake --preset release
	cmake --build --preset release -j$(JOBS) --target TessaryRuntime TessaryNative TessaryDBAPI
	cmake --install build/release --prefix "$(abspath $(PREFIX))"

# Installs the release libraries into a scratch prefix and builds examples/first and tests/outside against it
# as outside projects would, through find_package(Tessary), then runs the example. An installed library that
# names the source or the build directory fails the check: what it reports must not depend on where it was built.
package-check: deps
	cmake --preset release
	cmake --build --preset release -j$(JOBS) --target TessaryRuntime TessaryNative TessaryDBAPI
	@scratch=$$(mktemp -d) && trap 'rm -rf "$$scratch"' EXIT && set -x && \
	 cmake --install build/release --prefix "$$scratch/prefix" >/dev/null && \
	 for lib in "$$scratch"/prefix/lib*/*.so; do \
	   for dir in "$(CURDIR)/build/release" "$(CURDIR)"; do \
	     if strings -a "$$lib" | grep -qF "$$dir"; then \
	       echo "package-check: $$(basename "$$lib") names $$dir"; exit 1; fi; \
	   done; \
	 done && \
	 cmake -S examples/first -B "$$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
	   -DCMAKE_PREFIX_PATH="$$scratch/prefix" >/dev/null && \
	 cmake --build "$$scratch/build" -j$(JOBS) && \
	 cmake -S tests/outside -B "$$scratch/outside" -G Ninja -DCMAKE_BUILD_TYPE=Release \
	   -DCMAKE_PREFIX_PATH="$$scratch/prefix" >/dev/null && \
	 cmake --build "$$scratch/outside" -j$(JOBS) && \
	 "$$scratch/build/first_example"

format:
	@files="$(FORMAT_FILES)"; [ -z "$$files" ] || clang-format -i $$files

# Also checks that the code the guide quotes is still, verbatim, the code in the tree, and that the names the
# guide and the headers' opening comments offer exist.
format-check:
	@files="$(FORMAT_FILES)"; clang-format --dry-run -Werror $$files && \
	 python3 tools/check-snippets.py && python3 tools/check-names.py && \
	 echo "format-check: $$(echo $$files | wc -w) files formatted; the guide's code and names are the tree's"

# Folders include each other only in the order the design gives, and the umbrella header includes them all.
layers:
	@python3 tools/check-layers.py && python3 tools/check-headers.py && \
	 echo "layers: each folder includes only the folders before it; tessary/Tessary.h includes them all"

clean:
	rm -rf build
