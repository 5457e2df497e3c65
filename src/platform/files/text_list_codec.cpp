/*
 * Packs a list of strings into one checksummed block of bytes and reads it back, refusing a
 * damaged block rather than returning part of a list. A 12-byte header is followed by each text as
 * a 4-byte length and its bytes, then a CRC-32 of everything before it. Integers are little-endian
 * on every host. The encoder and decoder must change together; saving and loading only add the
 * file access of DataFolder.
 */
#include "platform/files/text_list_codec.hpp"

#include <array>

#include "engine/core/log.hpp"

namespace plat {
namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'B', 'R', 'T', 'L'};
// magic, version, reserved, count
constexpr std::size_t kHeaderSize = 4 + 2 + 2 + 4;
constexpr std::size_t kChecksumSize = 4;

// CRC-32 (the IEEE polynomial, reflected), the checksum zip files use.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    // Entry i is the effect of shifting byte value i through all eight bit steps, so the loop
    // below needs one lookup per byte. Built once, on the first call.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Low byte first: 0x01020304 is stored as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t GetU32(std::span<const std::uint8_t> b, std::size_t at) {
    // Each byte is widened before the shift, as a plain byte becomes a signed int and 0x80 << 24
    // would not fit. The caller must know that four bytes are there.
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

std::optional<std::vector<std::string>> Refuse(std::string_view what, std::string_view why) {
    eng::Log::Warning("Binary store :: cannot read {}: {}", what, why);
    return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> EncodeTextList(const std::vector<std::string>& texts) {
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    PutU16(out, kTextListVersion);
    PutU16(out, 0);
    PutU32(out, static_cast<std::uint32_t>(texts.size()));
    for (const std::string& text : texts) {
        PutU32(out, static_cast<std::uint32_t>(text.size()));
        out.insert(out.end(), text.begin(), text.end());
    }
    // The checksum is computed before PutU32 appends it, so it does not cover itself. A list
    // holding just "ab" takes 12 + 4 + 2 + 4 = 22 bytes.
    PutU32(out, Crc32(out));
    return out;
}

std::optional<std::vector<std::string>> DecodeTextList(std::span<const std::uint8_t> bytes,
                                                       std::string_view what) {
    // From here on the header and checksum can be read without further length checks; an empty
    // list is exactly these 16 bytes.
    if (bytes.size() < kHeaderSize + kChecksumSize) return Refuse(what, "too short");
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin()))
        return Refuse(what, "not a text list");
    const unsigned version = bytes[4] | bytes[5] << 8;
    if (version != kTextListVersion)
        return Refuse(what, fmt::format("version {} is not supported", version));
    if ((bytes[6] | bytes[7]) != 0) return Refuse(what, "reserved field is not 0");

    const std::size_t end = bytes.size() - kChecksumSize;
    if (Crc32(bytes.first(end)) != GetU32(bytes, end)) return Refuse(what, "checksum mismatch");

    const std::uint32_t count = GetU32(bytes, 8);
    // Each text takes at least its length field, so a count beyond that is damage, found before
    // anything is reserved for it.
    if (count > (end - kHeaderSize) / 4) return Refuse(what, "count out of range");
    std::vector<std::string> texts;
    texts.reserve(count);
    std::size_t at = kHeaderSize;
    for (std::uint32_t i = 0; i < count; ++i) {
        // at never passes end, so end - at cannot wrap, whereas at + length could overflow where
        // size_t has 32 bits.
        if (end - at < 4) return Refuse(what, "truncated");
        const std::uint32_t length = GetU32(bytes, at);
        at += 4;
        if (length > end - at) return Refuse(what, "truncated");
        texts.emplace_back(reinterpret_cast<const char*>(bytes.data() + at), length);
        at += length;
    }
    // For the list with "ab", at moves from 12 to 16 to 18, which is end; a smaller value means
    // the count and the content disagree.
    if (at != end) return Refuse(what, "unexpected bytes after the last text");
    return texts;
}

bool SaveTextList(const DataFolder& folder, const DataPath& path,
                  const std::vector<std::string>& texts) {
    return folder.WriteBytes(path, EncodeTextList(texts));
}

std::optional<std::vector<std::string>> LoadTextList(const DataFolder& folder,
                                                     const DataPath& path) {
    auto bytes = folder.ReadBytes(path);
    // A missing file and a damaged one both give nothing; only the log tells them apart.
    if (!bytes) return std::nullopt;
    return DecodeTextList(*bytes, path.Text());
}

}  // namespace plat
