# The two commands of a fresh machine: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

PACKAGE_DIR ?= build-package
BENCH_DIR ?= build-bench
SANITIZE_DIR ?= build-sanitize
COVERAGE_DIR ?= build-coverage
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
WEB_DIR ?= build-web

.PHONY: all deps build run test pot web web-deps web-test run-web bench-web check coverage fuzz install package lint-package package-check fresh-check bench clean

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
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS) --label-exclude check
	$(MAKE) --no-print-directory web-test

# The web page: the plain C++ core compiled to WebAssembly by Debian's emscripten, the
# site in $(WEB_DIR)/site and the one-file page beside it. Debian's node finds the
# JavaScript packages emscripten needs (acorn) in /usr/share/nodejs by itself; other
# builds of node are told.
web web-test run-web bench-web: export NODE_PATH := /usr/share/nodejs

web-deps:
	@./scripts/install-web-deps.sh

$(WEB_DIR)/CMakeCache.txt: | web-deps
	emcmake cmake -S . -B $(WEB_DIR) -DCMAKE_BUILD_TYPE=Release \
	    -DNATIVE_TRANSCRIPT=$(abspath $(BUILD_DIR))/tests/web/core_transcript

web: web-deps $(WEB_DIR)/CMakeCache.txt
	cmake --build $(WEB_DIR) --parallel $(JOBS)

# The core's checks under node, its transcript against the native build's, the page in
# headless Chromium, and its core scenarios in Firefox ESR and WebKitGTK too.
web-test: build web
	ctest --test-dir $(WEB_DIR) --output-on-failure --parallel $(JOBS)
	cd tests/web && WEB_SITE=$(abspath $(WEB_DIR))/site \
	    WEB_ONE_PAGE=$(abspath $(WEB_DIR))/distancia-tiempo.html \
	    NATIVE_TRANSCRIPT=$(abspath $(BUILD_DIR))/tests/web/core_transcript \
	    node --test page.test.mjs engines.test.mjs

# Serves the site on this machine and prints its address.
WEB_PORT ?= 8000
run-web: web
	node scripts/serve-web.mjs $(WEB_DIR)/site $(WEB_PORT)

# The template of the texts extracted again from the sources, and every catalogue
# brought in step with it (po/).
pot: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) --target pot

# Every test, the long soak and random-use checks included, under AddressSanitizer
# and UndefinedBehaviorSanitizer; then the branch coverage of the plain C++ folders.
check: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON
	cmake --build $(SANITIZE_DIR) --parallel $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure --parallel $(JOBS)
	$(MAKE) --no-print-directory coverage
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=30
	$(MAKE) --no-print-directory lint-package

coverage: deps
	@./scripts/install-deps.sh gcovr
	cmake -S . -B $(COVERAGE_DIR) -DCMAKE_BUILD_TYPE=Debug -DCOVERAGE=ON
	cmake --build $(COVERAGE_DIR) --parallel $(JOBS)
	find $(COVERAGE_DIR) -name '*.gcda' -delete
	ctest --test-dir $(COVERAGE_DIR) --output-on-failure --parallel $(JOBS) --label-exclude check
	gcovr --root . --object-directory $(COVERAGE_DIR) --filter exercise/ --filter presentation/ \
	    --exclude-throw-branches --exclude-unreachable-branches --print-summary \
	    --fail-under-line 100 --fail-under-branch 100

# The reader of typed answers under libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, from the seeds kept in the repository; what it finds
# becomes a row of the reader's tests.
fuzz: deps
	@./scripts/install-deps.sh clang libclang-rt-14-dev
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DFUZZ=ON
	cmake --build $(FUZZ_DIR) --target fuzz_answerreader --parallel $(JOBS)
	mkdir -p $(FUZZ_DIR)/corpus
	./$(FUZZ_DIR)/tests/fuzz_answerreader -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
	    -timeout=5 -print_final_stats=1 $(FUZZ_DIR)/corpus tests/exercise/fuzz_answerreader_seeds

install: build
	cmake --install $(BUILD_DIR)

# The Debian package, built as Debian builds it (debian/), from a copy of the sources in
# $(PACKAGE_DIR), where the .deb, its -dbgsym and the .changes land.
package: deps
	@./scripts/install-deps.sh debhelper dpkg-dev
	rm -rf $(PACKAGE_DIR) && mkdir -p $(PACKAGE_DIR)/source
	git ls-files -z | xargs -0 cp --parents -t $(PACKAGE_DIR)/source
	cd $(PACKAGE_DIR)/source && dpkg-buildpackage -us -uc -b
	@ls $(PACKAGE_DIR)/*.deb

# lintian on the package, every tag shown; any error or warning fails.
lint-package: package
	@./scripts/install-deps.sh lintian
	lintian --info --display-info --fail-on error,warning $(PACKAGE_DIR)/*.changes

# As root: installs the package into a fresh Debian 12 chroot, runs it, purges it and
# looks for anything left behind. Takes minutes; not part of `make test`.
package-check: package
	./scripts/package-check.sh $(PACKAGE_DIR)

# As root: README's two commands, `make test` and `make run`, in a fresh Debian 12 chroot
# holding only a compiler, CMake, make and git, on a clone of the last commit. Takes a
# quarter of an hour or more; not part of `make test`.
fresh-check:
	./scripts/fresh-check.sh

# Release build; prints each figure as a ratio against its baseline.
bench: deps
	@./scripts/install-deps.sh libbenchmark-dev
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=ON
	cmake --build $(BENCH_DIR) --parallel $(JOBS)
	export XDG_RUNTIME_DIR=$${XDG_RUNTIME_DIR:-$$(mktemp -d)}; \
	./$(BENCH_DIR)/bench/bench_program && ./$(BENCH_DIR)/bench/bench_worksheet && \
	./$(BENCH_DIR)/bench/bench_quiz && ./$(BENCH_DIR)/bench/bench_startup
	$(MAKE) --no-print-directory bench-web

# The page's weight, a first visit's bytes over the wire, first paint, the time to a working
# button on a slow network (slow 3G, processor four times slower), clicks and memory in
# headless Chromium.
bench-web: web
	node bench/web/page.mjs $(WEB_DIR)/site

clean:
	rm -rf $(BUILD_DIR) $(WEB_DIR) $(PACKAGE_DIR) $(BENCH_DIR) $(SANITIZE_DIR) $(COVERAGE_DIR) $(FUZZ_DIR)
