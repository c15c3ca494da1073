# Two set-up commands: `make run` and `make test`. Everything else is a helper target.
#   make test SANITIZE=1   the suite in an AddressSanitizer + UndefinedBehaviorSanitizer build
#   make fuzz              the libFuzzer targets with clang, FUZZ_SECONDS each (default 30)
#   make bench             every benchmark of bench/ in a Release build, as one table
#   make lint              clang-tidy and clazy over src/; any finding fails
#   make package           the Debian package, build/package/norq-helper_*.deb (cpack)
BUILD_TYPE ?= Release
SANITIZE ?= 0
JOBS ?= $(shell nproc)

ifeq ($(SANITIZE),1)
  BUILD_DIR ?= build/asan-ubsan
  CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=Debug -DNORQ_SANITIZE=ON
else
  BUILD_DIR ?= build/$(shell echo $(BUILD_TYPE) | tr A-Z a-z)
  CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
endif

.PHONY: run test deps configure build clean format tidy cppcheck fuzz bench lint package

run: build
	$(BUILD_DIR)/bin/norq-helper

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

deps:
	./tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

BENCH_DIR ?= build/bench
bench:
	./tools/install-deps.sh xvfb
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DNORQ_BUILD_BENCHMARKS=ON -DNORQ_BUILD_TESTS=OFF
	cmake --build $(BENCH_DIR) -j $(JOBS) --target benchmarks
	./bench/run-benchmarks.sh $(BENCH_DIR)/bin

# A Release build without the tests, packed by cpack into a .deb that installs under /usr.
PACKAGE_DIR ?= build/package
# cpack reads the Depends from dpkg-shlibdeps (dpkg-dev) and `file`; without them it would
# pack a package that depends on no Qt library at all.
package: deps
	./tools/install-deps.sh dpkg-dev file
	cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release -DNORQ_BUILD_TESTS=OFF
	cmake --build $(PACKAGE_DIR) -j $(JOBS)
	cd $(PACKAGE_DIR) && cpack -G DEB

FUZZ_SECONDS ?= 30
fuzz:
	./tools/install-deps.sh clang libclang-rt-14-dev
	./fuzz/build.sh $(FUZZ_SECONDS) $(CURDIR)/build/fuzz

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

tidy: configure
	git ls-files 'src/*.cpp' | xargs clang-tidy -p $(BUILD_DIR) --quiet

# Lint needs only the compile commands of a configured tree, no build. Each file is one
# clang-tidy or clazy run, $(JOBS) at a time; both tools run to the end so that one pass
# shows every finding, and any finding fails. clang-tidy's count of the warnings it hid in
# Qt's headers is dropped from the output. clazy's levels 0 and 1 apply except
# non-pod-global-static: this is one program without plugins, and its file-scope
# QStringLiteral constants allocate nothing at start-up.
LINT_DIR ?= build/lint
CLAZY_CHECKS = level0,level1,no-non-pod-global-static
lint:
	./tools/install-deps.sh clang-tidy clazy
	cmake -S . -B $(LINT_DIR) -DCMAKE_BUILD_TYPE=Release -DNORQ_BUILD_TESTS=OFF
	@rm -f $(LINT_DIR)/lint-failed
	git ls-files -z 'src/*.cpp' | { xargs -0 -n 1 -P $(JOBS) clang-tidy -p $(LINT_DIR) --quiet 2>&1 \
		|| touch $(LINT_DIR)/lint-failed; } | grep -v ' warnings\? generated\.$$' || true
	git ls-files -z 'src/*.cpp' | xargs -0 -n 1 -P $(JOBS) clazy-standalone -p $(LINT_DIR) \
		-checks=$(CLAZY_CHECKS) -extra-arg=-Werror || touch $(LINT_DIR)/lint-failed
	@test ! -e $(LINT_DIR)/lint-failed || { echo "make lint: findings above" >&2; exit 1; }

cppcheck:
	./tools/install-deps.sh cppcheck
	cppcheck --enable=warning,style,performance,portability --std=c++20 --quiet --error-exitcode=1 \
		--inline-suppr --suppress=missingIncludeSystem --suppress=unusedFunction --suppress=useStlAlgorithm \
		-Demit= -DQ_OBJECT= -D'Q_ENUM(x)=' -Dsignals=public -Dslots= -I src src tests

clean:
	rm -rf build
