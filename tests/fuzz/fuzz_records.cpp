// libFuzzer target: the records reader on arbitrary bytes, and the writer
// on every set of records it reads. A broken rule aborts, so the fuzzer
// keeps the input.
#include "recordscheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string failure = checkRecords(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "records check failed: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
