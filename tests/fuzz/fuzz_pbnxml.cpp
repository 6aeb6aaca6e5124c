// libFuzzer target: arbitrary bytes as webpbn XML, read, written as a ".non" file and
// read again as opening and saving one do. A crash, or a broken rule (which
// aborts), makes the fuzzer keep the input.
#include "nonfilecheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string failure = checkPbnXml(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "XML reader broke a rule: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
