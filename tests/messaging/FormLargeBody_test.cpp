// Form decodes that read a short body of 8192 bytes or more from the bytes
// kept (KeepLargeBody), against the default that refuses any short body and
// the lenient mode that waits below 8192.
#include <gtest/gtest.h>

#include <string>

#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"

namespace {

class LargeBodyForm : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, *spec); }
  int Decode(const char* t, uint32_t n) override { return FormDecode(*this, *spec, t, n); }
  const FormSpec* spec = nullptr;
  int32_t count = 0;
  static const CodecField kFields[];
};
const CodecField LargeBodyForm::kFields[] = {
    Field<&LargeBodyForm::count>("count"),
};

std::string Received(const std::string& body, long contentLength) {
  return "POST /x HTTP/1.1\r\nContent-Length: " + std::to_string(contentLength) + "\r\n\r\n" +
         body;
}

TEST(FormLargeBodyTest, ShortBodiesByMode) {
  const FormSpec refuse = MakeUrlHelperFormSpec(LargeBodyForm::kFields);
  const FormSpec keep = KeepLargeBody(MakeUrlHelperFormSpec(LargeBodyForm::kFields));
  const FormSpec wait = MakeUrlHelperFormSpec(LargeBodyForm::kFields, /*lenient*/ true);
  const std::string whole = Received("count=3", 7);
  const std::string shortSmall = Received("count=3", 8191);
  const std::string shortLarge = Received("count=3", 8192);
  struct Case {
    const char* name;
    const FormSpec* spec;
    const std::string* text;
    int expect;  // 0: the whole text
  } cases[] = {
      {"refuse, whole", &refuse, &whole, 0},
      {"refuse, short below 8192", &refuse, &shortSmall, -1},
      {"refuse, short at 8192", &refuse, &shortLarge, -1},
      {"keep, whole", &keep, &whole, 0},
      {"keep, short below 8192", &keep, &shortSmall, -1},
      {"keep, short at 8192: read", &keep, &shortLarge, 0},
      {"wait, short below 8192", &wait, &shortSmall, -2},
      {"wait, short at 8192: read", &wait, &shortLarge, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LargeBodyForm* m = new LargeBodyForm;
    m->spec = c.spec;
    const int r = m->Decode(c.text->data(), static_cast<uint32_t>(c.text->size()));
    EXPECT_EQ(c.expect == 0 ? static_cast<int>(c.text->size()) : c.expect, r);
    EXPECT_EQ(r > 0 ? 3 : 0, m->count);
    m->Release();
  }
}

}  // namespace
