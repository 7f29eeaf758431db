// Device state control, signs, disk information and disk commands.
#include "messages/management/DeviceStateMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(DeviceStateMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("a fresh disk command", 2077, true, nullptr, "POST http://:0/CU_ControlDisk HTTP/1.1",
             kOctet, "CU_ControlDisk", "_deviceId=&_diskId=0&_cmd=0"),
      Golden(
          "state control over an earlier body: cleared", 2072, true,
          [](KGMMessage& m) { std::strcpy(m.Http().body, "left=over&"); },
          "POST http://:0/CU_ControlDevState HTTP/1.1", kOctet, "CU_ControlDevState",
          "_deviceId=&_control=0"),
      Golden(
          "sign", 2073, true,
          [](KGMMessage& m) { std::strcpy(As<KGMCUAddSignRequest>(m)._deviceId, "d7"); },
          "POST http://:0/CU_AddSign HTTP/1.1", kOctet, "CU_AddSign", "_deviceId=d7"),
      Golden(
          "disk information", 2076, true,
          [](KGMMessage& m) { std::strcpy(As<KGMCUGetDiskInfoRequest>(m)._deviceId, "d7"); },
          "POST http://:0/CU_GetDiskInfo HTTP/1.1", kOctet, "CU_GetDiskInfo", "_deviceId=d7"),
      Golden("disk command answer: useless", 2077, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "CU_ControlDisk", XmlBody({{"useless", ""}})),
      Golden("disk information answer: frame only", 2076, false, nullptr, "HTTP/1.1 200 OK", "",
             "CU_GetDiskInfo", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(DeviceStateMessages, Decodes) {
  const std::string device100 = "_deviceId=" + std::string(100, 'd');
  const DecodeCase cases[] = {
      {"device of 100 keeps 63: state", 2072, true, RequestText("CU_ControlDevState", device100),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(63, 'd'), As<KGMCUControlDevStateRequest>(m)._deviceId);
       }},
      {"device of 100 keeps 63: sign", 2073, true, RequestText("CU_AddSign", device100), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(63, 'd'), As<KGMCUAddSignRequest>(m)._deviceId);
       }},
      {"device of 100 keeps 63: disk information", 2076, true,
       RequestText("CU_GetDiskInfo", device100), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(63, 'd'), As<KGMCUGetDiskInfoRequest>(m)._deviceId);
       }},
      {"device of 100 keeps 63: disk command", 2077, true, RequestText("CU_ControlDisk", device100),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(63, 'd'), As<KGMCUControlDiskRequest>(m)._deviceId);
       }},
      {"full command, no-digit disk, other-case key", 2077, true,
       RequestText("CU_ControlDisk", "_cmd=4294967295&_diskId=x&_DiskId=5"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(4294967295u, As<KGMCUControlDiskRequest>(m)._cmd);
         EXPECT_EQ(0u, As<KGMCUControlDiskRequest>(m)._diskId);
       }},
      {"useless answer", 2073, false, ResponseText("CU_AddSign", XmlBody({{"useless", "ok"}})),
       kWhole, nullptr},
      {"answer without useless", 2073, false, ResponseText("CU_AddSign", XmlBody({{"x", "1"}})), -1,
       nullptr},
      {"disk information answer still arriving", 2076, false,
       ResponseText("CU_GetDiskInfo", "a", 20), -2, nullptr},
      {"short sign", 2073, true, RequestText("CU_AddSign", "_deviceId=d", 40), -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
