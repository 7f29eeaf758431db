// Picture uploads, oil-field information and domains: their wire texts and
// what their decoders take.
#include "messages/management/DomainMessages.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ManagementTestSupport.h"

using namespace mgmt_test;

namespace {

// Two tables of cases drive the shared helpers: one sets a message up and compares its start line,
// content type and body with literal wire text, the other feeds wire text to a message and checks
// the return value and the fields. The number and flag in a case select the message, with true for
// a request and false for its answer. An optional callback fills the message first, so a decode
// case can tell a field that was reset from one left alone. The last test joins both directions by
// decoding the bytes that an encoded answer produced.
TEST(DomainMessages, Golden) {
  // The two tags take 9 + 10 = 19 characters, so 4981 letters bring the document to exactly 5000.
  const std::string domains = "<domains>" + Repeat('d', 5000 - 19) + "</domains>";
  const GoldenCase cases[] = {
      {"new picture upload: every key", 2065, true, nullptr,
       "POST http://h:8080/UploadPicture HTTP/1.1", "application/octet-stream",
       "deviceId=&deviceName=&unit_seq=0&chn_seq=0&chnName=&operateTime=0&opratorId=&"
       "opratorName=&operateReason=&alarmCode=&remark=&picUrl="},
      {"picture upload: signed numbers", 2065, true,
       With<KGMUploadPictureRequest>([](auto& m) {
         std::strcpy(m.deviceId, "dv");
         // The largest 32-bit value goes out as -1, because the encoder writes this field as a
         // signed number.
         m.unit_seq = 4294967295u;
         m.chn_seq = 2;
         m.operateTime = -1;
         std::strcpy(m.picUrl, "http://p/1.jpg");
       }),
       "POST http://h:8080/UploadPicture HTTP/1.1", "application/octet-stream",
       "deviceId=dv&deviceName=&unit_seq=-1&chn_seq=2&chnName=&operateTime=-1&opratorId=&"
       "opratorName=&operateReason=&alarmCode=&remark=&picUrl=http://p/1.jpg"},
      {"upload answer", 2065, false,
       With<KGMUploadPictureResponse>([](auto& m) { std::strcpy(m.dbId, "17"); }),
       "HTTP/1.1 200 OK", "application/octet-stream", "dbId=17"},
      {"domain status", 2067, true,
       With<KGMCU_NotifyDomainStatusRequest>([](auto& m) {
         m._domainID = 3;
         m._status = 1;
       }),
       "POST http://h:8080/CU_NotifyDomainStatus HTTP/1.1", "application/octet-stream",
       "_domainID=3&_status=1"},
      {"oil field", 2059, true,
       With<KGMOilFieldInfoRequest>([](auto& m) {
         std::strcpy(m._oilCode, "w7");
         std::strcpy(m._ip, "addr1");
       }),
       "POST http://h:8080/OilFieldInfoRequest HTTP/1.1", "application/octet-stream",
       "_oilCode=w7&_ip=addr1"},
      {"all-domain request: no content type unless set", 2066, true, nullptr,
       "POST http://h:8080/CUGetAllDomainInfo HTTP/1.1", "-", ""},
      {"empty all-domain answer", 2066, false, nullptr, "HTTP/1.1 200 OK", "text/xml", ""},
      {"all-domain answer of 5000 bytes", 2066, false,
       With<KGMCUGetAllDomainInfoResponse>([domains](auto& m) {
         // The callback holds its own copy of the text, and the same string is the expected body,
         // so the 5000 characters must come out unchanged and uncut.
         std::strcpy(m.domainInfo, domains.c_str());
       }),
       "HTTP/1.1 200 OK", "text/xml", domains},
      {"oil field answer", 2059, false, nullptr, "HTTP/1.1 200 OK", "-", ""},
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(DomainMessages, Decode) {
  // The text is built in three steps because a single literal would end at its embedded NUL. The
  // result is 10 + 1 + 4 = 15 characters long, with the NUL in the middle.
  std::string withNul = "<d>abc</d>";
  withNul += '\0';
  withNul += "tail";
  // The cases that expect -1 pass the text helper a third argument larger than the body, such as
  // 30 for the 10 characters of "deviceId=d".
  const DecodeCase cases[] = {
      {"upload: 64-bit time whole, cut widths, -1 unit", 2065, true,
       RequestText("UploadPicture", "operateTime=9223372036854775807&unit_seq=-1&deviceId=" +
                                        Repeat('i', 40) + "&opratorName=" + Repeat('o', 70) +
                                        "&picUrl=" + Repeat('p', 600)),
       With<KGMUploadPictureRequest>([](auto& m) { std::strcpy(m.remark, "old"); }), kConsumed,
       With<KGMUploadPictureRequest>([](auto& m) {
         // This is the largest signed 64-bit value, so a decoder that went through a narrower type
         // would fail here.
         EXPECT_EQ(9223372036854775807LL, m.operateTime);
         // The -1 on the wire fills all 32 bits. The cast makes the comparison unsigned and so
         // independent of the signedness of the field.
         EXPECT_EQ(4294967295u, static_cast<uint32_t>(m.unit_seq));
         // Overlong texts are cut, not refused: 40 characters sent leave 31 here, 70 leave 63 in
         // the next field and 600 leave 511 in the last.
         EXPECT_EQ(Repeat('i', 31), m.deviceId);
         EXPECT_EQ(Repeat('o', 63), m.opratorName);
         EXPECT_EQ(Repeat('p', 511), m.picUrl);
         EXPECT_STREQ("", m.remark);  // absent: empty
       })},
      {"upload: -1 time", 2065, true, RequestText("UploadPicture", "operateTime=-1"), nullptr,
       kConsumed, With<KGMUploadPictureRequest>([](auto& m) { EXPECT_EQ(-1, m.operateTime); })},
      {"upload short: -1", 2065, true, RequestText("UploadPicture", "deviceId=d", 30), nullptr,
       -1, nullptr},
      {"upload answer", 2065, false, ResponseText("UploadPicture", "dbId=" + Repeat('9', 70)),
       nullptr, kConsumed,
       With<KGMUploadPictureResponse>([](auto& m) { EXPECT_EQ(Repeat('9', 63), m.dbId); })},
      {"oil field", 2059, true, RequestText("OilFieldInfoRequest", "_ip=a1&_oilCode=w7"), nullptr,
       kConsumed, With<KGMOilFieldInfoRequest>([](auto& m) {
         // The body names _ip before _oilCode, the reverse of the encoder's order, so pairs are
         // matched by key and not by position.
         EXPECT_STREQ("w7", m._oilCode);
         EXPECT_STREQ("a1", m._ip);
       })},
      {"domain status: absent status 0", 2067, true,
       RequestText("CU_NotifyDomainStatus", "_domainID=3"),
       With<KGMCU_NotifyDomainStatusRequest>([](auto& m) { m._status = 6; }), kConsumed,
       With<KGMCU_NotifyDomainStatusRequest>([](auto& m) {
         EXPECT_EQ(3, m._domainID);
         // The status held 6 before the decode, so 0 shows that a missing number is overwritten
         // and not kept.
         EXPECT_EQ(0, m._status);
       })},
      {"all-domain answer of 8191 bytes whole", 2066, false,
       ResponseText("CUGetAllDomainInfo", Repeat('x', 8191)), nullptr, kConsumed,
       With<KGMCUGetAllDomainInfoResponse>([](auto& m) {
         // 8191 characters arrive without a cut, the same figure that bounds the body of an encode
         // plan answer.
         EXPECT_EQ(Repeat('x', 8191), m.domainInfo);
       })},
      {"all-domain answer ends at its first NUL", 2066, false,
       ResponseText("CUGetAllDomainInfo", withNul), nullptr, kConsumed,
       With<KGMCUGetAllDomainInfoResponse>([](auto& m) { EXPECT_STREQ("<d>abc</d>", m.domainInfo); })},
      {"all-domain answer short: -1", 2066, false, ResponseText("CUGetAllDomainInfo", "<d", 30),
       With<KGMCUGetAllDomainInfoResponse>([](auto& m) { std::strcpy(m.domainInfo, "keep"); }),
       -1, With<KGMCUGetAllDomainInfoResponse>([](auto& m) { EXPECT_STREQ("keep", m.domainInfo); })},
      {"all-domain request short: -1", 2066, true, RequestText("CUGetAllDomainInfo", "", 4),
       nullptr, -1, nullptr},
      {"domain status answer short: -1", 2067, false,
       ResponseText("CU_NotifyDomainStatus", "a", 4), nullptr, -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// An all-domain answer round-trips whole through the factory's objects.
TEST(DomainMessages, AllDomainAnswerRoundTrip) {
  const std::string domains = "<domains><d id=\"1\"/></domains>";
  // The callback may capture by reference here, since the text lives until the end of the test.
  Owned out(Prepared(2066, false, With<KGMCUGetAllDomainInfoResponse>([&](auto& m) {
                       std::strcpy(m.domainInfo, domains.c_str());
                     })));
  // Encoding has to succeed first, because the next line reads the buffer and the length that it
  // fills in.
  ASSERT_EQ(0, out->Encode());
  // The length comes from the message, so the copy does not depend on a terminator in the buffer.
  std::string text(out->Http().head, static_cast<size_t>(out->Http().encodedLength));
  Owned back(Create(2066, false));
  // A positive result is the success case; the decode table above shows -1 for input that is too
  // short.
  ASSERT_GT(back->Decode(text.data(), static_cast<uint32_t>(text.size())), 0);
  // The cast relies on the factory making this class for 2066 with the answer flag.
  EXPECT_EQ(domains, dynamic_cast<KGMCUGetAllDomainInfoResponse*>(back.p)->domainInfo);
}

}  // namespace
