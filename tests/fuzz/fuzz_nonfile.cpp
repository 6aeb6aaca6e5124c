// libFuzzer target: arbitrary bytes as a ".non" clue file, read, written and
// read again as opening and saving one do. A crash, or a broken rule (which
// aborts), makes the fuzzer keep the input.
#include "nonfilecheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string failure = checkNonFile(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "clue file reader broke a rule: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
