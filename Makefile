# `make run` and `make test` do all set-up; `./run` and `./test`, the README's two
# commands, install the packages first (make too) and hand over to them.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true

CMAKE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2"
# The sanitizer build compiles unoptimised: about a fifth less compile time, with line
# numbers kept for the reports. Its files are batched as in the normal build, whose
# name check (BRELMARK_UNITY_CHECK) it need not repeat, and it leaves out the
# benchmarks and tools, which no test runs.
ASAN_FLAGS  = -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DBRELMARK_SANITIZE=ON -DBRELMARK_UNITY_CHECK=OFF \
              -DBRELMARK_TOOLS=OFF

.PHONY: deps configure build run test test-asan bench ci clean fuzz fuzz-build fuzz-script

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/brelmark

test: build
	scripts/check-layers . $(BUILD)
	scripts/check-type-names .
	scripts/check-format .
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(ASAN_BUILD) $(ASAN_FLAGS)

test-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:max_free_fill_size=65536:free_fill_byte=165 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/*; do \
	  [ -f $$b ] && [ -x $$b ] || continue; \
	  case $$b in */BareMdiWindow|*/TutorStartup) continue;; esac; \
	  echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done

# Every libFuzzer target (script engine, runtime rules, drawing commands,
# search file, value-entry texts and window, program files and translation,
# statistics charts, simulated machine, editors' expressions) under ASan/UBSan, each for
# FUZZ_SECONDS, at most FUZZ_JOBS at once (FUZZ_WORKERS=N in the environment
# gives each target N fuzzers on its one corpus). Not part of `make test`.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS    ?= 3
FUZZ_TARGETS ?= ScriptFuzz RuntimeRulesFuzz DrawCommandsFuzz SearchFileFuzz EntryFormatFuzz EntryWindowFuzz \
                ProgramFileFuzz StatsChartsFuzz MachineFuzz EditorExpressionFuzz

$(FUZZ_BUILD)/build.ninja: | deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DBRELMARK_FUZZ=ON

fuzz-build: deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)

fuzz: fuzz-build
	printf '%s\n' $(FUZZ_TARGETS) | xargs -P $(FUZZ_JOBS) -I{} scripts/run-fuzz-target $(FUZZ_BUILD) {} $(FUZZ_SECONDS)

fuzz-script:
	$(MAKE) fuzz FUZZ_TARGETS=ScriptFuzz

ci: test test-asan

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
