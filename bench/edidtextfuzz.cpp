// libFuzzer target for the reader of EDIDs in text: any input, read as UTF-8
// and as raw UTF-16 (the clipboard can hold any characters), must give EDIDs
// that keep the rules (header first, whole blocks, at most 256 bytes kept)
// or a reason, and every EDID found must read back from the hex and base64
// text of its bytes.
#include "edidtext.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const char header[8] = {'\x00', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\x00'};

void check(const edidtext::result &result)
{
    if (result.edids.isEmpty() && result.why == edidtext::none)
        std::abort();
    if (result.why != edidtext::none && edidtext::problemtext(result.why).isEmpty())
        std::abort();
    for (const edidtext::found &found : result.edids) {
        const QByteArray &data = found.data;
        if (found.size <= 0 || found.size % edidtext::blocksize != 0
            || data.size() != (found.size < edidtext::size ? found.size : edidtext::size)
            || found.leftout() < 0 || std::memcmp(data.constData(), header, sizeof header) != 0)
            std::abort();
        for (const QByteArray &text : {edidtext::hexlines(data), data.toBase64()}) {
            const edidtext::result again = edidtext::parse(QString::fromLatin1(text));
            if (again.edids.size() != 1 || again.edids.first().data != data || again.why != edidtext::none)
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    check(edidtext::parse(QString::fromUtf8(bytes, qsizetype(size))));
    check(edidtext::parse(QStringView(reinterpret_cast<const char16_t *>(data), qsizetype(size / 2))));
    return 0;
}
