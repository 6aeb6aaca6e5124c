// libFuzzer target: the complete solver's verdict against the brute force
// on small clue tables. A disagreement aborts, so the fuzzer keeps the input.
#include "completesolvercheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string failure = checkCompleteSolver(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "complete solver disagrees with the brute force: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
