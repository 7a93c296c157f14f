# The two commands of a fresh machine: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

RELEASE_DIR ?= build-release
BENCH_DIR ?= build-bench

.PHONY: all deps build run test install package bench clean

all: build

deps:
	@./scripts/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR)

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	./$(BUILD_DIR)/app/distancia-tiempo

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)

install: build
	cmake --install $(BUILD_DIR)

# A release .deb in $(RELEASE_DIR); dpkg-dev works out its library dependencies.
package: deps
	@./scripts/install-deps.sh dpkg-dev
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(RELEASE_DIR) --parallel $(JOBS)
	cd $(RELEASE_DIR) && cpack

# Release build; prints each figure as a ratio against its baseline.
bench: deps
	@./scripts/install-deps.sh libbenchmark-dev
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=ON
	cmake --build $(BENCH_DIR) --parallel $(JOBS)
	export XDG_RUNTIME_DIR=$${XDG_RUNTIME_DIR:-$$(mktemp -d)}; \
	./$(BENCH_DIR)/bench/bench_program && ./$(BENCH_DIR)/bench/bench_startup

clean:
	rm -rf $(BUILD_DIR) $(RELEASE_DIR) $(BENCH_DIR)
