// A menu and a key script on the simulated board. Input: four setup bytes (display and
// "Use Asterisk Defaults", then "Menu lines count", "First line pos" and "Line height" as
// whole numbers), the menu as a file holds it up to the first zero byte, and after it one key
// a byte (up, down, press, back, timeout, or a restart of the board). Invariants: a menu the
// simulator takes has no level longer than the engine's int8_t cursor reaches, the firmware
// comes back to wait for the encoder after every key, and nothing reads or writes outside
// its memory (the sanitizers watch the engine, the user files and the host drivers).
#include "document/TMenuDocument.h"
#include "menu/MenuParser.h"
#include "menu/MenuText.h"
#include "menu/TMenuTree.h"
#include "project/MenuProjectFile.h"
#include "project/SampleMenus.h"
#include "simulator/TSimulator.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMaxKeys = 300; // enough to walk a level of 128 items and back
constexpr int kCursorReach = 128; // nodes_cursor is int8_t

const TSimDisplay kDisplays[]
    = { TSimDisplay::Oled128x64, TSimDisplay::Lcd2x16, TSimDisplay::Lcd4x16, TSimDisplay::Lcd4x20 };

// The longest level the engine lists: from a level's first node along node_next.
int LongestLevel(const TSimMenu& menu)
{
    int longest = 0;
    const int count = int(menu.nodes.size());
    for (int j = 0; j < count; ++j) {
        if (menu.nodes[std::size_t(j)].links[3] >= 0)
            continue;
        int length = 0;
        for (int n = j; n >= 0 && length <= count; n = menu.nodes[std::size_t(n)].links[2])
            ++length;
        longest = std::max(longest, length);
    }
    return longest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4 || size > 64 * 1024)
        return 0;
    TSimSetup setup;
    setup.display = kDisplays[data[0] & 3];
    setup.asteriskDefaults = (data[0] & 4) != 0;
    TGeneratorOptions options;
    options.menuLinesCount = QString::number(data[1]);
    options.firstLinePos = QString::number(data[2]);
    options.lineHeight = QString::number(data[3]);

    const auto* begin = reinterpret_cast<const char*>(data + 4);
    const size_t rest = size - 4;
    const void* zero = std::memchr(begin, 0, rest);
    const size_t menuSize = zero ? size_t(static_cast<const char*>(zero) - begin) : rest;
    const QString text
        = EditorPlainText(DecodeMenuProjectBytes(QByteArray(begin, qsizetype(menuSize))));

    TMenuDocument document;
    document.VisualCheck(text, false);
    const TSimulatorLoadResult loaded = document.LoadSimulator(options);
    if (!loaded.ok)
        return 0;
    const TSimMenu& menu = loaded.menu;
    QString error;
    if (LongestLevel(menu) > kCursorReach)
        std::abort();

    TSimulator simulator;
    if (!simulator.Load(menu, setup, &error))
        std::abort();
    const uint8_t* keys = data + 4 + menuSize + (zero ? 1 : 0);
    const int keyCount = std::min(int(data + size - keys), kMaxKeys);
    for (int k = 0; k < keyCount; ++k) {
        const int code = keys[k] % 6;
        const bool ok = code == 5 ? simulator.Restart(&error)
                                  : simulator.Send(static_cast<TSimKey>(code), &error);
        if (!ok)
            std::abort();
    }
    return 0;
}
