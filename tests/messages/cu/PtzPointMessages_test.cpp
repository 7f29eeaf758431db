// PTZ moves, preset points, arranged commands and notices: bodies byte for
// byte, the narrow fields, and the answers with and without "useless".
#include "messages/cu/PtzPointMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"
#include "messaging/KGMMessageFactory.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(PtzPointMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("new PTZ move: extend before stop, sn last", 65, true, nullptr,
             "POST http://:0/cuPtz HTTP/1.1", kOctet, "cuPtz",
             "direct=0&stepX=0&stepY=0&clientid=0&channelno=0&id=&extend=0&stop=0&sn="),
      Golden("PTZ move", 65, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUPtzRequest>(m);
               r.direct = 4;
               r.stepX = 5;
               r.stepY = 6;
               r.clientid = 7;
               r.channelno = 1;
               std::strcpy(r.id, "cam");
               r.extend = 2;
               r.stop = 1;
               std::strcpy(r.sn, "n");
             },
             "POST http://:0/cuPtz HTTP/1.1", kOctet, "cuPtz",
             "direct=4&stepX=5&stepY=6&clientid=7&channelno=1&id=cam&extend=2&stop=1&sn=n"),
      Golden("preset point", 78, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUPointRequest>(m);
               r.channelno = 1;
               r.type = 2;
               r.point = 3;
               r.clientid = 4;
               std::strcpy(r.devid, "d");
               std::strcpy(r.filename, "f.jpg");
               std::strcpy(r.begintime, "t0");
               std::strcpy(r.endtime, "t1");
             },
             "POST http://:0/cuPrePoint HTTP/1.1", kOctet, "cuPrePoint",
             "channelno=1&type=2&point=3&clientid=4&devid=d&extend=0&filename=f.jpg&begintime=t0&"
             "endtime=t1&sn="),
      Golden("arranged command", 106, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUPtzArrangeRequest>(m);
               r.clientid = 1;
               r.command = 2;
               r.timelen = 30;
               r.level = 300;
               std::strcpy(r.clientname, "ops");
             },
             "POST http://:0/cuPtzArrange HTTP/1.1", kOctet, "cuPtzArrange",
             "clientid=1&channelno=0&command=2&timelen=30&extend=0&level=300&id=&sn=&clientname=ops"),
      Golden("notice", 107, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUPtzNotifyRequest>(m);
               r.msgtype = 1;
               r.level = 2;
               r.channelno = 3;
               std::strcpy(r.id, "c");
               std::strcpy(r.clientname, "k");
             },
             "POST http://:0/cuPtzNotify HTTP/1.1", kOctet, "cuPtzNotify",
             "msgtype=1&level=2&channelno=3&id=c&clientname=k"),
      Golden("PTZ answer", 65, false,
             [](KGMMessage& m) {
               std::strcpy(As<KGMCUPtzResponse>(m).clientname, "ops");
               As<KGMCUPtzResponse>(m).level = 2;
             },
             "HTTP/1.1 200 OK", "text/xml", "cuPtz",
             XmlBody({{"clientname", "ops"}, {"level", "2"}, {"useless", ""}})),
      Golden("preset answer", 78, false, nullptr, "HTTP/1.1 200 OK", "text/xml", "cuPrePoint",
             XmlBody({{"clientname", ""}, {"level", "0"}, {"useless", ""}})),
      Golden("arranged answer: level then clientname, no useless", 106, false,
             [](KGMMessage& m) { As<KGMCUPtzArrangeResponse>(m).level = 9; }, "HTTP/1.1 200 OK",
             "text/xml", "cuPtzArrange", XmlBody({{"level", "9"}, {"clientname", ""}})),
      Golden("notice answer", 107, false, nullptr, "HTTP/1.1 200 OK", "text/xml", "cuPtzNotify",
             XmlBody({{"useless", ""}})),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(PtzPointMessages, Decodes) {
  const std::string sn63(63, 's');
  const DecodeCase cases[] = {
      {"PTZ move: narrow fields keep their low bits", 65, true,
       RequestText("cuPtz", "direct=257&stepX=300&stepY=2&stop=1&extend=5&sn=x"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUPtzRequest>(m);
         EXPECT_EQ(1u, r.direct);
         EXPECT_EQ(44u, r.stepX);
         EXPECT_EQ(2u, r.stepY);
         EXPECT_EQ(1u, r.stop);
         EXPECT_EQ(5u, r.extend);
         EXPECT_STREQ("x", r.sn);
       }},
      {"preset: filename of 40 keeps 31, sn of 63 whole", 78, true,
       RequestText("cuPrePoint", "filename=" + std::string(40, 'f') + "&sn=" + sn63 + "&point=258"),
       kWhole,
       [sn63](KGMMessage& m) {
         auto& r = As<KGMCUPointRequest>(m);
         EXPECT_EQ(std::string(31, 'f'), r.filename);
         EXPECT_EQ(sn63, r.sn);
         EXPECT_EQ(2u, r.point);
       }},
      {"notice: level 300 keeps 44", 107, true, RequestText("cuPtzNotify", "level=300&msgtype=4"),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(44u, As<KGMCUPtzNotifyRequest>(m).level);
         EXPECT_EQ(4u, As<KGMCUPtzNotifyRequest>(m).msgtype);
       }},
      {"arranged: level 300 stays 300", 106, true, RequestText("cuPtzArrange", "level=300"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(300u, As<KGMCUPtzArrangeRequest>(m).level); }},
      {"PTZ answer with useless only", 65, false, ResponseText("cuPtz", XmlBody({{"useless", "ok"}})),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_STREQ("", As<KGMCUPtzResponse>(m).clientname);
         EXPECT_STREQ("ok", m.useless);
       }},
      {"PTZ answer without useless", 65, false,
       ResponseText("cuPtz", XmlBody({{"clientname", "c"}, {"level", "1"}})), -1, nullptr},
      {"preset answer: level 258 keeps 2", 78, false,
       ResponseText("cuPrePoint", XmlBody({{"level", "258"}, {"useless", ""}})), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(2u, As<KGMCUPointResponse>(m).level); }},
      {"arranged answer with neither element", 106, false, ResponseText("cuPtzArrange", XmlBody({})),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(0u, As<KGMCUPtzArrangeResponse>(m).level);
         EXPECT_STREQ("", As<KGMCUPtzArrangeResponse>(m).clientname);
       }},
      {"arranged answer: level 300 keeps 44", 106, false,
       ResponseText("cuPtzArrange", XmlBody({{"clientname", "n"}, {"level", "300"}})), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(44u, As<KGMCUPtzArrangeResponse>(m).level);
         EXPECT_STREQ("n", As<KGMCUPtzArrangeResponse>(m).clientname);
       }},
      {"arranged answer without body", 106, false, ResponseText("cuPtzArrange", "<x />"), -1,
       nullptr},
      {"notice answer without useless", 107, false, ResponseText("cuPtzNotify", XmlBody({})), -1,
       nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// "prePoint" is answered by the preset-point answer; made for a received
// request it carries the request's operation, 79.
TEST(PtzPointMessages, PrePointAnswerCarriesItsOwnOperation) {
  Owned<> fresh(NewFromRow(79, false));
  ASSERT_TRUE(fresh);
  EXPECT_NE(nullptr, dynamic_cast<KGMCUPointResponse*>(fresh.get()));
  EXPECT_EQ(78u, fresh->operation);

  Owned<KGMCUPointRequest> request(NewRequestOf<KGMCUPointRequest>(78));
  request->operation = 79;
  request->sequence = 12;
  Owned<> answer(KGMMessageFactory::CreateResponse(request.get(), 200, "OK"));
  ASSERT_TRUE(answer);
  EXPECT_NE(nullptr, dynamic_cast<KGMCUPointResponse*>(answer.get()));
  EXPECT_EQ(79u, answer->operation);
  EXPECT_EQ(12u, answer->sequence);
  Encoded e = EncodeAndSplit(*answer);
  EXPECT_EQ(0, e.result);
  EXPECT_EQ("prePoint", HeaderValue(e, "KGM_Asynch").substr(10, 8));
}

}  // namespace
