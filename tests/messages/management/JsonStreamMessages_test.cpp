// The JSON stream carried as form text, and the power controller.
#include "messages/management/JsonStreamMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(JsonStreamMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden(
          "stream", 2125, true,
          [](KGMMessage& m) {
            auto& s = As<KGMTransportJsonStreamRequest>(m);
            s.clientId = 3;
            s.channelId = -2;
            std::strcpy(s.deviceId, "d1");
            std::strcpy(s.cameraId, "c1");
            std::strcpy(s.content, "{}");
          },
          "POST http://:0/TransportJsonStream HTTP/1.1", kOctet, "TransportJsonStream",
          "clientId=3&channelId=-2&deviceId=d1&cameraId=c1&content={}"),
      Golden(
          "stream answer", 2125, false,
          [](KGMMessage& m) {
            std::strcpy(As<KGMTransportJsonStreamResponse>(m).content, "{\"a\":1}");
          },
          "HTTP/1.1 200 OK", kOctet, "TransportJsonStream", "content={\"a\":1}"),
      Golden("power controller: the URL only", 2126, true, nullptr,
             "POST http://:0/GetPowerControlerInfo HTTP/1.1", "", "GetPowerControlerInfo", ""),
      Golden("power controller answer: frame only", 2126, false, nullptr, "HTTP/1.1 200 OK", "",
             "GetPowerControlerInfo", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(JsonStreamMessages, Decodes) {
  const DecodeCase cases[] = {
      {"stream pairs", 2125, true,
       RequestText("TransportJsonStream", "channelId=-2&clientId=3&deviceId=d1&content=[1]"),
       kWhole,
       [](KGMMessage& m) {
         auto& s = As<KGMTransportJsonStreamRequest>(m);
         EXPECT_EQ(3u, s.clientId);
         EXPECT_EQ(-2, s.channelId);
         EXPECT_STREQ("d1", s.deviceId);
         EXPECT_STREQ("", s.cameraId);
         EXPECT_STREQ("[1]", s.content);
       }},
      {"content of 7000 keeps 6143", 2125, false,
       ResponseText("TransportJsonStream", "content=" + std::string(7000, 'j')), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(6143, 'j'), As<KGMTransportJsonStreamResponse>(m).content);
       }},
      {"stream short", 2125, true, RequestText("TransportJsonStream", "content=1", 40), -1,
       nullptr},
      {"stream answer short", 2125, false, ResponseText("TransportJsonStream", "content=1", 40), -1,
       nullptr},
      {"power request short", 2126, true, RequestText("GetPowerControlerInfo", "a", 40), -1,
       nullptr},
      {"power answer still arriving", 2126, false, ResponseText("GetPowerControlerInfo", "a", 40),
       -2, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// A content holding "=" or "&" would not come back whole from the
// receiver's split: it is refused at Encode, nothing is sent.
TEST(JsonStreamMessages, ContentThatWouldSplitIsRefused) {
  for (const char* content : {"{\"a\":\"b=c\"}", "x&clientId=9"}) {
    SCOPED_TRACE(content);
    Owned<KGMTransportJsonStreamRequest> request(NewFromRow(2125, true));
    ASSERT_TRUE(request);
    std::strcpy(request->content, content);
    EXPECT_EQ(-1, request->Encode());
    Owned<KGMTransportJsonStreamResponse> answer(NewFromRow(2125, false));
    ASSERT_TRUE(answer);
    std::strcpy(answer->content, content);
    EXPECT_EQ(-1, answer->Encode());
  }
}

}  // namespace
