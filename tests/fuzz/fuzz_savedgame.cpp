// libFuzzer target: the saved game reader on arbitrary bytes, and the
// writer and the model on every game it reads. A broken rule aborts, so the
// fuzzer keeps the input.
#include "savedgamecheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string failure = checkSavedGame(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "saved game check failed: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
