// Vehicle-information sessions: "cuStartCarInfo" and "cuStopCarInfo".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/vehicle/VehicleSessionMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;

void Address(KGMMessage& m) {
  auto& r = static_cast<KGMMessageRequest&>(m);
  std::strcpy(r.host, "10.1.2.3");
  r.port = 7100;
}

TEST(VehicleSessionMessages, Golden) {
  const std::string plate300(300, 'p');
  const GoldenCase cases[] = {
      {"start without msg1", 200, true,
       [](KGMMessage& m) {
         Address(m);
         auto& r = static_cast<KGMCUCarInfoRequest&>(m);
         std::strcpy(r.cameraid, "C7");
         r.type = 1;
       },
       "POST http://10.1.2.3:7100/cuStartCarInfo HTTP/1.1",
       Headers(31, "application/octet-stream", "cuStartCarInfo"),
       "cameraid=C7&type=1&streamtype=0"},
      {"start with msg1", 200, true,
       [](KGMMessage& m) {
         Address(m);
         auto& r = static_cast<KGMCUCarInfoRequest&>(m);
         std::strcpy(r.cameraid, "C7");
         r.type = 1;
         std::strcpy(r.msg1, "plate");
       },
       "POST http://10.1.2.3:7100/cuStartCarInfo HTTP/1.1",
       Headers(42, "application/octet-stream", "cuStartCarInfo"),
       "cameraid=C7&type=1&streamtype=0&msg1=plate"},
      // The key, "=" and 186 characters fill the 191 of the pair buffer.
      {"msg1 of 300 cut to 186", 200, true,
       [&](KGMMessage& m) { std::strcpy(static_cast<KGMCUCarInfoRequest&>(m).msg1, plate300.c_str()); },
       "POST http://:0/cuStartCarInfo HTTP/1.1",
       Headers(29 + 6 + 186, "application/octet-stream", "cuStartCarInfo"),
       "cameraid=&type=0&streamtype=0&msg1=" + std::string(186, 'p')},
      {"answer with narrow signed numbers", 200, false,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUCarInfoResponse&>(m);
         std::strcpy(r.ip, "10.0.0.9");
         r.port = 554;
         r.rate = static_cast<int16_t>(65535);
         r.type = 3;
         r.stum = static_cast<int8_t>(200);
         r.protocol = 2;
         r.stumport = static_cast<int16_t>(40000);
         r.model = 7;
         r.manufacturer = -1;
         r.session = 12;
         r.token = 99;
         std::strcpy(r.url, "rtsp://x/1");
         std::strcpy(r.username, "u");
       },
       "HTTP/1.1 200 OK", {}, XmlBody({{"ip", "10.0.0.9"},
                                       {"port", "554"},
                                       {"rate", "4294967295"},
                                       {"type", "3"},
                                       {"stum", "4294967240"},
                                       {"protocol", "2"},
                                       {"stumport", "4294941760"},
                                       {"model", "7"},
                                       {"manufacturer", "4294967295"},
                                       {"session", "12"},
                                       {"token", "99"},
                                       {"url", "rtsp://x/1"},
                                       {"username", "u"},
                                       {"password", ""}})},
      {"stop", 201, true,
       [](KGMMessage& m) {
         Address(m);
         static_cast<KGMCUStopCarInfoRequest&>(m).session = 17;
       },
       "POST http://10.1.2.3:7100/cuStopCarInfo HTTP/1.1",
       Headers(19, "application/octet-stream", "cuStopCarInfo"), "session=17&useless="},
      {"stop answer", 201, false, nullptr, "HTTP/1.1 200 OK", {},
       XmlBody({{"useless", ""}})},
  };
  for (GoldenCase c : cases) {
    if (c.headers.empty()) {
      c.headers = Headers(c.body.size(), "text/xml", c.operation == 200 ? "cuStartCarInfo" : "cuStopCarInfo");
    }
    RunGolden(c);
  }
}

std::string Answer(const std::string& token = "<token>99</token>", const std::string& url = "<url>rtsp://x/1</url>") {
  return "<?xml version=\"1.0\" ?><body><port>554</port><type>3</type><rate>4294967295</rate>"
         "<stum>4294967240</stum><protocol>2</protocol><stumport>4294941760</stumport>"
         "<model>7</model><manufacturer>5</manufacturer><session>12</session>" +
         token + "<ip>10.0.0.9</ip>" + url + "<username>u</username><password>p</password></body>";
}

void Old(KGMMessage& m) {
  auto& r = static_cast<KGMCUCarInfoResponse&>(m);
  for (char* text : {r.ip, r.url, r.username, r.password}) std::strcpy(text, "old");
}

