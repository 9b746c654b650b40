/*
 * Checks how a fixed-width record is laid out and how its fields are read and written: a layout
 * whose fields overlap or overrun the record is refused, and text fields are stored as one length
 * byte followed by code-page bytes. Each Record test starts from the shared kSmall layout and
 * inspects the raw bytes next to the text read back, so that both the stored form and the reading
 * rule are pinned.
 */
#include "runtime/RecordLayout.h"

#include "RecordFileFixture.h"

using namespace rt;
using namespace recordtest;

TEST(RecordLayout, RejectsOverlappingFields)
{
    // A field spans its length byte plus its width, so A covers bytes 0 to 4 and B, starting at 4,
    // overlaps it; the second layout runs past the 20-byte record.
    EXPECT_THROW(RecordLayout({{"A", 0, 4}, {"B", 4, 4}}, 20), std::logic_error);
    EXPECT_THROW(RecordLayout({{"A", 0, 40}}, 20), std::logic_error);
}

TEST(Record, TextFieldsAreTrimmedCutAndEncoded)
{
    Record r(kSmall);
    // The text is trimmed to "abcdef" and then cut to the field's four characters, so the length
    // byte is 4.
    r.setText(0, QStringLiteral("  abcdef "));
    EXPECT_EQ(r.bytes().mid(0, 5), QByteArray("\x04" "abcd"));
    r.setText(2, QStringLiteral("città €"));
    EXPECT_EQ(r.bytes().mid(8, 8), QByteArray("\x07" "citt\xE0 \x80"));
    EXPECT_EQ(r.text(2), QStringLiteral("città €"));
    // A shorter text leaves the bytes after it alone; readers ignore them.
    r.setText(2, QStringLiteral("x"));
    EXPECT_EQ(r.text(2), QStringLiteral("x"));
    // Byte 10 still holds the second letter of the earlier "città", since only the length byte and
    // byte 9 were rewritten.
    EXPECT_EQ(r.bytes().at(10), 'i');
}

TEST(Record, OversizedLengthByteReadsAsWidth)
{
    Record r(kSmall);
    // A length of 255 is more than the field holds, so reading stops at the width and leaves out
    // the 'Q' in the next field.
    r.bytes().replace(0, 5, QByteArray("\xFF" "wxyz"));
    r.bytes()[5] = 'Q';
    EXPECT_EQ(r.text(0), QStringLiteral("wxyz"));
    // The last field cannot reach past the record either.
    r.bytes()[8] = char(200);
    EXPECT_EQ(r.rawText(2).size(), 10);
}

TEST(Record, Flags)
{
    Record r(kSmall);
    // A fresh field holds no flag text, so flag reports -1 rather than true or false.
    EXPECT_EQ(r.flag(1), -1);
    r.setFlag(1, true);
    EXPECT_EQ(r.bytes().mid(5, 3), QByteArray("\x02\x53\xEC"));
    EXPECT_EQ(r.flag(1), 1);
    r.setFlag(1, false);
    EXPECT_EQ(r.bytes().mid(5, 3), QByteArray("\x02\x4E\x6F"));
    EXPECT_EQ(r.flag(1), 0);
    r.setText(1, QStringLiteral("sì"));
    EXPECT_EQ(r.flag(1), -1); // case matters
}
