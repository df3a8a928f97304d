/*
 * Measures, cuts and converts GB18030 text and checks the byte structure of UTF-8. Conversion goes
 * through iconv but skips it for pure ASCII input, which both encodings write the same way.
 * gbCharLength's byte ranges decide where a character ends, so gbCut never splits one.
 */
#include "settings/gb18030.h"

#include <cerrno>
#include <iconv.h>

namespace qc {

namespace {

bool inRange(unsigned char c, unsigned char lo, unsigned char hi) {
    return c >= lo && c <= hi;
}

// One iconv conversion; on an invalid or incomplete input sequence the bytes of `bad` stand in
// for one input byte and conversion goes on.
std::string convert(const char* to, const char* from, std::string_view in, std::string_view bad) {
    // When iconv has no such conversion, the input comes back unchanged.
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(in);
    std::string out;
    out.reserve(in.size() * 2 + 8);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char buffer[1024];
    while (srcLeft > 0) {
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, dst - buffer);
        // E2BIG only means the buffer filled and is emptied on the next pass; any other error
        // writes bad, skips one input byte and resets iconv's state left by the broken sequence.
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out.append(bad);
            ++src;
            --srcLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

bool isAscii(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

} // namespace

// Needs pos < text.size(). A lead of 0x81–0xFE starts a two-byte character when the next byte is
// 0x40–0x7E or 0x80–0xFE, and a four-byte one for digit, lead, digit; anything else, or a lead on
// the last byte, counts as one byte.
std::size_t gbCharLength(std::string_view text, std::size_t pos) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const std::size_t left = text.size() - pos;
    if (at(0) < 0x80 || !inRange(at(0), 0x81, 0xFE) || left < 2)
        return 1;
    if (inRange(at(1), 0x40, 0x7E) || inRange(at(1), 0x80, 0xFE))
        return 2;
    if (left >= 4 && inRange(at(1), 0x30, 0x39) && inRange(at(2), 0x81, 0xFE) && inRange(at(3), 0x30, 0x39))
        return 4;
    return 1;
}

std::string_view gbCut(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t len = gbCharLength(text, pos);
        // Example: "a" and two two-byte characters with maxBytes 4: pos goes 0, 1, 3, then 3+2 > 4
        // stops it, keeping 3 bytes.
        if (pos + len > maxBytes)
            break;
        pos += len;
    }
    return text.substr(0, pos);
}

std::string gbToUtf8(std::string_view gb) {
    if (isAscii(gb))
        return std::string(gb);
    return convert("UTF-8", "GB18030", gb, "\xEF\xBF\xBD");
}

std::string utf8ToGb(std::string_view utf8) {
    if (isAscii(utf8))
        return std::string(utf8);
    return convert("GB18030", "UTF-8", utf8, "?");
}

bool isUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The top bits of the lead give the length: 110 two bytes, 1110 three, 11110 four; a stray
        // continuation byte or other lead gives 0.
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        // Leads 0xC0 and 0xC1 are refused, as is a sequence that runs past the end; empty input is
        // valid.
        if (length == 0 || (length == 2 && lead < 0xc2) || i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 2)
                return false;
        i += length;
    }
    return true;
}

std::size_t gbByteLength(std::string_view utf8) {
    // Counts after conversion, so a character that cannot be converted counts as the one byte of
    // '?'.
    return utf8ToGb(utf8).size();
}

} // namespace qc