TEST(VehicleSessionMessages, Decode) {
  const std::string longId(70, 'c');
  const std::string longMsg(200, 'm');
  const DecodeCase cases[] = {
      {"start pairs", 200, true, RequestText("cuStartCarInfo", "cameraid=C7&type=1&streamtype=2&msg1=plate"), kDecoded,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUCarInfoRequest&>(m);
         EXPECT_STREQ("C7", r.cameraid);
         EXPECT_EQ(1u, r.type);
         EXPECT_EQ(2u, r.streamtype);
         EXPECT_STREQ("plate", r.msg1);
       }},
      {"cameraid cut to 63, msg1 to the 122 a token leaves", 200, true,
       RequestText("cuStartCarInfo", "cameraid=" + longId + "&msg1=" + longMsg), kDecoded,
       [&](KGMMessage& m) {
         auto& r = static_cast<KGMCUCarInfoRequest&>(m);
         EXPECT_EQ(std::string(63, 'c'), r.cameraid);
         EXPECT_EQ(std::string(122, 'm'), r.msg1);
       }},
      {"letter case and neighbouring keys", 200, true,
       RequestText("cuStartCarInfo", "StreamType=4&type=3& streamtype = 5 "), kDecoded,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUCarInfoRequest&>(m);
         EXPECT_EQ(3u, r.type);
         EXPECT_EQ(5u, r.streamtype);
       }},
      {"&& ends the walk", 200, true, RequestText("cuStartCarInfo", "type=1&&streamtype=2"), kDecoded,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUCarInfoRequest&>(m);
         EXPECT_EQ(1u, r.type);
         EXPECT_EQ(0u, r.streamtype);
       }},
      {"short body", 200, true, RequestText("cuStartCarInfo", "type=1", 100), -1,
       [](KGMMessage& m) { EXPECT_EQ(0u, static_cast<KGMCUCarInfoRequest&>(m).type); }},
      {"stop session and useless", 201, true, RequestText("cuStopCarInfo", "session=5&useless=abcd"), kDecoded,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUStopCarInfoRequest&>(m);
         EXPECT_EQ(5u, r.session);
         EXPECT_STREQ("abc", r.useless);
       }},
      {"answer: narrow fields keep their low bits", 200, false, ResponseText("cuStartCarInfo", Answer()), kDecoded,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUCarInfoResponse&>(m);
         EXPECT_EQ(554u, r.port);
         EXPECT_EQ(3, r.type);
         EXPECT_EQ(65535, static_cast<uint16_t>(r.rate));
         EXPECT_EQ(200, static_cast<uint8_t>(r.stum));
         EXPECT_EQ(40000, static_cast<uint16_t>(r.stumport));
         EXPECT_EQ(7, r.model);
         EXPECT_EQ(5, r.manufacturer);
         EXPECT_EQ(12u, r.session);
         EXPECT_EQ(99u, r.token);
         EXPECT_STREQ("10.0.0.9", r.ip);
         EXPECT_STREQ("rtsp://x/1", r.url);
         EXPECT_STREQ("u", r.username);
         EXPECT_STREQ("p", r.password);
       }},
      {"answer: an empty element keeps its field", 200, false,
       ResponseText("cuStartCarInfo", Answer("<token>99</token>", "<url/>")), kDecoded,
       [](KGMMessage& m) {
         EXPECT_STREQ("old", static_cast<KGMCUCarInfoResponse&>(m).url);
         EXPECT_STREQ("10.0.0.9", static_cast<KGMCUCarInfoResponse&>(m).ip);
       },
       Old},
      // A missing "token" fails the read, but what came before it is kept
      // and what comes after it is not touched.
      {"answer: no token", 200, false, ResponseText("cuStartCarInfo", Answer("")), -1,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUCarInfoResponse&>(m);
         EXPECT_EQ(554u, r.port);
         EXPECT_EQ(40000, static_cast<uint16_t>(r.stumport));
         EXPECT_EQ(12u, r.session);
         EXPECT_EQ(5, r.manufacturer);
         for (const char* text : {r.ip, r.url, r.username, r.password}) EXPECT_STREQ("old", text);
       },
       Old},
      {"answer: short body", 200, false, ResponseText("cuStartCarInfo", Answer().substr(0, 40), 100), -1, nullptr},
      {"answer: no body element", 200, false, ResponseText("cuStartCarInfo", "<root><port>1</port></root>"), -1, nullptr},
      {"answer: malformed", 200, false, ResponseText("cuStartCarInfo", "<body><port>1</body>"), -1, nullptr},
      {"stop answer needs useless", 201, false, ResponseText("cuStopCarInfo", "<body></body>"), -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecodeAnyCount(c);
}

}  // namespace
