// Signed 8- and 16-bit fields and 64-bit fields that travel as their low
// 32 bits: how the field codec writes and reads them.
#include "messaging/CodecField.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "messaging/KGMMessage.h"
#include "messaging/SharedCodecs.h"

namespace {

// Runs signed 8- and 16-bit and 64-bit members of one message through the field codec in both
// directions. Each table case stores a number, checks its formatted text, then reads a second text
// into the same object and checks the member.
class NarrowSample : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* t, uint32_t n) override { return DecodeCheckLength(*this, t, n); }
  int8_t small = 0;
  int16_t medium = 0;
  uint64_t low32 = 0;
};

const CodecField kSmall = Field<&NarrowSample::small>("small");
const CodecField kMedium = Field<&NarrowSample::medium>("medium");
// This and kWide describe the same member, so any difference in their results comes from the flag
// alone.
const CodecField kLow32 = Field<&NarrowSample::low32>("low32", kFieldU64AsU32);
const CodecField kWide = Field<&NarrowSample::low32>("wide");

std::string Format(NarrowSample& m, const CodecField& f) {
  char out[64];
  FormatFieldValue(m, f, out, sizeof(out));
  return out;
}

TEST(NarrowFieldKinds, KindsAreDeduced) {
  EXPECT_EQ(FieldKind::I8, kSmall.kind);
  EXPECT_EQ(FieldKind::I16, kMedium.kind);
  EXPECT_EQ(FieldKind::U64, kLow32.kind);
}

TEST(NarrowFieldKinds, WriteAndRead) {
  // Negative values are sign-extended to 32 bits and written unsigned, so -128 gives 4294967168.
  // Reading keeps the low bits: 300 - 256 = 44 for small, 70000 - 65536 = 4464 for medium.
  struct Case {
    const CodecField* field;
    int64_t value;       // stored before formatting
    const char* text;    // expected text
    const char* input;   // read back
    int64_t readValue;   // value after reading `input`
  } cases[] = {
      {&kSmall, -1, "4294967295", "4294967295", -1},
      {&kSmall, 44, "44", "300", 44},
      {&kSmall, -128, "4294967168", "-1", -1},
      {&kMedium, -1, "4294967295", "4294967295", -1},
      {&kMedium, 554, "554", "70000", 4464},
      {&kMedium, 0, "0", "99999999999", -1},  // saturates at 2^32-1, low bits all set
      {&kLow32, 4294967296ll, "0", "4294967296", 4294967295ll},
      {&kLow32, 4294967297ll, "1", "12", 12},
      {&kWide, 4294967296ll, "4294967296", "18446744073709551615", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field->key) + " " + c.input);
    NarrowSample m;
    // The descriptor's address picks the member; kLow32 and kWide both fall through to low32.
    if (c.field == &kSmall) m.small = static_cast<int8_t>(c.value);
    else if (c.field == &kMedium) m.medium = static_cast<int16_t>(c.value);
    else m.low32 = static_cast<uint64_t>(c.value);
    EXPECT_EQ(c.text, Format(m, *c.field));
    StoreFieldValue(m, *c.field, c.input);
    // For low32 the expected value is compared as unsigned, so -1 means 18446744073709551615.
    if (c.field == &kSmall) EXPECT_EQ(c.readValue, m.small);
    else if (c.field == &kMedium) EXPECT_EQ(c.readValue, m.medium);
    else EXPECT_EQ(static_cast<uint64_t>(c.readValue), m.low32);
  }
}

}  // namespace
