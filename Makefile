# make demo: build, then run a pick on a sample weights file in build/demo/.
# make test: build the normal and the sanitizer builds, then run every test of both.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DTARVO_WERROR=ON

.PHONY: demo test deps build build-asan clean

deps:
	@bash scripts/deps.sh

build: deps
	cmake -S . -B build $(CMAKE_FLAGS) >/dev/null
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan $(CMAKE_FLAGS) -DTARVO_SANITIZE=ON -DTARVO_BENCHMARKS=OFF \
	      -DCMAKE_BUILD_TYPE=Debug >/dev/null
	cmake --build build-asan -j $(JOBS)

demo: build
	@bash scripts/demo.sh

test: build build-asan
	cd build && ctest --output-on-failure -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-asan
