// Sign status, PE data, video-wall records and door counts.
#include "messages/traffic/SignStatusMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(SignStatusMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("sign status, new", 2222, true, nullptr, "POST http://:0/cuSignStatus HTTP/1.1",
             kOctet, "cuSignStatus", "userId=0&userName=&userJobNum=&msgContent=&signStatus=0"),
      Golden("PE data, new: -1 defaults", 2224, true, nullptr,
             "POST http://:0/cuGetPeData HTTP/1.1", kOctet, "cuGetPeData",
             "_type=-1&_devCode=&_unitSeq=0&_channelSeq=-1&_beginDate=0&_endDate=0&_startIndex=0&"
             "_count=0"),
      Golden("PE data count, new", 2225, true, nullptr, "POST http://:0/cuGetPeDataCount HTTP/1.1",
             kOctet, "cuGetPeDataCount",
             "_type=-1&_devCode=&_unitSeq=0&_channelSeq=-1&_beginDate=0&_endDate=0"),
      Golden("PE data count answer", 2225, false,
             [](KGMMessage& m) { As<KGMCUGetPeDataCountResponse>(m)._count = 42; },
             "HTTP/1.1 200 OK", kOctet, "cuGetPeDataCount", "_count=42"),
      Golden(
          "PE data answer: the XML placed", 2224, false,
          [](KGMMessage& m) { std::strcpy(m.Http().body, "<body/>"); }, "HTTP/1.1 200 OK",
          "text/xml", "cuGetPeData", "<body/>"),
      Golden(
          "video-wall record", 2226, true,
          [](KGMMessage& m) {
            auto& r = As<KGMCUVideoWallRecordRequest>(m);
            r.recordFlag = 1;
            std::strcpy(r.cameraId, "cam");
            r.duration = 4294967295u;
            r.type = -2;
          },
          "POST http://:0/cuVideoWallRecord HTTP/1.1", kOctet, "cuVideoWallRecord",
          "recordFlag=1&cameraId=cam&devId=&subStream=0&duration=4294967295&type=-2"),
      Golden("door query, new: the end at all ones", 2255, true, nullptr,
             "POST http://:0/QueryDoorInAndOut HTTP/1.1", kOctet, "QueryDoorInAndOut",
             "szDepId=&timeBegin=0&timeEnd=4294967295"),
      Golden(
          "door query: the low 32 bits travel", 2255, true,
          [](KGMMessage& m) {
            auto& r = As<KGMCUQueryDoorInAndOutRequest>(m);
            std::strcpy(r.szDepId, "D2");
            r.timeBegin = (uint64_t{1} << 32) + 5;
            r.timeEnd = 9;
          },
          "POST http://:0/QueryDoorInAndOut HTTP/1.1", kOctet, "QueryDoorInAndOut",
          "szDepId=D2&timeBegin=5&timeEnd=9"),
      Golden(
          "door answer", 2255, false,
          [](KGMMessage& m) {
            As<KGMCUQueryDoorInAndOutResponse>(m).inDoorCount = 3;
            As<KGMCUQueryDoorInAndOutResponse>(m).outDoorCount = 4294967295u;
          },
          "HTTP/1.1 200 OK", "text/xml", "QueryDoorInAndOut",
          XmlBody({{"inDoorCount", "3"}, {"outDoorCount", "4294967295"}})),
      Golden("sign answer", 2222, false, nullptr, "HTTP/1.1 200 OK", "", "cuSignStatus", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(SignStatusMessages, Decodes) {
  const DecodeCase cases[] = {
      {"PE data: a 64-bit date whole, a u32 count saturated", 2224, true,
       RequestText("cuGetPeData", "_beginDate=5000000000&_count=4294967296&_type=3"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUGetPeDataRequest>(m);
         EXPECT_EQ(5000000000LL, r._beginDate);
         EXPECT_EQ(4294967295u, r._count);
         EXPECT_EQ(3, r._type);
         EXPECT_EQ(0, r._channelSeq);  // missing reads 0, not the start value
       }},
      {"PE data: 100 announced, 60 arrived", 2224, true,
       RequestText("cuGetPeData", std::string(60, 'x'), 100), -1, nullptr},
      {"PE data count answer", 2225, false, ResponseText("cuGetPeDataCount", "_count=-3"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(-3, As<KGMCUGetPeDataCountResponse>(m)._count); }},
      {"sign status: message cut to 511", 2222, true,
       RequestText("cuSignStatus", "userId=7&msgContent=" + std::string(600, 'm')), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(7u, As<KGMCUSignStatusRequest>(m).userId);
         EXPECT_EQ(std::string(511, 'm'), As<KGMCUSignStatusRequest>(m).msgContent);
       }},
      {"sign status short", 2222, true, RequestText("cuSignStatus", "userId=7", 20), -1, nullptr},
      {"door query: trimmed pair, end beyond 32 bits saturates", 2255, true,
       RequestText("QueryDoorInAndOut", " timeBegin = 7 &timeEnd=5000000000"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(7u, As<KGMCUQueryDoorInAndOutRequest>(m).timeBegin);
         EXPECT_EQ(4294967295u, As<KGMCUQueryDoorInAndOutRequest>(m).timeEnd);
       },
       [](KGMMessage& m) { As<KGMCUQueryDoorInAndOutRequest>(m).timeEnd = ~uint64_t{0}; }},
      {"door query: a token without '=' and the pair behind '&&' are not read", 2255, true,
       RequestText("QueryDoorInAndOut", "szDepId&x=1&szDepId=a&&timeBegin=7"), kWhole,
       [](KGMMessage& m) {
         EXPECT_STREQ("a", As<KGMCUQueryDoorInAndOutRequest>(m).szDepId);
         EXPECT_EQ(0u, As<KGMCUQueryDoorInAndOutRequest>(m).timeBegin);
       }},
      {"door answer", 2255, false,
       ResponseText("QueryDoorInAndOut", XmlBody({{"inDoorCount", "3"}, {"outDoorCount", "8"}})),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(3u, As<KGMCUQueryDoorInAndOutResponse>(m).inDoorCount);
         EXPECT_EQ(8u, As<KGMCUQueryDoorInAndOutResponse>(m).outDoorCount);
       }},
      {"door answer missing outDoorCount: -1, inDoorCount already set", 2255, false,
       ResponseText("QueryDoorInAndOut", XmlBody({{"inDoorCount", "3"}})), -1,
       [](KGMMessage& m) { EXPECT_EQ(3u, As<KGMCUQueryDoorInAndOutResponse>(m).inDoorCount); }},
      {"door answer short of Content-Length: -1, not a partial read", 2255, false,
       ResponseText("QueryDoorInAndOut", XmlBody({{"inDoorCount", "3"}, {"outDoorCount", "8"}}),
                    400),
       -1, [](KGMMessage& m) { EXPECT_EQ(0u, As<KGMCUQueryDoorInAndOutResponse>(m).inDoorCount); }},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
