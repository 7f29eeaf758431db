// The 16-bit signed and float field kinds, fields of a nested record, and
// unsigned 32-bit fields read as 64-bit numbers.
#include <gtest/gtest.h>

#include <string>

#include "messaging/CodecField.h"
#include "messaging/KGMMessage.h"

namespace {

// Checks how single CodecField descriptors turn member values into wire text and back, without
// encoding a whole message. Descriptors are built from member pointers, and FieldIn adds the step
// into the nested record. Texts go in through StoreFieldValue and the result is read from the
// member, while Format shows the other direction. The rows of a table share one message, so each
// store has to replace what the row before it left.
struct Record {
  int16_t code = 0;
  char name[8] = {};
};

class KindsMessage : public KGMMessageRequest {
 public:
  int Encode() override { return 0; }
  int Decode(const char*, uint32_t) override { return 0; }

  int16_t code = 0;
  float speed = 0;
  uint32_t sequence = 0;
  Record record;
};

using M = KindsMessage;

std::string Format(M& m, const CodecField& f) {
  char out[64];
  FormatFieldValue(m, f, out, sizeof(out));
  return out;
}

TEST(CodecFieldKinds, KindsAreDeducedFromTheMembers) {
  EXPECT_EQ(FieldKind::I16, Field<&M::code>("code").kind);
  EXPECT_EQ(FieldKind::Float, Field<&M::speed>("speed").kind);
  EXPECT_EQ(FieldKind::Text, (FieldIn<&M::record, &Record::name>("name").kind));
  EXPECT_EQ(8u, (FieldIn<&M::record, &Record::name>("name").width));
}

TEST(CodecFieldKinds, Int16IsSentSignWidenedAndReadAsItsLowBits) {
  M m;
  const CodecField f = Field<&M::code>("code");
  // The text is read as an unsigned 32-bit number, then cut to 16 bits: 70000 - 65536 = 4464. The
  // eleven-digit text first clamps to 4294967295, whose low 16 bits are all ones, hence -1.
  const struct {
    const char* text;
    int16_t value;
  } reads[] = {{"4294967294", -2}, {"70000", 4464}, {"65535", -1}, {"-1", -1}, {"abc", 0},
               {"99999999999", -1}};
  for (const auto& r : reads) {
    SCOPED_TRACE(r.text);
    StoreFieldValue(m, f, r.text);
    EXPECT_EQ(r.value, m.code);
  }
  m.code = -2;
  EXPECT_EQ("4294967294", Format(m, f));
  m.code = 12;
  EXPECT_EQ("12", Format(m, f));
}

TEST(CodecFieldKinds, FloatIsSentWithSixDecimalsAndReadByStrtod) {
  M m;
  const CodecField f = Field<&M::speed>("speed");
  m.speed = 1.5f;
  EXPECT_EQ("1.500000", Format(m, f));
  StoreFieldValue(m, f, "0.25");
  EXPECT_FLOAT_EQ(0.25f, m.speed);
  StoreFieldValue(m, f, "fast");
  EXPECT_FLOAT_EQ(0.0f, m.speed);
  StoreFieldValue(m, f, "7");
  EXPECT_FLOAT_EQ(7.0f, m.speed);
}

TEST(CodecFieldKinds, NestedRecordFieldsReachTheRecord) {
  M m;
  const CodecField code = FieldIn<&M::record, &Record::code>("code");
  const CodecField name = FieldIn<&M::record, &Record::name>("name");
  StoreFieldValue(m, code, "65534");
  // name has eight bytes, so seven characters and the NUL fit and "hij" is dropped.
  StoreFieldValue(m, name, "abcdefghij");
  EXPECT_EQ(-2, m.record.code);
  EXPECT_STREQ("abcdefg", m.record.name);
  // The message has a code of its own, which a store into the nested one must leave alone.
  EXPECT_EQ(0, m.code);
  EXPECT_EQ("abcdefg", Format(m, name));
}

TEST(CodecFieldKinds, UnsignedRead64BitKeepsTheLowBits) {
  M m;
  // The flag selects wrapping instead of clamping: 5000000000 - 4294967296 = 705032704.
  const CodecField f = Field<&M::sequence>("sequence", kFieldI32AsI64);
  const struct {
    const char* text;
    uint32_t value;
  } reads[] = {{"4000000000", 4000000000u}, {"-1", 4294967295u}, {"5000000000", 705032704u},
               {"7", 7u}, {"", 0u}};
  for (const auto& r : reads) {
    SCOPED_TRACE(r.text);
    StoreFieldValue(m, f, r.text);
    EXPECT_EQ(r.value, m.sequence);
  }
  const CodecField plain = Field<&M::sequence>("sequence");
  StoreFieldValue(m, plain, "5000000000");
  EXPECT_EQ(4294967295u, m.sequence);  // strtoul clamps
}

}  // namespace
