#include "platform/Windows1252.h"

#include <array>

namespace vb {

namespace {
// Characters of the bytes 0x80 to 0x9F. The five codes the set leaves unused
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control codes of the same number,
// so every byte survives a round trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

std::optional<char> byteOf(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c)
            return char(0x80 + i);
    }
    return std::nullopt;
}
} // namespace

Windows1252Encoding encodeWindows1252(const QString& text)
{
    Windows1252Encoding result;
    result.bytes.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        const std::optional<char> byte = byteOf(c);
        if (!byte) {
            result.unwritable = c;
            return result;
        }
        result.bytes.append(*byte);
    }
    return result;
}

QString decodeWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        text.append(u >= 0x80 && u < 0xA0 ? QChar(kHighControls[u - 0x80]) : QChar(u));
    }
    return text;
}

} // namespace vb
