// Alarms, states and notices between server units.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/server/NoticeMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest::round_trip;

const char kForm[] = "application/octet-stream";
const char kXml[] = "text/xml";
const std::string kUselessBody = XmlLines("  <useless></useless>\n");

// The 272 bytes of a DDNS notice whose first record is ("ddns.example",
// 0x01020304) and whose last is ("x", 7).
std::string DdnsBody() {
  // The body is four records of 68 bytes, each with 64 bytes of text and a 4-byte value: 4 * 68 =
  // 272. The zero fill ends the texts and leaves the two middle records empty.
  std::string body(272, '\0');
  std::memcpy(&body[0], "ddns.example", 12);
  // The value is stored with its lowest byte first, so 04 03 02 01 stands for 0x01020304.
  body[64] = '\x04';
  body[65] = '\x03';
  body[66] = '\x02';
  body[67] = '\x01';
  // The last record starts at 3 * 68 = 204, and its value follows at 204 + 64 = 268.
  body[204] = 'x';
  body[268] = '\x07';
  return body;
}

// In this kit the flag after the number is true for a request and false for an answer, the
// opposite of the rows in the other test files, so rows cannot be copied across unchanged. A
// nullptr callback encodes a new message; for number 158 this pins the order of the pairs and that
// empty ones are written as well.
TEST(NoticeMessages, GoldenTexts) {
  const GoldenRow rows[] = {
      // "type" and "status" travel before "channelno".
      {68, true, "internalAlarm",
       As<KGMAlarmRequest>([](KGMAlarmRequest& r) {
         r.channelno = 3;
         std::strcpy(r.id, "dev");
         r.type = 1;
         r.status = 2;
         r.alarmLevel = 4;
         r.alarmTime = 5;
         r.devtype = 6;
         std::strcpy(r.message, "hi");
       }),
       "type=1&status=2&channelno=3&alarmLevel=4&alarmTime=5&devtype=6&id=dev&message=hi", kForm},
      {69, true, "internalDeviceStatus",
       As<KGMDeviceStatusRequest>([](KGMDeviceStatusRequest& r) {
         // The id is set first but travels after status and devtype, so the text follows the
         // encoder's order and not this one.
         std::strcpy(r.id, "d");
         r.status = 1;
         r.devtype = 2;
         std::strcpy(r.sn, "SN1");
       }),
       "status=1&devtype=2&id=d&sn=SN1", kForm},
      {93, true, "dnsNotify",
       As<KGMDdnsConfigNotifyRequest>([](KGMDdnsConfigNotifyRequest& r) {
         std::strcpy(r.entries[0].text, "ddns.example");
         // Four different bytes are used so that a wrong byte order changes the result.
         r.entries[0].value = 0x01020304;
         // Records 1 and 2 are skipped to show that each record has a fixed place: an empty one is
         // sent as zeros, and later ones do not move up.
         std::strcpy(r.entries[3].text, "x");
         r.entries[3].value = 7;
       }),
       DdnsBody(), kForm},
      {112, true, "funDevRecordStatus",
       As<KGMDeviceRecordStatusRequest>([](KGMDeviceRecordStatusRequest& r) {
         std::strcpy(r.devid, "D1");
       }),
       "devid=D1", kForm},
      {150, true, "funDecoderPrint",
       As<KGMDecoderPrintRequest>([](KGMDecoderPrintRequest& r) {
         std::strcpy(r.id, "x");
         r.time = 5;
       }),
       "time=5&id=x", kForm},
      {158, true, "getRecordStatus", nullptr,
       "id=&channelno=0&type=0&begintime=0&endtime=0&devip=&devport=0&devtype=0&username=&"
       "userpsw=&streamtype=0&prot=0&keyframe=0&url=&token=0&useless=",
       kForm},
      {68, false, "internalAlarm", nullptr, kUselessBody, kXml},
      {69, false, "internalDeviceStatus", nullptr, kUselessBody, kXml},
      {93, false, "dnsNotify", nullptr, kUselessBody, kXml},
      {150, false, "funDecoderPrint", nullptr, kUselessBody, kXml},
      {322, false, "funGetDevStat", nullptr, kUselessBody, kXml},
      {158, false, "getRecordStatus",
       As<KGMGetRecordStatusResponse>([](KGMGetRecordStatusResponse& r) {
         std::strcpy(r.day, "1010");
       }),
       XmlLines("  <day>1010</day>\n"), kXml},
      // Sent as the sender leaves it: nothing of its own.
      {112, false, "funDevRecordStatus", nullptr, "", ""},
  };
  for (const GoldenRow& row : rows) CheckGolden(row);
}

