// Camera operations, device settings, device status and control outputs:
// bodies byte for byte and what the decoders take back, the 8-bit codes
// and the client-level answers above all.
#include "messages/cu/CameraControlMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

std::string ClientLevelBody(const std::string& name, const std::string& level) {
  return XmlBody({{"clientname", name}, {"level", level}, {"useless", ""}});
}

TEST(CameraControlMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("new camera operation: ten pieces, sn last and empty", 75, true, nullptr,
             "POST http://:0/cuCameraOperation HTTP/1.1", kOctet, "cuCameraOperation",
             "clientid=0&operation=0&id=&cameraid=&channelno=0&type=0&step=0&extend=0&stop=0&sn="),
      Golden("camera operation pieces", 75, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUCameraOperationRequest>(m);
               r.clientid = 9;
               r.operationCode = 200;
               std::strcpy(r.id, "dev");
               std::strcpy(r.cameraid, "cam");
               r.channelno = 3;
               r.type = 1;
               r.step = 255;
               r.extend = 4;
               r.stop = 1;
               std::strcpy(r.sn, "S1");
             },
             "POST http://:0/cuCameraOperation HTTP/1.1", kOctet, "cuCameraOperation",
             "clientid=9&operation=200&id=dev&cameraid=cam&channelno=3&type=1&step=255&extend=4&"
             "stop=1&sn=S1"),
      Golden("device setting", 80, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUDeviceSetRequest>(m);
               r.clientid = 1;
               r.channelno = 2;
               r.extend = 3;
               r.stream = 4;
               r.size = 5;
               r.quality = 6;
               r.rate = 7;
               std::strcpy(r.cameraid, "c");
               std::strcpy(r.devid, "d");
             },
             "POST http://:0/cuDevSet HTTP/1.1", kOctet, "cuDevSet",
             "clientid=1&channelno=2&extend=3&stream=4&size=5&quality=6&rate=7&cameraid=c&devid=d"),
      Golden("device status", 64, true,
             [](KGMMessage& m) {
               As<KGMCUDeviceStatusRequest>(m).status = 1;
               std::strcpy(As<KGMCUDeviceStatusRequest>(m).id, "dev");
             },
             "POST http://:0/cuDeviceStatus HTTP/1.1", kOctet, "cuDeviceStatus", "status=1&id=dev"),
      Golden("control output", 115, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUControlOutRequest>(m);
               std::strcpy(r.id, "io");
               r.channelno = 1;
               r.clientid = 2;
               r.command = 3;
               r.type = 4;
             },
             "POST http://:0/cuControlOut HTTP/1.1", kOctet, "cuControlOut",
             "id=io&channelno=1&clientid=2&command=3&type=4"),
      Golden("camera operation answer", 75, false,
             [](KGMMessage& m) {
               std::strcpy(As<KGMCUCameraOperationResponse>(m).clientname, "ops");
               As<KGMCUCameraOperationResponse>(m).level = 3;
             },
             "HTTP/1.1 200 OK", "text/xml", "cuCameraOperation", ClientLevelBody("ops", "3")),
      Golden("device setting answer", 80, false, nullptr, "HTTP/1.1 200 OK", "text/xml", "cuDevSet",
             ClientLevelBody("", "0")),
      Golden("control output answer with a 32-bit level", 115, false,
             [](KGMMessage& m) { As<KGMCUControlOutResponse>(m).level = 300; }, "HTTP/1.1 200 OK",
             "text/xml", "cuControlOut", ClientLevelBody("", "300")),
      Golden("device status answer", 64, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "cuDeviceStatus", XmlBody({{"useless", ""}})),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(CameraControlMessages, Decodes) {
  const std::string level300 = XmlBody({{"clientname", "c"}, {"level", "300"}, {"useless", "u"}});
  const std::string noUseless = XmlBody({{"clientname", "c"}, {"level", "1"}});
  const std::string onlyUseless = XmlBody({{"useless", ""}});
  const DecodeCase cases[] = {
      {"camera operation 258 keeps 2; type and step too", 75, true,
       RequestText("cuCameraOperation", "operation=258&type=257&step=300&sn=z&cameraid=k"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUCameraOperationRequest>(m);
         EXPECT_EQ(2u, r.operationCode);
         EXPECT_EQ(1u, r.type);
         EXPECT_EQ(44u, r.step);
         EXPECT_STREQ("z", r.sn);
         EXPECT_STREQ("k", r.cameraid);
         EXPECT_EQ(75u, r.operation);
       }},
      {"device setting: the 8-bit settings keep their low bits", 80, true,
       RequestText("cuDevSet", "rate=256&quality=257&size=3&stream=300&devid=d"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUDeviceSetRequest>(m);
         EXPECT_EQ(0u, r.rate);
         EXPECT_EQ(1u, r.quality);
         EXPECT_EQ(3u, r.size);
         EXPECT_EQ(44u, r.stream);
         EXPECT_STREQ("d", r.devid);
       }},
      {"device status 300 keeps 44", 64, true, RequestText("cuDeviceStatus", "id=x&status=300"),
       kWhole, [](KGMMessage& m) { EXPECT_EQ(44u, As<KGMCUDeviceStatusRequest>(m).status); }},
      {"control output", 115, true, RequestText("cuControlOut", "type=9&command=8&id=o"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(9u, As<KGMCUControlOutRequest>(m).type);
         EXPECT_EQ(8u, As<KGMCUControlOutRequest>(m).command);
       }},
      {"camera answer: level 300 gives 44", 75, false, ResponseText("cuCameraOperation", level300),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(44u, As<KGMCUCameraOperationResponse>(m).level);
         EXPECT_STREQ("c", As<KGMCUCameraOperationResponse>(m).clientname);
         EXPECT_STREQ("u", m.useless);
       }},
      {"device-set answer: level 300 gives 44", 80, false, ResponseText("cuDevSet", level300), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(44u, As<KGMCUDeviceSetResponse>(m).level); }},
      {"control-out answer: level 300 stays 300", 115, false, ResponseText("cuControlOut", level300),
       kWhole, [](KGMMessage& m) { EXPECT_EQ(300u, As<KGMCUControlOutResponse>(m).level); }},
      {"camera answer of useless alone keeps name and level", 75, false,
       ResponseText("cuCameraOperation", onlyUseless), kWhole,
       [](KGMMessage& m) {
         EXPECT_STREQ("", As<KGMCUCameraOperationResponse>(m).clientname);
         EXPECT_EQ(0u, As<KGMCUCameraOperationResponse>(m).level);
       }},
      {"camera answer without useless", 75, false, ResponseText("cuCameraOperation", noUseless), -1,
       nullptr},
      {"device-set answer without useless", 80, false, ResponseText("cuDevSet", noUseless), -1,
       nullptr},
      {"control-out answer without useless", 115, false, ResponseText("cuControlOut", noUseless), -1,
       nullptr},
      // 50 of 100 body bytes: the device-set answer waits for more (-2).
      {"device-set answer still arriving", 80, false,
       ResponseText("cuDevSet", std::string(50, ' '), 100), -2, nullptr},
      {"camera answer still arriving is refused", 75, false,
       ResponseText("cuCameraOperation", std::string(50, ' '), 100), -1, nullptr},
      {"control-out answer still arriving is refused", 115, false,
       ResponseText("cuControlOut", std::string(50, ' '), 100), -1, nullptr},
      {"device status answer", 64, false, ResponseText("cuDeviceStatus", onlyUseless), kWhole,
       nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
