// Option documents, alarm-record extensions and MCali information: their
// wire texts and what their decoders take.
#include "messages/management/OptionMessages.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::wire_parts;

namespace {

const char kDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
const char kUselessBody[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <useless></useless>\n</body>\n";

void FillOptions(KeyValueXml& options) {
  options.rootName = "opt";
  options.entries["b"] = "x";
  options.entries["a"] = "1";
}

uint8_t* Attached() {
  uint8_t* data = new uint8_t[4];
  std::memcpy(data, "raw", 4);
  return data;
}

TEST(OptionMessages, Golden) {
  const std::string document = "<?xml version=\"1.0\"?>\n<opt>\n\t<a>1</a>\n\t<b>x</b>\n</opt>\n";
  const GoldenCase cases[] = {
      {"empty option document", 2023, true, nullptr, "POST http://h:8080/cuOption HTTP/1.1",
       "text/xml", ""},
      {"option document", 2023, true,
       With<KGMOptionRequest>([](auto& m) { FillOptions(m.options); }),
       "POST http://h:8080/cuOption HTTP/1.1", "text/xml", document},
      {"attached body bypasses the document", 2023, true,
       With<KGMOptionRequest>([](auto& m) {
         FillOptions(m.options);
         m.attachedBody = Attached();
         std::strcpy(m.body, "raw");
       }),
       "POST http://h:8080/cuOption HTTP/1.1", "-", "raw"},
      {"option answer", 2023, false,
       With<KGMOptionResponse>([](auto& m) { FillOptions(m.options); }), "HTTP/1.1 200 OK",
       "text/xml", document},
      {"option answer with a length keeps its body", 2023, false,
       With<KGMOptionResponse>([](auto& m) {
         FillOptions(m.options);
         std::strcpy(m.body, "<o/>");
         m.contentLength = 4;
       }),
       "HTTP/1.1 200 OK", "text/xml", "<o/>"},
      {"alarm record extension", 2029, true,
       With<KGMAlarmRecordExtendRequest>([](auto& m) {
         m.planid = 12;
         m.extendtime = 600;
         std::strcpy(m.cameraId, "c7");
         std::strcpy(m.alarmCode, "a1");
       }),
       "POST http://h:8080/AlarmRecordExtend HTTP/1.1", "application/octet-stream",
       "planid=12&extendtime=600&cameraId=c7&alarmCode=a1"},
      {"alarm record extension answer, 64-bit plan", 2029, false,
       With<KGMAlarmRecordExtendResponse>([](auto& m) {
         m.planid = 1099511627776ull;
         m.extendtime = 600;
         std::strcpy(m.cameraId, "c7");
       }),
       "HTTP/1.1 200 OK", "text/xml",
       std::string(kDecl) +
           "<body>\n\t<planid>1099511627776</planid>\n\t<extendtime>600</extendtime>\n"
           "\t<cameraId>c7</cameraId>\n\t<alarmCode></alarmCode>\n</body>\n"},
      {"save request as the sender left it", 2042, true,
       With<KGMSaveMCaliInfoRequest>([](auto& m) {
         std::strcpy(m.url, "http://h/s");
         std::strcpy(m.body, "<m/>");
       }),
       "POST http://h/s HTTP/1.1", "-", "<m/>"},
      {"save answer", 2042, false, nullptr, "HTTP/1.1 200 OK", "text/xml", kUselessBody},
      {"load: a 255-character name whole", 2043, true,
       With<KGMLoadMCaliInfoRequest>([](auto& m) { std::memset(m.filename, 'f', 255); }),
       "POST http://h:8080/LoadMCaliInfo HTTP/1.1", "application/octet-stream",
       "filename=" + Repeat('f', 255)},
      {"notify", 2044, true,
       With<KGMMCaliInfoNotifyRequest>([](auto& m) { std::strcpy(m._filename, "m.cal"); }),
       "POST http://h:8080/MCaliInfoNotify HTTP/1.1", "application/octet-stream",
       "_filename=m.cal"},
      {"notify answer", 2044, false, nullptr, "HTTP/1.1 200 OK", "-", ""},
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(OptionMessages, Decode) {
  const DecodeCase cases[] = {
      {"option document read into the map", 2023, true,
       RequestText("cuOption", "<opt><a>1</a><b/></opt>"), nullptr, kConsumed,
       With<KGMOptionRequest>([](auto& m) {
         EXPECT_EQ("opt", m.options.rootName);
         EXPECT_STREQ("1", m.options.Get("a"));
         EXPECT_EQ(2u, m.options.entries.size());
       })},
      {"attached body: the document stays unparsed", 2023, true,
       RequestText("cuOption", "<opt><a>1</a></opt>"),
       With<KGMOptionRequest>([](auto& m) { m.attachedBody = Attached(); }), kConsumed,
       With<KGMOptionRequest>([](auto& m) {
         EXPECT_TRUE(m.options.rootName.empty());
         EXPECT_TRUE(m.options.entries.empty());
       })},
      {"option body not XML is no error", 2023, true, RequestText("cuOption", "a=1"), nullptr,
       kConsumed, nullptr},
      {"option request short: -1", 2023, true, RequestText("cuOption", "<o/>", 20), nullptr, -1,
       nullptr},
      {"option answer short: -2", 2023, false, ResponseText("cuOption", "<o/>", 20), nullptr, -2,
       nullptr},
      {"extension: 64-bit plan, cut camera, absent code", 2029, true,
       RequestText("AlarmRecordExtend",
                   "planid=1099511627776&extendtime=-1&cameraId=" + Repeat('c', 70)),
       With<KGMAlarmRecordExtendRequest>([](auto& m) { std::strcpy(m.alarmCode, "old"); }),
       kConsumed, With<KGMAlarmRecordExtendRequest>([](auto& m) {
         EXPECT_EQ(1099511627776ull, m.planid);
         EXPECT_EQ(~0ull, m.extendtime);
         EXPECT_EQ(Repeat('c', 63), m.cameraId);
         EXPECT_STREQ("", m.alarmCode);
       })},
      {"extension answer under another root", 2029, false,
       ResponseText("AlarmRecordExtend",
                    "<r><planid>1099511627776</planid><cameraId>" + Repeat('c', 70) +
                        "</cameraId></r>"),
       nullptr, kConsumed, With<KGMAlarmRecordExtendResponse>([](auto& m) {
         EXPECT_EQ(1099511627776ull, m.planid);
         EXPECT_EQ(0u, m.extendtime);
         EXPECT_EQ(Repeat('c', 63), m.cameraId);
       })},
      {"extension answer not XML: zeros", 2029, false,
       ResponseText("AlarmRecordExtend", "planid=3"),
       With<KGMAlarmRecordExtendResponse>([](auto& m) { m.planid = 5; }), kConsumed,
       With<KGMAlarmRecordExtendResponse>([](auto& m) { EXPECT_EQ(0u, m.planid); })},
      {"extension answer short: -1", 2029, false,
       ResponseText("AlarmRecordExtend", "<body/>", 30), nullptr, -1, nullptr},
      {"load: empty value", 2043, true, RequestText("LoadMCaliInfo", "filename="),
       With<KGMLoadMCaliInfoRequest>([](auto& m) { std::strcpy(m.filename, "x"); }), kConsumed,
       With<KGMLoadMCaliInfoRequest>([](auto& m) { EXPECT_STREQ("", m.filename); })},
      {"load: \"_filename\" is not its key", 2043, true,
       RequestText("LoadMCaliInfo", "_filename=y"),
       With<KGMLoadMCaliInfoRequest>([](auto& m) { std::strcpy(m.filename, "x"); }), kConsumed,
       With<KGMLoadMCaliInfoRequest>([](auto& m) { EXPECT_STREQ("x", m.filename); })},
      {"load: cut to 255", 2043, true, RequestText("LoadMCaliInfo", "filename=" + Repeat('f', 300)),
       nullptr, kConsumed,
       With<KGMLoadMCaliInfoRequest>([](auto& m) { EXPECT_EQ(Repeat('f', 255), m.filename); })},
      {"notify: \"filename\" is not its key", 2044, true,
       RequestText("MCaliInfoNotify", "filename=y"),
       With<KGMMCaliInfoNotifyRequest>([](auto& m) { std::strcpy(m._filename, "old"); }),
       kConsumed, With<KGMMCaliInfoNotifyRequest>([](auto& m) { EXPECT_STREQ("", m._filename); })},
      {"save request short: -2", 2042, true, RequestText("SaveMCaliInfo", "x", 9), nullptr, -2,
       nullptr},
      {"save answer needs useless", 2042, false, ResponseText("SaveMCaliInfo", "<body/>"),
       nullptr, -1, nullptr},
      {"load answer short: -2", 2043, false, ResponseText("LoadMCaliInfo", "x", 9), nullptr, -2,
       nullptr},
      {"notify answer short: -1", 2044, false, ResponseText("MCaliInfoNotify", "x", 9), nullptr,
       -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// A document that passes 8191 characters is refused, not sent cut.
// Plan and extension travel as signed 64-bit decimals and are read back
// signed: the same 64 bits return, and a text past the range saturates.
TEST(OptionMessages, ExtensionNumbersAreSigned64Bit) {
  using msgtest::EncodeAndSplit;
  using msgtest::Encoded;
  using msgtest::NewFromRow;
  using msgtest::Owned;
  Owned<KGMAlarmRecordExtendRequest> m(NewFromRow(2029, true));
  ASSERT_TRUE(m);
  m->planid = ~0ull;
  m->extendtime = 1ull << 63;
  Encoded e = EncodeAndSplit(*m);
  ASSERT_EQ(0, e.result);
  EXPECT_EQ("planid=-1&extendtime=-9223372036854775808&cameraId=&alarmCode=", e.body);

  const struct {
    const char* text;
    uint64_t expected;
  } cases[] = {
      {"-1", ~0ull},
      {"-9223372036854775808", 1ull << 63},
      {"18446744073709551615", (1ull << 63) - 1},
      {"9223372036854775808", (1ull << 63) - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = RequestText(
        "AlarmRecordExtend", std::string("planid=") + c.text + "&extendtime=" + c.text);
    Owned<KGMAlarmRecordExtendRequest> back(NewFromRow(2029, true));
    ASSERT_LT(0, back->Decode(text.c_str(), static_cast<uint32_t>(text.size())));
    EXPECT_EQ(c.expected, back->planid);
    EXPECT_EQ(c.expected, back->extendtime);
  }
}

TEST(OptionMessages, OversizedDocumentIsRefused) {
  Owned m(Prepared(2023, true, With<KGMOptionRequest>([](auto& r) {
                     r.options.rootName = "opt";
                     r.options.entries["big"] = Repeat('v', 8200);
                   })));
  EXPECT_EQ(-1, m->Encode());
}

}  // namespace
