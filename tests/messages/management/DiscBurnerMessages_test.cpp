// Burner information, burn control and disc state.
#include "messages/management/DiscBurnerMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";
const char* const kCdKeys[] = {"_burnerId",     "_burnerState", "_romType",     "_operateType",
                               "_processState", "_startTime",   "_elapseTime",  "_totalSpace",
                               "_remainSpace",  "_burned",      "_channelMask", "_emMode",
                               "_emPack"};

// The disc-state document with every element, `value` in each, less
// `without`.
std::string CdStateBody(const std::string& value, const std::string& without = "") {
  std::vector<std::pair<std::string, std::string>> elements;
  for (const char* key : kCdKeys) {
    if (key != without) elements.emplace_back(key, value);
  }
  return XmlBody(elements);
}

TEST(DiscBurnerMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("a fresh burn control: type 1, end -1, mask last", 2071, true, nullptr,
             "POST http://:0/CU_ControlDevBurner HTTP/1.1", kOctet, "CU_ControlDevBurner",
             "_deviceId=&_controlType=0&_channelMask=0&_emMode=0&_emPack=0&_burntype=1&"
             "_startTime=0&_endTime=-1&_burnerMask=0"),
      Golden(
          "burner information", 2069, true,
          [](KGMMessage& m) { std::strcpy(As<KGMCUGetDevBurnerInfoRequest>(m)._deviceId, "dev1"); },
          "POST http://:0/CU_GetDevBurnerInfo HTTP/1.1", kOctet, "CU_GetDevBurnerInfo",
          "_deviceId=dev1"),
      Golden(
          "disc state request", 2070, true,
          [](KGMMessage& m) {
            std::strcpy(As<KGMCUGetDevBurnerCDStateRequest>(m)._deviceId, "dev1");
            As<KGMCUGetDevBurnerCDStateRequest>(m)._burnerId = 2;
          },
          "POST http://:0/CU_GetDevBurnerCDState HTTP/1.1", kOctet, "CU_GetDevBurnerCDState",
          "_deviceId=dev1&_burnerId=2"),
      Golden("a fresh disc state: thirteen zeros", 2070, false, nullptr, "HTTP/1.1 200 OK",
             "text/xml", "CU_GetDevBurnerCDState", CdStateBody("0")),
      Golden("set burner: frame only", 2068, true, nullptr, "POST  HTTP/1.1", "",
             "CU_SetDevBurnerInfo", ""),
      Golden("set burner answer: useless", 2068, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "CU_SetDevBurnerInfo", XmlBody({{"useless", ""}})),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(DiscBurnerMessages, Decodes) {
  const DecodeCase cases[] = {
      {"device of 100 keeps 63; blanks trimmed; other case ignored", 2069, true,
       RequestText("CU_GetDevBurnerInfo",
                   " _deviceId = " + std::string(100, 'd') + " &_DeviceId=x"),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(63, 'd'), As<KGMCUGetDevBurnerInfoRequest>(m)._deviceId);
       }},
      {"minus five, a full mask, no digits", 2071, true,
       RequestText("CU_ControlDevBurner",
                   "_startTime=-5&_burnerMask=4294967295&_controlType=x&_endTime=7"),
       kWhole,
       [](KGMMessage& m) {
         auto& c = As<KGMCUControlDevBurnerRequest>(m);
         EXPECT_EQ(-5, c._startTime);
         EXPECT_EQ(7, c._endTime);
         EXPECT_EQ(4294967295u, c._burnerMask);
         EXPECT_EQ(0u, c._controlType);
         EXPECT_EQ(1u, c._burntype);  // absent: kept
       }},
      {"a token without = before the burner id is skipped", 2070, true,
       RequestText("CU_GetDevBurnerCDState", "junk&_burnerId=9"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(9u, As<KGMCUGetDevBurnerCDStateRequest>(m)._burnerId); }},
      {"disc state read whole", 2070, false,
       ResponseText("CU_GetDevBurnerCDState", CdStateBody("4294967295")), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(4294967295u, As<KGMCUGetDevBurnerCDStateResponse>(m)._emPack);
       }},
      {"no _emPack: -1 with the twelve before it set", 2070, false,
       ResponseText("CU_GetDevBurnerCDState", CdStateBody("3", "_emPack")), -1,
       [](KGMMessage& m) {
         EXPECT_EQ(3u, As<KGMCUGetDevBurnerCDStateResponse>(m)._emMode);
         EXPECT_EQ(0u, As<KGMCUGetDevBurnerCDStateResponse>(m)._emPack);
       }},
      {"an empty _burned keeps its value", 2070, false,
       ResponseText("CU_GetDevBurnerCDState",
                    [] {
                      std::string b = CdStateBody("6");
                      const std::string full = "<_burned>6</_burned>";
                      b.replace(b.find(full), full.size(), "<_burned></_burned>");
                      return b;
                    }()),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(11u, As<KGMCUGetDevBurnerCDStateResponse>(m)._burned);
         EXPECT_EQ(6u, As<KGMCUGetDevBurnerCDStateResponse>(m)._emPack);
       },
       [](KGMMessage& m) { As<KGMCUGetDevBurnerCDStateResponse>(m)._burned = 11; }},
      {"disc state not XML", 2070, false, ResponseText("CU_GetDevBurnerCDState", "<a"), -1,
       nullptr},
      {"info answer still arriving", 2069, false, ResponseText("CU_GetDevBurnerInfo", "ab", 90), -2,
       nullptr},
      {"set burner request still arriving", 2068, true,
       RequestText("CU_SetDevBurnerInfo", "ab", 90), -2, nullptr},
      {"short control request", 2071, true, RequestText("CU_ControlDevBurner", "_emMode=1", 60), -1,
       [](KGMMessage& m) { EXPECT_EQ(0u, As<KGMCUControlDevBurnerRequest>(m)._emMode); }},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// The set-burner request's own constructor sets its id, method and last
// number, so a request built without the table goes out the same way.
TEST(DiscBurnerMessages, SetBurnerConstructor) {
  KGMCUSetDevBurnerInfoRequest* m = new KGMCUSetDevBurnerInfoRequest;
  Owned<KGMCUSetDevBurnerInfoRequest> owned(m);
  EXPECT_EQ(2068u, m->operation);
  EXPECT_EQ(METHOD_POST, m->Http().method);
  EXPECT_EQ(1u, m->numberB);
  EXPECT_EQ(0u, m->numberA);
}

}  // namespace