// A new device-state request has neither URL nor body of its own.
TEST(NoticeMessages, DeviceStateRequestIsSentAsLeft) {
  // Number 322 builds no URL, body or content type of its own, so its text is only the start line
  // with an empty URL, a zero length and the trailing asynch line.
  Owned<KGMGetDevStateRequest> m(NewFromRow(322, true));
  ASSERT_TRUE(m);
  EXPECT_EQ("POST  HTTP/1.1\r\nContent-Length: 0\r\n" + AsynchLine("funGetDevStat"),
            EncodeToText(*m));
  // The text must be accepted on the way back even though the URL is empty.
  Owned<KGMGetDevStateRequest> back(ParseText(EncodeToText(*m)));
  EXPECT_TRUE(back);
  // firstData is filled with the byte 0x01, which does not occur in the normal text, so finding it
  // would prove that this member had leaked into the encoding.
  m->firstData.assign(10, 1);
  m->firstLength = 10;
  EXPECT_EQ(std::string::npos, EncodeToText(*m).find('\x01'));
}

// Each row gives a body, the expected result, with 0 for success, and a check of the fields. The
// number at the end of some rows is a length that differs from the body's own or restates it; a
// larger one makes the message short. That gives -1 for the DDNS notice but -2 for the types that
// check only their length.
TEST(NoticeMessages, DecodeTable) {
  const DecodeRow rows[] = {
      {68, true, "internalAlarm", "status=300&message=m=1&id=dev", 0,
       As<KGMAlarmRequest>([](KGMAlarmRequest& r) {
         // status keeps 8 bits, so 300 becomes 44.
         EXPECT_EQ(44, r.status);
         // Only the first '=' splits a pair; later ones belong to the value.
         EXPECT_STREQ("m=1", r.message);
         EXPECT_STREQ("dev", r.id);
       })},
      {69, true, "internalDeviceStatus", "status=257&sn=0123456789012345678901234567890123456789012345678901", 0,
       As<KGMDeviceStatusRequest>([](KGMDeviceStatusRequest& r) {
         // 257 wraps to 1 in 8 bits, and the longer serial text is cut to 47 characters.
         EXPECT_EQ(1, r.status);
         EXPECT_EQ(47u, std::strlen(r.sn));
       })},
      {112, true, "funDevRecordStatus", "devid=D2", 0,
       As<KGMDeviceRecordStatusRequest>([](KGMDeviceRecordStatusRequest& r) { EXPECT_STREQ("D2", r.devid); })},
      {150, true, "funDecoderPrint", "id=p&time=9", 0,
       As<KGMDecoderPrintRequest>([](KGMDecoderPrintRequest& r) {
         EXPECT_STREQ("p", r.id);
         EXPECT_EQ(9u, r.time);
       })},
      // The short text is written but not read back; ports keep 16 bits.
      {158, true, "getRecordStatus", "useless=abc&devport=65536&userpsw=pw&token=3", 0,
       As<KGMGetRecordStatusRequest>([](KGMGetRecordStatusRequest& r) {
         EXPECT_STREQ("", r.useless);
         EXPECT_EQ(0, r.devport);
         EXPECT_STREQ("pw", r.userpsw);
         EXPECT_EQ(3u, r.token);
       })},
      // A DDNS body of 100 bytes: the records past them stay zero.
      {93, true, "dnsNotify", DdnsBody().substr(0, 100), 0,
       As<KGMDdnsConfigNotifyRequest>([](KGMDdnsConfigNotifyRequest& r) {
         // The first 100 bytes cover record 0, bytes 0 to 67, and part of record 1. Record 3
         // starts at 204 and never arrived, so its "x" and 7 must not appear.
         EXPECT_EQ("ddns.example", DdnsEntryText(r.entries[0]));
         EXPECT_EQ(0x01020304u, r.entries[0].value);
         EXPECT_EQ("", DdnsEntryText(r.entries[3]));
         EXPECT_EQ(0u, r.entries[3].value);
       })},
      {93, true, "dnsNotify", DdnsBody(), 0,
       As<KGMDdnsConfigNotifyRequest>([](KGMDdnsConfigNotifyRequest& r) {
         EXPECT_EQ("x", DdnsEntryText(r.entries[3]));
         EXPECT_EQ(7u, r.entries[3].value);
       })},
      // A text without a NUL in its 64 bytes is kept and read bounded.
      {93, true, "dnsNotify", std::string(64, 'n') + std::string("\x01\0\0\0", 4), 0,
       As<KGMDdnsConfigNotifyRequest>([](KGMDdnsConfigNotifyRequest& r) {
         // The value's byte 0x01 directly follows the 64 characters, so a read that ran on to the
         // next NUL would return a 65th character.
         EXPECT_EQ(std::string(64, 'n'), DdnsEntryText(r.entries[0]));
         EXPECT_EQ(1u, r.entries[0].value);
       })},
      {93, true, "dnsNotify", "short", -1, nullptr, 272},
      // The device-state request and the record-status answer only check
      // their length: short below 8192 is "not complete yet".
      {322, true, "funGetDevStat", "abc", -2, nullptr, 10},
      {112, false, "funDevRecordStatus", "abc", -2, nullptr, 10},
      {112, false, "funDevRecordStatus", "abc", 0, nullptr, 3},
      {158, false, "getRecordStatus", "<body><day>" + std::string(200, 'y') + "</day></body>", 0,
       As<KGMGetRecordStatusResponse>([](KGMGetRecordStatusResponse& r) { EXPECT_EQ(127u, std::strlen(r.day)); })},
      {158, false, "getRecordStatus", "<body></body>", 0,
       As<KGMGetRecordStatusResponse>([](KGMGetRecordStatusResponse& r) { EXPECT_STREQ("", r.day); })},
      {68, false, "internalAlarm", "<body></body>", -1, nullptr},
      {69, false, "internalDeviceStatus", "<body><useless>1</useless></body>", 0, nullptr},
      {93, false, "dnsNotify", "<body><useless/></body>", 0, nullptr},
      {150, false, "funDecoderPrint", "<x/>", -1, nullptr},
      {322, false, "funGetDevStat", "<body><useless>e</useless></body>", 0,
       As<KGMGetDevStateResponse>([](KGMGetDevStateResponse& r) { EXPECT_STREQ("e", r.useless); })},
  };
  // The last rows show which answers need their element. Without useless the alarm answer fails
  // with -1, though an empty useless element is enough for the DDNS answer. The record-status
  // answer succeeds without day and leaves it empty, and cuts a 200-character day to 127.
  for (const DecodeRow& row : rows) CheckDecode(row);
}

