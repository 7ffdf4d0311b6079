# make demo: build the four programs (tarvo, libMessage.so, fenly, morvik), then run a pick
#            on a sample weights file in build/demo/.
# make test: build the normal, the sanitizer and the fuzzing builds side by side, run every
#            test of the first two, then fuzz the picture readers and morvik's template reader
#            briefly (FUZZ_SECONDS each, the targets side by side, with clang's libFuzzer).
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DTARVO_WERROR=ON
FUZZ_SECONDS ?= 20
FUZZ_CORPORA = $(addprefix tarvo/fuzz/corpus/,xbm_reader kun_expander text_drawing \
                   undo_decoder weights_file many_one random_number_text) \
               morvik/fuzz/corpus/morvik_template
DEMO_TARGETS = tarvo Message fenly morvik
# Under make -jN the builds share make's pool of N jobs (the recipes marked "+" hand it on);
# otherwise each build runs JOBS jobs.
BUILD_JOBS = $(if $(findstring jobserver,$(MAKEFLAGS)),,-j $(JOBS))
CONFIGURE = cmake -S . -B build $(CMAKE_FLAGS) >/dev/null
FUZZ_RUN = FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz_short.sh build-fuzz $(FUZZ_CORPORA)

.PHONY: demo test deps build build-asan build-fuzz fuzz check check-asan clean

deps:
	@bash scripts/deps.sh

build: deps
	$(CONFIGURE)
	+cmake --build build $(BUILD_JOBS)

build-asan: deps
	cmake -S . -B build-asan $(CMAKE_FLAGS) -DTARVO_SANITIZE=ON -DTARVO_BENCHMARKS=OFF \
	      -DCMAKE_BUILD_TYPE=Debug >/dev/null
	+cmake --build build-asan $(BUILD_JOBS)

build-fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz $(CMAKE_FLAGS) -DTARVO_FUZZ=ON \
	      -DTARVO_SANITIZE=ON -DTARVO_BENCHMARKS=OFF >/dev/null
	+cmake --build build-fuzz $(BUILD_JOBS) --target fuzz_targets

fuzz: build-fuzz
	$(FUZZ_RUN)

demo: deps
	$(CONFIGURE)
	+cmake --build build $(BUILD_JOBS) --target $(DEMO_TARGETS)
	@bash scripts/demo.sh

# The tests of the two builds run one after the other, and the fuzzers after them: the window
# tests wait for the window's once-a-second timer, whose ticks a second test run or the
# fuzzers beside them made late on a busy machine.
test:
	$(MAKE) --no-print-directory -j $(JOBS) build build-asan build-fuzz
	$(MAKE) --no-print-directory check check-asan
	$(FUZZ_RUN)

check:
	cd build && ctest --output-on-failure -j $(JOBS)

check-asan:
	cd build-asan && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-asan build-fuzz
