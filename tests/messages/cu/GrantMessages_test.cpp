// DMS connection and device grants: bodies byte for byte, the channel
// flag strings and the grant answer's required elements.
#include "messages/cu/GrantMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

std::string GrantAnswer(bool withDevport, bool withOptional, const std::string& port = "9000") {
  std::vector<std::pair<std::string, std::string>> e = {
      {"session", "5"}, {"port", port}, {"token", "6"}, {"ip", "10.0.0.1"}, {"devip", "10.0.0.2"}};
  if (withDevport) e.push_back({"devport", "8000"});
  if (withOptional) {
    e.insert(e.end(), {{"ip1", "a"}, {"port1", "1"}, {"ip3", "b"}, {"port3", "3"}, {"ip4", "c"},
                       {"port4", "65540"}});
  }
  return XmlBody(e);
}

TEST(GrantMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("connect", 66, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUConnectToDMSRequest>(m);
               r.clientid = 4;
               r.extend = 1;
               std::strcpy(r.clientname, "desk");
               r.token = 77;
             },
             "POST http://:0/cuConnectToDMS HTTP/1.1", kOctet, "cuConnectToDMS",
             "clientid=4&extend=1&clientname=desk&token=77"),
      Golden("new grant: every channel string is 0", 67, true, nullptr,
             "POST http://:0/cuDeviceGrant HTTP/1.1", kOctet, "cuDeviceGrant",
             "id=&reserved=0&diskspace=0&diskfailed=0&clientid=0&level=0&ptzRight=0&ptzChannel=0&"
             "configRight=0&configChannel=0&alarmRight=0&alarmChannel=0&statusRight=0&"
             "videoRight=0&videoChannel=0"),
      Golden("grant with flags 0 and 5 of the PTZ channels", 67, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUDeviceGrantRequest>(m);
               std::strcpy(r.id, "dev");
               r.ptzChannel[0] = 1;
               r.ptzChannel[5] = 7;
               r.level = 2;
             },
             "POST http://:0/cuDeviceGrant HTTP/1.1", kOctet, "cuDeviceGrant",
             "id=dev&reserved=0&diskspace=0&diskfailed=0&clientid=0&level=2&ptzRight=0&"
             "ptzChannel=100001&configRight=0&configChannel=0&alarmRight=0&alarmChannel=0&"
             "statusRight=0&videoRight=0&videoChannel=0"),
      Golden("connect answer", 66, false, [](KGMMessage& m) { As<KGMCUConnectToDMSResponse>(m).session = 12; },
             "HTTP/1.1 200 OK", "text/xml", "cuConnectToDMS", XmlBody({{"session", "12"}})),
      Golden("grant answer: twelve elements, no ip2 or port2", 67, false,
             [](KGMMessage& m) {
               auto& r = As<KGMCUDeviceGrantResponse>(m);
               r.session = 5;
               r.port = 9000;
               std::strcpy(r.ip, "10.0.0.1");
               r.port4 = 4;
             },
             "HTTP/1.1 200 OK", "text/xml", "cuDeviceGrant",
             XmlBody({{"session", "5"}, {"port", "9000"}, {"token", "0"}, {"ip", "10.0.0.1"},
                      {"devip", ""}, {"devport", "0"}, {"ip1", ""}, {"port1", "0"}, {"ip3", ""},
                      {"port3", "0"}, {"ip4", ""}, {"port4", "4"}})),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(GrantMessages, Decodes) {
  const DecodeCase cases[] = {
      {"connect", 66, true, RequestText("cuConnectToDMS", "token=3&clientname=x&clientid=2"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(3u, As<KGMCUConnectToDMSRequest>(m).token);
         EXPECT_STREQ("x", As<KGMCUConnectToDMSRequest>(m).clientname);
         EXPECT_EQ(2u, As<KGMCUConnectToDMSRequest>(m).clientid);
       }},
      {"grant: alarm flags 1x0 set 0 and 1, clear 2, leave 3", 67, true,
       RequestText("cuDeviceGrant", "alarmChannel=1x0&level=258"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUDeviceGrantRequest>(m);
         EXPECT_EQ(1u, r.alarmChannel[0]);
         EXPECT_EQ(1u, r.alarmChannel[1]);
         EXPECT_EQ(0u, r.alarmChannel[2]);
         EXPECT_EQ(1u, r.alarmChannel[3]);
         EXPECT_EQ(2u, r.level);
       },
       [](KGMMessage& m) {
         As<KGMCUDeviceGrantRequest>(m).alarmChannel[2] = 1;
         As<KGMCUDeviceGrantRequest>(m).alarmChannel[3] = 1;
       }},
      {"grant: 300 alarm flags set only the first 256", 67, true,
       RequestText("cuDeviceGrant", "alarmChannel=" + std::string(300, '1') + "&diskspace=1"),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUDeviceGrantRequest>(m);
         for (int i = 0; i < kGrantAlarmChannels; ++i) ASSERT_EQ(1u, r.alarmChannel[i]) << i;
         EXPECT_EQ(0u, r.statusRight);  // the flags did not run on into the next field
         EXPECT_EQ(1u, r.diskspace);
       }},
      {"grant: flags under another key are ignored", 67, true,
       RequestText("cuDeviceGrant", "ptzchannel=1"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(0u, As<KGMCUDeviceGrantRequest>(m).ptzChannel[0]); }},
      {"connect answer", 66, false, ResponseText("cuConnectToDMS", XmlBody({{"session", "99"}})),
       kWhole, [](KGMMessage& m) { EXPECT_EQ(99u, As<KGMCUConnectToDMSResponse>(m).session); }},
      {"connect answer without session", 66, false, ResponseText("cuConnectToDMS", XmlBody({})), -1,
       nullptr},
      {"grant answer without the optional elements", 67, false,
       ResponseText("cuDeviceGrant", GrantAnswer(true, false)), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUDeviceGrantResponse>(m);
         EXPECT_EQ(5u, r.session);
         EXPECT_EQ(9000u, r.port);
         EXPECT_EQ(6u, r.token);
         EXPECT_STREQ("10.0.0.1", r.ip);
         EXPECT_STREQ("10.0.0.2", r.devip);
         EXPECT_EQ(8000u, r.devport);
         EXPECT_STREQ("", r.ip1);
       }},
      {"grant answer: port 70000 gives 4464, port4 65540 gives 4", 67, false,
       ResponseText("cuDeviceGrant", GrantAnswer(true, true, "70000")), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUDeviceGrantResponse>(m);
         EXPECT_EQ(4464u, r.port);
         EXPECT_STREQ("c", r.ip4);
         EXPECT_EQ(4u, r.port4);
         EXPECT_EQ(3u, r.port3);
       }},
      {"grant answer without devport fails, what came before stays", 67, false,
       ResponseText("cuDeviceGrant", GrantAnswer(false, true)), -1,
       [](KGMMessage& m) { EXPECT_EQ(5u, As<KGMCUDeviceGrantResponse>(m).session); }},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// The last of 2048 flags alone travels as 2047 zeros and a one, whole, and
// comes back.
TEST(GrantMessages, LastChannelFlagTravelsWhole) {
  Owned<KGMCUDeviceGrantRequest> out(NewRequestOf<KGMCUDeviceGrantRequest>(67));
  out->videoChannel[kGrantChannels - 1] = 1;
  Encoded e = EncodeAndSplit(*out);
  ASSERT_EQ(0, e.result);
  const std::string tail = "videoChannel=" + std::string(kGrantChannels - 1, '0') + "1";
  ASSERT_GE(e.body.size(), tail.size());
  EXPECT_EQ(tail, e.body.substr(e.body.size() - tail.size()));

  Owned<KGMCUDeviceGrantRequest> in(NewRequestOf<KGMCUDeviceGrantRequest>(67));
  EXPECT_GT(DecodeText(*in, RequestText("cuDeviceGrant", e.body)), 0);
  EXPECT_EQ(1u, in->videoChannel[kGrantChannels - 1]);
  EXPECT_EQ(0u, in->videoChannel[kGrantChannels - 2]);
}

}  // namespace
