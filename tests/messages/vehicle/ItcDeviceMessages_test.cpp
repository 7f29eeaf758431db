// ITC checkpoint devices: "funAddItcDevice" and "fundelItcDevice".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/vehicle/ItcDeviceMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;

// The body of a new request: every list written whole, empty texts and
// zero numbers included.
std::string NewDeviceBody() {
  std::string body = "port=0&devtype=0&id=&name=&username=&userpsw=&ip=&";
  for (const char* key : {"chnlname", "channelno", "bPause", "direct", "laneNo", "flag1", "flag2",
                          "bigmax", "bigmin", "smallmax", "smallmin"}) {
    const bool number = std::strcmp(key, "bPause") == 0;
    for (int i = 0; i < 64; ++i) body += std::string(key) + (number ? "=0&" : "=&");
  }
  return body + "model=0&provider=0&channelnum=0&minSpeed=0&maxSpeed=0&bigminSpeed=0&bigmaxSpeed=0&useless=";
}

TEST(ItcDeviceMessages, Golden) {
  ASSERT_EQ(6284u, NewDeviceBody().size());
  const GoldenCase cases[] = {
      {"new device", 204, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMMessageRequest&>(m);
         std::strcpy(r.host, "pts");
         r.port = 80;
       },
       "POST http://pts:80/funAddItcDevice HTTP/1.1",
       Headers(6284, "application/octet-stream", "funAddItcDevice"), NewDeviceBody()},
      {"delete by the largest id", 205, true,
       [](KGMMessage& m) { static_cast<KGMDeleteItcDeviceRequest&>(m).id = 4294967295u; },
       "POST http://:0/fundelItcDevice HTTP/1.1",
       Headers(13, "application/octet-stream", "fundelItcDevice"), "id=4294967295"},
      {"add answer", 204, false,
       [](KGMMessage& m) { static_cast<KGMAddITCDeviceResponse&>(m).session = 12; },
       "HTTP/1.1 200 OK", Headers(79, "text/xml", "funAddItcDevice"), XmlBody({{"session", "12"}})},
      {"delete answer", 205, false, nullptr, "HTTP/1.1 200 OK",
       Headers(77, "text/xml", "fundelItcDevice"), XmlBody({{"useless", ""}})},
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

// Values of more than 1907 characters in all take the body past 8191:
// the trailing pairs are cut.
TEST(ItcDeviceMessages, LongValuesLoseTheTrailingPairs) {
  Owned<KGMAddITCDeviceRequset> m(NewRequestOf<KGMAddITCDeviceRequset>(204));
  for (auto& name : m->chnlname) std::memset(name, 'n', 30);
  Encoded e = EncodeAndSplit(*m);
  EXPECT_EQ(8191u, e.body.size());
  EXPECT_NE(std::string::npos, e.body.find("&model=0&"));
  EXPECT_EQ(std::string::npos, e.body.find("useless="));
}

TEST(ItcDeviceMessages, Decode) {
  std::string seventy;
  for (int i = 0; i < 70; ++i) seventy += "chnlname=c" + std::to_string(i) + "&";
  auto Device = [](KGMMessage& m) -> KGMAddITCDeviceRequset& { return static_cast<KGMAddITCDeviceRequset&>(m); };
  const DecodeCase cases[] = {
      {"each list has its own counter", 204, true,
       RequestText("funAddItcDevice", "chnlname=A&bigmax=9&chnlname=B&bPause=4&bPause=5"), kDecoded,
       [&](KGMMessage& m) {
         auto& r = Device(m);
         EXPECT_STREQ("A", r.chnlname[0]);
         EXPECT_STREQ("B", r.chnlname[1]);
         EXPECT_STREQ("9", r.bigmax[0]);
         EXPECT_STREQ("", r.bigmax[1]);
         EXPECT_EQ(4u, r.bPause[0]);
         EXPECT_EQ(5u, r.bPause[1]);
       }},
      {"70 entries fill 64 and drop the rest", 204, true, RequestText("funAddItcDevice", seventy + "port=5"),
       kDecoded,
       [&](KGMMessage& m) {
         auto& r = Device(m);
         EXPECT_STREQ("c0", r.chnlname[0]);
         EXPECT_STREQ("c63", r.chnlname[63]);
         EXPECT_STREQ("", r.channelno[0]);
         EXPECT_EQ(5u, r.port);
       }},
      {"entries cut to their width", 204, true,
       RequestText("funAddItcDevice", "chnlname=" + std::string(300, 'x') + "&direct=" + std::string(40, 'd')),
       kDecoded,
       [&](KGMMessage& m) {
         EXPECT_EQ(std::string(255, 'x'), Device(m).chnlname[0]);
         EXPECT_EQ(std::string(31, 'd'), Device(m).direct[0]);
       }},
      {"single fields", 204, true,
       RequestText("funAddItcDevice", "port=80&name=gate&userpsw=pw&maxSpeed=120&useless=abcd&Port=9"), kDecoded,
       [&](KGMMessage& m) {
         auto& r = Device(m);
         EXPECT_EQ(80u, r.port);
         EXPECT_STREQ("gate", r.name);
         EXPECT_STREQ("pw", r.userpsw);
         EXPECT_EQ(120u, r.maxSpeed);
         EXPECT_STREQ("abc", r.useless);
       }},
      {"&& ends the walk", 204, true, RequestText("funAddItcDevice", "chnlname=A&&chnlname=B"), kDecoded,
       [&](KGMMessage& m) {
         EXPECT_STREQ("A", Device(m).chnlname[0]);
         EXPECT_STREQ("", Device(m).chnlname[1]);
       }},
      {"short body", 204, true, RequestText("funAddItcDevice", "port=1", 90), -1,
       [&](KGMMessage& m) { EXPECT_EQ(0u, Device(m).port); }},
      {"delete by id", 205, true, RequestText("fundelItcDevice", "x=5&id=4294967295"), kDecoded,
       [](KGMMessage& m) { EXPECT_EQ(4294967295u, static_cast<KGMDeleteItcDeviceRequest&>(m).id); }},
      {"add answer", 204, false, ResponseText("funAddItcDevice", XmlBody({{"session", "12"}})), kDecoded,
       [](KGMMessage& m) { EXPECT_EQ(12u, static_cast<KGMAddITCDeviceResponse&>(m).session); }},
      {"add answer needs session", 204, false, ResponseText("funAddItcDevice", XmlBody({{"useless", ""}})), -1,
       nullptr},
      {"delete answer", 205, false, ResponseText("fundelItcDevice", XmlBody({{"useless", ""}})), kDecoded,
       nullptr},
  };
  for (const DecodeCase& c : cases) RunDecodeAnyCount(c);
}

// With channelnum 2 the text still carries all 64 entries, so reading it
// back sets every entry (those behind the first two to empty and 0).
TEST(ItcDeviceMessages, EveryEntryTravelsWhateverTheChannelCount) {
  Owned<KGMAddITCDeviceRequset> sent(NewRequestOf<KGMAddITCDeviceRequset>(204));
  sent->channelnum = 2;
  std::strcpy(sent->chnlname[0], "east");
  std::strcpy(sent->chnlname[1], "west");
  sent->bPause[1] = 1;
  Encoded e = EncodeAndSplit(*sent);
  Owned<KGMAddITCDeviceRequset> got(NewRequestOf<KGMAddITCDeviceRequset>(204));
  for (auto& name : got->chnlname) std::strcpy(name, "old");
  for (auto& p : got->bPause) p = 7;
  EXPECT_GT(DecodeText(*got, RequestText("funAddItcDevice", e.body)), 0);
  EXPECT_EQ(2u, got->channelnum);
  EXPECT_STREQ("east", got->chnlname[0]);
  EXPECT_STREQ("west", got->chnlname[1]);
  EXPECT_EQ(1u, got->bPause[1]);
  EXPECT_STREQ("", got->chnlname[63]);
  EXPECT_EQ(0u, got->bPause[63]);
}

}  // namespace
