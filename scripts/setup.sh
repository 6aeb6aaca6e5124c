#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds tallyweft, then
# either starts the game ("play") or runs every test ("test").
set -euo pipefail

mode=${1:-}
case "$mode" in
play | test) ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac

cd "$(dirname "$0")/.."

# Where a long run spends its time, said as it goes (bash counts SECONDS
# from the script's start).
done_with() { echo "setup: $* after $SECONDS s"; }

common_packages=(build-essential cmake pkg-config)
qt5_packages=(
    qtbase5-dev qtbase5-dev-tools fonts-dejavu-core
    qttools5-dev qttools5-dev-tools qttranslations5-l10n
)
if [ "$mode" = play ]; then
    packages=("${common_packages[@]}" "${qt5_packages[@]}")
    later_packages=()
else
    # The test run builds with Qt 6 first (see below), so the rest installs
    # beside that build.
    packages=("${common_packages[@]}" qt6-base-dev qt6-tools-dev qt6-l10n-tools)
    later_packages=(
        "${qt5_packages[@]}" libbenchmark-dev libqt5x11extras5-dev qt6-translations-l10n
        xvfb xauth xdotool x11-utils imagemagick
        desktop-file-utils appstream file shared-mime-info xdg-utils libfile-mimeinfo-perl
        clang libclang-rt-14-dev
    )
fi

