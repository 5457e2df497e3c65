/*
 * Tests the binary text-list format by saving and loading through a data folder, by comparing one
 * encoded list byte for byte, and by decoding damaged copies of a good one. An empty list is a
 * value of its own, while a missing file or damaged data gives an empty optional. Damage is logged
 * with its reason; a missing file is not logged.
 */
#include "platform/files/text_list_codec.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.hpp"
#include "platform/files/temporary_data_folder.hpp"

namespace {

// Texts that a separator or a C string could lose: an empty one, multi-byte characters and a zero
// byte, kept here by the explicit length of 6.
const std::vector<std::string> kIds = {"bopeebo", "", "bài-hát \xF0\x9F\x8E\xB5",
                                       std::string("nul\0id", 6)};

TEST(TextListCodec, RoundTripsThroughTheDataFolder) {
    plat::TemporaryDataFolder temp;
    ASSERT_TRUE(plat::SaveTextList(temp.Folder(), "list_all_songs_from_server.dat", kIds));
    EXPECT_EQ(plat::LoadTextList(temp.Folder(), "list_all_songs_from_server.dat"), kIds);
    ASSERT_TRUE(plat::SaveTextList(temp.Folder(), "list_all_songs_from_server.dat", {"one"}));
    EXPECT_EQ(plat::LoadTextList(temp.Folder(), "list_all_songs_from_server.dat"),
              std::vector<std::string>{"one"});
    EXPECT_EQ(plat::DecodeTextList(plat::EncodeTextList({}), "empty"), std::vector<std::string>{});

    eng::LogCapture capture;
    EXPECT_FALSE(plat::LoadTextList(temp.Folder(), "missing.dat").has_value());
    EXPECT_TRUE(capture.Lines().empty()) << "a missing file is not an error";
    EXPECT_FALSE(temp.Folder().Exists("missing.dat"));
}

TEST(TextListCodec, LayoutIsTheDocumentedOne) {
    const auto bytes = plat::EncodeTextList({"ab"});
    // Drops the four checksum bytes at the end. What remains is the magic, the version at byte 4,
    // the count at byte 8 and, before each text, a four-byte length, low byte first: 2, 0, 0, 0,
    // then a and b.
    const std::vector<std::uint8_t> head(bytes.begin(), bytes.end() - 4);
    EXPECT_EQ(head, (std::vector<std::uint8_t>{'B', 'R', 'T', 'L', 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0,
                                               0, 'a', 'b'}));
}

// Rewrites the checksum (CRC-32 of every byte before it) after a change, so that a case reaches
// the checks behind it.
void Reseal(std::vector<std::uint8_t>& bytes) {
    // The unsigned size() - 4 needs a buffer of at least four bytes. The old checksum is left out
    // of the sum and then overwritten, lowest byte first.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < bytes.size() - 4; ++i) {
        crc ^= bytes[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    crc ^= 0xFFFFFFFFu;
    for (int i = 0; i < 4; ++i)
        bytes[bytes.size() - 4 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
}

TEST(TextListCodec, DamagedDataReadsAsNothingWithALogLine) {
    const auto good = plat::EncodeTextList(kIds);
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* reason;
    };
    // Changing the magic also spoils the checksum, so the reason expected there needs the magic to
    // be judged first. The resealed cases edit one header byte each. The good list counts 4: one
    // more runs out of data at a fifth length, one less leaves the 10 bytes of the last text
    // unread, and 0x7F in byte 15 makes the first length 0x7F000007.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "too short"},
        {"truncated in a text", [](auto& b) { b.resize(b.size() - 7); }, "checksum"},
        {"flipped bit", [](auto& b) { b[14] ^= 0x10; }, "checksum mismatch"},
        {"other magic", [](auto& b) { b[0] = 'X'; }, "not a text list"},
        {"newer version",
         [](auto& b) {
             b[4] = 2;
             Reseal(b);
         },
         "version 2 is not supported"},
        {"version 0",
         [](auto& b) {
             b[4] = 0;
             Reseal(b);
         },
         "version 0 is not supported"},
        {"reserved field set",
         [](auto& b) {
             b[7] = 1;
             Reseal(b);
         },
         "reserved field is not 0"},
        {"huge count",
         [](auto& b) {
             b[11] = 0xFF;
             Reseal(b);
         },
         "count out of range"},
        {"count one too many",
         [](auto& b) {
             b[8] += 1;
             Reseal(b);
         },
         "truncated"},
        {"count one too few",
         [](auto& b) {
             b[8] -= 1;
             Reseal(b);
         },
         "unexpected bytes"},
        {"length past the end",
         [](auto& b) {
             b[15] = 0x7F;
             Reseal(b);
         },
         "truncated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = good;
        c.damage(bytes);
        eng::LogCapture capture;
        EXPECT_FALSE(plat::DecodeTextList(bytes, "list.dat").has_value());
        EXPECT_TRUE(
            capture.Contains(eng::LogLevel::Warning, "Binary store :: cannot read list.dat"));
        EXPECT_TRUE(capture.Contains(c.reason));
    }
}

}  // namespace
