/*
 * Checks the text helpers that strip Vietnamese diacritics, lower the case and build search keys.
 * A search key does both, so two spellings of a title can be compared as plain text. Input is
 * UTF-8, and the tests also cover combining marks and bytes that are not valid UTF-8.
 */
#include "foundation/string_utils.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace br {
namespace {

TEST(StringUtils, EveryLetterOfTheTableLosesItsDiacriticsKeepingCase) {
    // The letter đ has no canonical decomposition in Unicode, so dropping combining marks alone
    // would leave it as it is; it needs its own mapping to d.
    const std::string lower =
        "áàảãạâấầẩẫậăắằẳẵặ đ éèẻẽẹêếềểễệ íìỉĩị óòỏõọôốồổỗộơớờởỡợ úùủũụưứừửữự ýỳỷỹỵ";
    const std::string upper =
        "ÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶ Đ ÉÈẺẼẸÊẾỀỂỄỆ ÍÌỈĨỊ ÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢ ÚÙỦŨỤƯỨỪỬỮỰ ÝỲỶỸỴ";
    EXPECT_EQ(StringUtils::ConvertStringToUnUnicode(lower),
              "aaaaaaaaaaaaaaaaa d eeeeeeeeeee iiiii ooooooooooooooooo uuuuuuuuuuu yyyyy");
    EXPECT_EQ(StringUtils::ConvertStringToUnUnicode(upper),
              "AAAAAAAAAAAAAAAAA D EEEEEEEEEEE IIIII OOOOOOOOOOOOOOOOO UUUUUUUUUUU YYYYY");
}

TEST(StringUtils, StrippingKeepsEverythingElse) {
    // The last literals are split because a hex escape takes in all hex digits that follow:
    // "\xfea" would be read as one escape. The á after the bad bytes is still stripped.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Cần mạng để chơi bài hát trong khu vực này !!!",
         "Can mang de choi bai hat trong khu vuc nay !!!"},
        {"Đêm Nay Trời Đẹp", "Dem Nay Troi Dep"},
        {"Static Bloom", "Static Bloom"},
        {"", ""},
        // Letters outside the table stay.
        {"Ñoño, Müller, Œuvre, ç", "Ñoño, Müller, Œuvre, ç"},
        // A letter written as a base letter and combining marks is stripped like its
        // precomposed form: e + dot below + circumflex is ệ.
        {"Đe\u0323\u0302p", "Dep"},
        {"Tro\u031b\u0300i", "Troi"},
        // Bytes that are not UTF-8 pass through untouched.
        {"a\xff\xfe"
         "á",
         "a\xff\xfe"
         "a"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StringUtils::ConvertStringToUnUnicode(text), expected) << text;
    }
}

TEST(StringUtils, SearchKeysIgnoreDiacriticsCaseAndHowAccentsAreWritten) {
    const std::string key = "dem nay troi dep";
    const std::vector<std::string> spellings{
        "Đêm Nay Trời Đẹp",
        "đêm nay trời đẹp",
        "ĐÊM NAY TRỜI ĐẸP",
        "đÊm NaY tRờI đẸp",
        "De\u0302m Nay Tro\u031b\u0300i \u0110e\u0323\u0302p",  // combining marks
        "Dem Nay Troi Dep",
    };
    for (const std::string& text : spellings) {
        EXPECT_EQ(StringUtils::SearchKey(text), key) << text;
    }
    // Both sides must be turned into keys before searching: "troi" is found inside "dem nay troi
    // dep".
    EXPECT_NE(StringUtils::SearchKey("Đêm Nay Trời Đẹp").find(StringUtils::SearchKey("TRỜI")),
              std::string::npos);
}

TEST(StringUtils, LowerCaseIsTheInvariantUnicodeMapping) {
    EXPECT_EQ(StringUtils::ToLowerInvariant("ABC xyz"), "abc xyz");
    // Lowering the case alone keeps the diacritics, and it reaches beyond Latin letters.
    EXPECT_EQ(StringUtils::ToLowerInvariant("ĐÊM ÑANDÚ ΣΟΦΙΑ"), "đêm ñandú σοφια");
    EXPECT_EQ(StringUtils::ToLowerInvariant("I\xff"), "i\xff");
}

}  // namespace
}  // namespace br
