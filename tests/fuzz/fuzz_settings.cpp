// The typed settings format: any bytes read into a map; that map written, read back whole
// and written again gives the same map and the same bytes.
#include "settings/TypedSettingsFormat.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QSettings::SettingsMap map;
    ParseTypedSettings(bytes, &map);
    const QByteArray written = WriteTypedSettings(map);
    QSettings::SettingsMap back;
    if (!ParseTypedSettings(written, &back) || back != map)
        std::abort();
    if (WriteTypedSettings(back) != written)
        std::abort();
    return 0;
}
