// Field kinds and flags the families added to the engine: booleans,
// 8-bit signed fields and collected numbers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"

namespace {

class FlagsRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* t, uint32_t n) override { return FormDecode(*this, kSpec, t, n); }
  bool enable = false;
  int8_t small = 0;
  uint32_t count = 7;  // collected: 0 unless the body names it
  uint32_t kept = 7;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};
const CodecField FlagsRequest::kFields[] = {
    Field<&FlagsRequest::enable>("enable"),
    Field<&FlagsRequest::small>("small"),
    Field<&FlagsRequest::count>("count", kFieldCollected),
    Field<&FlagsRequest::kept>("kept", kFieldLast),
};
const FormSpec FlagsRequest::kSpec = MakeFormSpec(FlagsRequest::kFields, 128, 128, false);

std::string Received(const std::string& body) {
  return "POST /x HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

TEST(FieldFlags, BoolInt8AndCollectedNumbers) {
  EXPECT_EQ(FieldKind::Bool, FlagsRequest::kFields[0].kind);
  EXPECT_EQ(FieldKind::I8, FlagsRequest::kFields[1].kind);

  FlagsRequest r;
  r.operation = 41;
  r.method = METHOD_POST;
  r.enable = true;
  r.small = -56;
  ASSERT_EQ(0, r.Encode());
  EXPECT_STREQ("enable=1&small=4294967240&count=7&kept=7", r.body);

  const struct {
    const char* body;
    bool enable;
    int8_t small;
    uint32_t count, kept;
  } cases[] = {
      {"enable=1&small=4294967240&count=3&kept=4", true, -56, 3, 4},
      {"enable=2&small=300", true, 44, 0, 7},  // count collected, kept left
      {"enable=0&small=-1", false, -1, 0, 7},
      {"", false, 0, 0, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    FlagsRequest back;
    std::string text = Received(c.body);
    ASSERT_EQ(static_cast<int>(text.size()), back.Decode(text.data(), static_cast<uint32_t>(text.size())));
    EXPECT_EQ(c.enable, back.enable);
    EXPECT_EQ(c.small, back.small);
    EXPECT_EQ(c.count, back.count);
    EXPECT_EQ(c.kept, back.kept);
  }
}
