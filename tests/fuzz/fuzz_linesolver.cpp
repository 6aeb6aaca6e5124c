// libFuzzer target: the line solver against the brute force on arbitrary
// lines. A disagreement aborts, so the fuzzer keeps the input.
#include "linesolvercheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string failure = checkLineSolver(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "line solver disagrees with the brute force: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
