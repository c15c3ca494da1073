# Two set-up commands: `make run` and `make test`. Everything else is a helper target.
#   make test SANITIZE=1   the suite in an AddressSanitizer + UndefinedBehaviorSanitizer build
#   make fuzz              the libFuzzer targets with clang, FUZZ_SECONDS each (default 30)
#   make bench             every benchmark of bench/ in a Release build, as one table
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

.PHONY: run test deps configure build clean format tidy cppcheck fuzz bench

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
bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DNORQ_BUILD_BENCHMARKS=ON -DNORQ_BUILD_TESTS=OFF
	cmake --build $(BENCH_DIR) -j $(JOBS) --target benchmarks
	./bench/run-benchmarks.sh $(BENCH_DIR)/bin

FUZZ_SECONDS ?= 30
fuzz:
	./tools/install-deps.sh clang libclang-rt-14-dev
	./fuzz/build.sh $(FUZZ_SECONDS) $(CURDIR)/build/fuzz

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

tidy: configure
	git ls-files 'src/*.cpp' | xargs clang-tidy -p $(BUILD_DIR) --quiet

cppcheck:
	cppcheck --enable=warning,style,performance,portability --std=c++20 --quiet --error-exitcode=1 \
		--inline-suppr --suppress=missingIncludeSystem --suppress=unusedFunction --suppress=useStlAlgorithm \
		-Demit= -DQ_OBJECT= -Dsignals=public -Dslots= -I src src tests

clean:
	rm -rf build
