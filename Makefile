# make demo: build, then run a pick on a sample weights file in build/demo/.
# make test: build the normal and the sanitizer builds, run every test of both, then fuzz
#            the picture readers and morvik's template reader briefly (FUZZ_SECONDS each,
#            with clang's libFuzzer).
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DTARVO_WERROR=ON
FUZZ_SECONDS ?= 20
FUZZ_TARGETS = fuzz_xbm_reader fuzz_kun_expander fuzz_text_drawing fuzz_undo_decoder \
               fuzz_weights_file fuzz_many_one fuzz_random_number_text fuzz_morvik_template

.PHONY: demo test deps build build-asan fuzz clean

deps:
	@bash scripts/deps.sh

build: deps
	cmake -S . -B build $(CMAKE_FLAGS) >/dev/null
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan $(CMAKE_FLAGS) -DTARVO_SANITIZE=ON -DTARVO_BENCHMARKS=OFF \
	      -DCMAKE_BUILD_TYPE=Debug >/dev/null
	cmake --build build-asan -j $(JOBS)

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz $(CMAKE_FLAGS) -DTARVO_FUZZ=ON \
	      -DTARVO_SANITIZE=ON -DTARVO_BENCHMARKS=OFF >/dev/null
	cmake --build build-fuzz -j $(JOBS) --target $(FUZZ_TARGETS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz_short.sh build-fuzz tarvo/fuzz/corpus \
	    xbm_reader kun_expander text_drawing undo_decoder weights_file many_one random_number_text
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz_short.sh build-fuzz morvik/fuzz/corpus \
	    morvik_template

demo: build
	@bash scripts/demo.sh

test: build build-asan
	cd build && ctest --output-on-failure -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory fuzz

clean:
	rm -rf build build-asan build-fuzz