missing() {
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || echo "$package"
    done
}
mapfile -t missing_packages < <(missing "${packages[@]}")
mapfile -t missing_later_packages < <(missing "${later_packages[@]}")
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi
apt_install() {
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "$@"
}
# Updating the lists asks for sudo's password, if it must, before anything
# installs beside a build.
if [ ${#missing_packages[@]} -gt 0 ] || [ ${#missing_later_packages[@]} -gt 0 ]; then
    "${as_root[@]}" apt-get update
fi
if [ ${#missing_packages[@]} -gt 0 ]; then
    apt_install "${missing_packages[@]}"
fi
if [ "$mode" = play ]; then
    done_with "packages in place"
else
    done_with "the sanitizer build's packages in place"
fi

jobs=$(nproc)
# Every configure names every option (the arguments after the folder override
# these), so that nothing a folder cached from an earlier run, such as the
# play build's tests left off in build/, changes what this run builds. ON
# makes configuring fail rather than skip a part, and ctest fails when it
# finds no tests.
configure() {
    folder=$1
    shift
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLYWEFT_QT_MAJOR=5 -DTALLYWEFT_BUILD_TESTS=ON \
        -DTALLYWEFT_BUILD_BENCHMARKS=OFF -DTALLYWEFT_SANITIZE=OFF -DTALLYWEFT_FUZZ=OFF "$@"
}
if [ "$mode" = play ]; then
    configure build -DCMAKE_BUILD_TYPE=Release -DTALLYWEFT_BUILD_TESTS=OFF
    cmake --build build -j"$jobs" --target tallyweft
    exec ./build/app/tallyweft
fi

# Steps that run beside others keep their output in a log, shown at once
# when they fail and otherwise when the console is free; a run that fails
# waits for what still runs beside it, so that nothing outlives it.
trap wait EXIT
logged() {
    log=$1
    shift
    mkdir -p "$(dirname "$log")"
    if ! "$@" >"$log" 2>&1; then
        cat "$log"
        echo "setup: failed; the output above is also in $log" >&2
        return 1
    fi
}
# For a build beside tests: a test still gets a processor whenever it asks.
lowest_priority() {
    (renice -n 19 -p "$BASHPID" >/dev/null && "$@")
}

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# built with Qt 6, and again in a normal build with Qt 5, so that every
# test runs on both Qt versions: any report fails the run, leaks included
# (only Qt's and the system's own are suppressed). The soak plays fewer
# games here, as every step is slower. The packages the sanitizer build
# does not need install beside it (once it is configured, so that nothing
# it looks for is half installed).
configure build-asan -DTALLYWEFT_QT_MAJOR=6 -DTALLYWEFT_SANITIZE=ON
later_packages() {
    if [ ${#missing_later_packages[@]} -gt 0 ]; then
        apt_install "${missing_later_packages[@]}" || return 1
    fi
    done_with "other packages in place"
}
logged build-asan/packages.log later_packages &
later_packages_job=$!
cmake --build build-asan -j"$jobs"
done_with "Qt 6 sanitizer build"
wait "$later_packages_job"
cat build-asan/packages.log
sanitized_ctest() {
    ASAN_OPTIONS=detect_leaks=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" \
        TALLYWEFT_SOAK_GAMES=60 \
        ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$jobs" "$@"
}
# Widget faults can be intermittent (a button destroyed with focus once
# crashed about one run in five), so the widget suites run until one fails,
# 12 times each when none does, on top of their run in the Qt 5 build. A
# fault that shows once in five runs slips through one run with
# probability 0.8 and through all 13 with 0.8^13 = 5.5 %: each suite
# catches it about 94 times in 100. Twenty repeats would catch it 99 times
# in 100 but cost three minutes more on two cores, which the run, on two
# Qt versions now, has no room for. The game under Xvfb and the soak, long
# and repetitive already, run once.
repeated='^(board_|app_tst_|settings_)'
repeats=12
sanitizer_tests() {
    sanitized_ctest -E "$repeated"
    done_with "Qt 6 tests under the sanitizers"
    sanitized_ctest -R "$repeated" --repeat until-fail:$repeats
    done_with "widget suites repeated"
}

# The sanitizer tests mostly wait, on the real clock and on virtual X
# servers, and leave about three quarters of the processors idle: the Qt 5
# build and then the fuzz build run beside them, and the fuzz build on
# beside the Qt 5 tests, each with its output in setup.log in its folder.
qt5_build() {
    configure build -DTALLYWEFT_BUILD_BENCHMARKS=ON && cmake --build build -j"$jobs" && done_with "Qt 5 build"
}
fuzz_build() {
    CC=clang CXX=clang++ configure build-fuzz -DTALLYWEFT_FUZZ=ON &&
        cmake --build build-fuzz -j"$jobs" --target fuzz_linesolver fuzz_settings fuzz_nonfile fuzz_pbnxml \
            fuzz_savedgame fuzz_records fuzz_completesolver &&
        done_with "fuzz build"
}
sanitizer_tests &
sanitizer_tests_job=$!
logged build/setup.log lowest_priority qt5_build
logged build-fuzz/setup.log lowest_priority fuzz_build &
fuzz_build_job=$!
wait "$sanitizer_tests_job"
cat build/setup.log
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"
done_with "Qt 5 tests"
wait "$fuzz_build_job"
cat build-fuzz/setup.log

# Fuzzing for a bounded time, in two waves of targets side by side. The settings target
# writes a file per input, so its folder goes on a memory file system where
# there is one. A failing input is left in build-fuzz/artifacts/; keep it in
# tests/fuzz/regressions/<target>/ so that the normal tests replay it.
fuzz_tmp=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && fuzz_tmp=/dev/shm
fuzz() {
    target=$1
    shift
    mkdir -p "build-fuzz/corpus/$target" build-fuzz/artifacts
    # New inputs go to the first folder; the kept ones only seed the run.
    corpora=("build-fuzz/corpus/$target" "tests/fuzz/corpus/$target")
    [ -d "tests/fuzz/regressions/$target" ] && corpora+=("tests/fuzz/regressions/$target")
    TMPDIR=$fuzz_tmp LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" \
        "build-fuzz/tests/fuzz/fuzz_$target" -max_total_time=50 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/artifacts/$target-" "$@" "${corpora[@]}" \
        >"build-fuzz/fuzz_$target.log" 2>&1
}
fuzz linesolver &
linesolver_fuzzer=$!
fuzz nonfile -dict=tests/fuzz/nonfile.dict &
nonfile_fuzzer=$!
fuzz completesolver &
completesolver_fuzzer=$!
fuzz_status=0
fuzz settings -dict=tests/fuzz/settings.dict || fuzz_status=1
wait "$linesolver_fuzzer" || fuzz_status=1
wait "$nonfile_fuzzer" || fuzz_status=1
wait "$completesolver_fuzzer" || fuzz_status=1
# The saved game's, the XML reader's and the records' targets after them,
# for as long, side by side.
fuzz pbnxml -dict=tests/fuzz/pbnxml.dict &
pbnxml_fuzzer=$!
fuzz records -dict=tests/fuzz/records.dict &
records_fuzzer=$!
fuzz savedgame -dict=tests/fuzz/savedgame.dict || fuzz_status=1
wait "$pbnxml_fuzzer" || fuzz_status=1
wait "$records_fuzzer" || fuzz_status=1
done_with "fuzzing"
for target in linesolver settings nonfile completesolver pbnxml savedgame records; do
    echo "fuzz_$target:"
    grep -E '^(Done|stat::number_of_executed_units)|ERROR|runtime error|failed|broke|disagrees' \
        "build-fuzz/fuzz_$target.log" || true
done
if [ "$fuzz_status" -ne 0 ]; then
    echo "fuzzing found a failing input; see build-fuzz/fuzz_*.log and build-fuzz/artifacts/" >&2
    exit 1
fi

# Reached only when every suite passed and the fuzzers found nothing.
count_tests() { ctest --test-dir "$1" -N "${@:2}" | awk '/^Total Tests:/ { print $3 }'; }
echo "tests: $(($(count_tests build) + $(count_tests build-asan))) passed, 0 failed" \
    "($(count_tests build) on Qt 5, $(count_tests build-asan) on Qt 6 under the sanitizers," \
    "$(count_tests build-asan -R "$repeated") widget suites of those $repeats times each)"