// A shorter DDNS body decoded into an object that held a longer one: only
// the bytes that arrived are taken, the rest of the records become zero,
// whatever the body buffer still held.
TEST(NoticeMessages, DdnsDecodeTakesOnlyTheBytesThatArrived) {
  // One object takes both decodes; a new one for the second would have no old data to expose.
  Owned<KGMDdnsConfigNotifyRequest> m(NewFromRow(93, true));
  std::string full = Received(true, "dnsNotify", DdnsBody());
  // A full decode returns the number of bytes used, here the whole text.
  ASSERT_EQ(static_cast<int>(full.size()), m->Decode(full.data(), static_cast<uint32_t>(full.size())));
  // This confirms that the old value is really there, since the zero checked at the end would
  // otherwise prove nothing.
  ASSERT_EQ(7u, m->entries[3].value);
  std::string part = Received(true, "dnsNotify", std::string("abc", 3));
  ASSERT_EQ(static_cast<int>(part.size()), m->Decode(part.data(), static_cast<uint32_t>(part.size())));
  // If the rest of the old text had survived behind the three new bytes, this would read
  // "abcs.example".
  EXPECT_EQ("abc", DdnsEntryText(m->entries[0]));
  EXPECT_EQ(0u, m->entries[0].value);
  EXPECT_EQ("", DdnsEntryText(m->entries[3]));
  EXPECT_EQ(0u, m->entries[3].value);
}

}  // namespace
