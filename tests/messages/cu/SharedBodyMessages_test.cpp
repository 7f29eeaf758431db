// The operations made of shared bodies only: what each body writes for
// these classes and what it takes back.
#include "messages/cu/SharedBodyMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(SharedBodyMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("logout of unit 7", 42, true, [](KGMMessage& m) { As<KGMCULogoutRequest>(m).id = 7; },
             "POST http://:0/cuLogout HTTP/1.1", kOctet, "cuLogout", "id=7"),
      Golden("stop playback of session 12", 53, true,
             [](KGMMessage& m) { As<KGMCUStopPlayBackRequest>(m).session = 12; },
             "POST http://:0/cuStopPlayBack HTTP/1.1", kOctet, "cuStopPlayBack", "session=12"),
      Golden("cancel grant", 88, true, [](KGMMessage& m) { As<KGMCUCancelGrantRequest>(m).session = 3; },
             "POST http://:0/cuCancelGrant HTTP/1.1", kOctet, "cuCancelGrant", "session=3"),
      Golden("video-tag types: the bare text", 140, true, nullptr, "POST  HTTP/1.1", "",
             "cuQueryVideoTagType", ""),
      Golden("all cards: an empty body behind the URL", 177, true, nullptr,
             "POST http://:0/allCardInfo HTTP/1.1", kOctet, "allCardInfo", ""),
      Golden("all user extensions", 178, true, nullptr, "POST http://:0/allUserExtInfo HTTP/1.1",
             kOctet, "allUserExtInfo", ""),
      Golden("stop diagnosis query", 328, true,
             [](KGMMessage& m) { std::strcpy(As<KGMCUStopQueryDiagnosisInfoRequest>(m).id, "q-1"); },
             "POST http://:0/cuStopQueryDiagInfo HTTP/1.1", kOctet, "cuStopQueryDiagInfo", "id=q-1"),
      Golden("frame-type notice: the bare text", 354, true, nullptr, "POST  HTTP/1.1", "",
             "funNotifyDevFrameType", ""),
      Golden("ACC state: the single useless pair", 2227, true, nullptr,
             "POST http://:0/cuQueryACCState HTTP/1.1", kOctet, "cuQueryACCState", "useless="),
      Golden("logout answer", 42, false, nullptr, "HTTP/1.1 200 OK", "text/xml", "cuLogout",
             XmlBody({{"useless", ""}})),
      Golden("DVR volume answer", 1008, false,
             [](KGMMessage& m) { As<KGMAddDvrVolumeResponse>(m).session = 44; }, "HTTP/1.1 200 OK",
             "text/xml", "addDvrVolume", XmlBody({{"session", "44"}})),
      Golden("frame-type answer", 354, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "funNotifyDevFrameType", XmlBody({{"useless", ""}})),
      Golden("ACC state answer: the bare text", 2227, false, nullptr, "HTTP/1.1 200 OK", "",
             "cuQueryACCState", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(SharedBodyMessages, Decodes) {
  const DecodeCase cases[] = {
      {"stop playback: the last session wins", 53, true,
       RequestText("cuStopPlayBack", "session=12&session=34"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(34u, As<KGMCUStopPlayBackRequest>(m).session); }},
      {"cancel grant", 88, true, RequestText("cuCancelGrant", "session=9"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(9u, As<KGMCUCancelGrantRequest>(m).session); }},
      {"logout", 42, true, RequestText("cuLogout", "id=5"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(5u, As<KGMCULogoutRequest>(m).id); }},
      {"stop diagnosis query: an id of 100 keeps 63", 328, true,
       RequestText("cuStopQueryDiagInfo", "id=" + std::string(100, 'i')), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(63, 'i'), As<KGMCUStopQueryDiagnosisInfoRequest>(m).id);
       }},
      {"all cards want the whole body", 177, true, RequestText("allCardInfo", "x", 10), -1, nullptr},
      {"video-tag types still arriving below 8192", 140, true,
       RequestText("cuQueryVideoTagType", "x", 10), -2, nullptr},
      // These three answers take a body without "useless".
      {"logout answer without useless", 42, false, ResponseText("cuLogout", XmlBody({})), kWhole,
       nullptr},
      {"stop-playback answer without useless", 53, false, ResponseText("cuStopPlayBack", XmlBody({})),
       kWhole, nullptr},
      {"stop-playback answer without body", 53, false, ResponseText("cuStopPlayBack", "<x />"), -1,
       nullptr},
      {"cancel-grant answer without useless", 88, false, ResponseText("cuCancelGrant", XmlBody({})),
       -1, nullptr},
      {"snapshot answer", 1001, false, ResponseText("cuSnapPicBak", XmlBody({{"useless", "y"}})),
       kWhole, [](KGMMessage& m) { EXPECT_STREQ("y", m.useless); }},
      {"DVR volume answer without session", 1008, false, ResponseText("addDvrVolume", XmlBody({})),
       -1, nullptr},
      {"ACC state query", 2227, true, RequestText("cuQueryACCState", "useless=on"), kWhole,
       [](KGMMessage& m) { EXPECT_STREQ("on", m.useless); }},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
