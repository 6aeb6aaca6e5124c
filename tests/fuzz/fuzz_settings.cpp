// libFuzzer target: arbitrary bytes as the settings file, loaded, saved and
// loaded again as the game does. A crash, or a broken rule (which aborts),
// makes the fuzzer keep the input.
#include "settingsfilecheck.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Made once for the whole run, after the application object, which is
// never freed; destroyed at exit, which removes its temporary folder.
std::unique_ptr<settingsfilecheck> check;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The game reads its settings inside a QApplication, and colours are
    // read by QtGui's own readers.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    check = std::make_unique<settingsfilecheck>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString failure =
        check->check(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "settings store broke a rule: %s\n", qPrintable(failure));
        std::abort();
    }
    return 0;
}
