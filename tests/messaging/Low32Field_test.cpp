// 64-bit fields of which only the low 32 bits travel (kFieldLow32).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/XmlCodec.h"

namespace {

// Two fields carry kFieldLow32, one unsigned and one signed; whole lacks it and shows the
// difference in the same body.
class Low32Request : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* t, uint32_t n) override { return FormDecode(*this, kSpec, t, n); }
  uint64_t time = 0;
  int64_t when = 0;
  uint64_t whole = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};
const CodecField Low32Request::kFields[] = {
    Field<&Low32Request::time>("time", kFieldLow32),
    Field<&Low32Request::when>("when", kFieldLow32),
    Field<&Low32Request::whole>("whole", kFieldLast),
};
const FormSpec Low32Request::kSpec = MakeFormSpec(Low32Request::kFields, 128, 128, false);

TEST(Low32Field, WritesTheLowBitsAndReadsA32BitNumberWidened) {
  Low32Request m;
  m.time = (1ull << 32) + 5;
  m.when = -1;
  m.whole = (1ull << 32) + 5;
  ASSERT_EQ(0, m.Encode());
  // 2^32 + 5 loses its high half and becomes 5, the signed -1 goes out as its low 32 bits,
  // 4294967295, and whole keeps its full value 4294967301.
  EXPECT_STREQ("time=5&when=4294967295&whole=4294967301", m.body);

  struct Case {
    const char* value;
    uint64_t time;
  } cases[] = {
      {"7", 7},
      {"4294967295", 4294967295ull},
      {"4294967296", 4294967295ull},  // beyond 32 bits: the 32-bit maximum
      {"99999999999999999999", 4294967295ull},
      {"-1", 4294967295ull},
      {"x", 0},
  };
  for (const Case& c : cases) {
    Low32Request r;
    // Sets a bit above the low 32, so the test fails if decoding replaces just the low half and
    // leaves the old high half standing.
    r.time = 1ull << 40;
    std::string body = std::string("time=") + c.value + "&when=" + c.value;
    std::string text = "POST http://h:1/x HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) +
                       "\r\n\r\n" + body;
    ASSERT_LT(0, r.Decode(text.data(), static_cast<uint32_t>(text.size()))) << c.value;
    EXPECT_EQ(c.time, r.time) << c.value;
    // The signed field is widened with zeros, not with the sign: "-1" arrives as 4294967295, so a
    // negative value does not survive the trip.
    EXPECT_EQ(static_cast<int64_t>(c.time), r.when) << c.value;
  }
}

}  // namespace
