// cuLogin and cuHeartbeat: their texts byte for byte, what their decoders
// make of received texts, and that the login's secrets stay out of the log.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "messages/cu/LoginMessages.h"
#include "tests/logging/LogCapture.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;
using namespace msgtest::whole_is_one;

const std::string kLoginBody =
    "id=7&username=&password=&_role=0&_macAddr=&auth=0&realm=qrn&nonce=&response=&loginType=0&"
    "cuVersion=";

// XmlHelper's print: tab-indented, empty texts as an open and a close tag.
const std::string kLoginAnswer = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") +
    "<body>\n\t<sessionkey>k1</sessionkey>\n\t<time>-5</time>\n\t<id>9</id>\n"
    "\t<expires>4294967295</expires>\n\t<addr></addr>\n\t<alias></alias>\n"
    "\t<version></version>\n\t<level>0</level>\n\t<userrealname></userrealname>\n"
    "\t<_coding></_coding>\n\t<_codeName></_codeName>\n\t<_clientVersion></_clientVersion>\n"
    "\t<_platFormVersion></_platFormVersion>\n\t<_customerType>0</_customerType>\n"
    "\t<realm>r</realm>\n\t<nonce></nonce>\n\t<hideRecord>0</hideRecord>\n"
    "\t<taskRight>0</taskRight>\n\t<whiteList>0</whiteList>\n\t<previewRight>0</previewRight>\n"
    "\t<salesManId></salesManId>\n\t<isLeader>-1</isLeader>\n\t<callNumber></callNumber>\n"
    "\t<singleSupervise>0</singleSupervise>\n\t<UnifiedConfig>0</UnifiedConfig>\n"
    "\t<curServerTime>0</curServerTime>\n\t<needAlarmType>0</needAlarmType>\n</body>\n";

const std::string kFullLogin =
    "id=4294967295&username=ann&password=pw&_role=-2&_macAddr=00:11&auth=1&realm=&nonce=n0&"
    "response=d1g&loginType=3&cuVersion=5.1";

TEST(LoginMessages, GoldenCase) {
  const std::string heartbeatAnswer = std::string(kXmlDecl) +
                                      "<body>\n  <unit>1</unit>\n  <time>2</time>\n"
                                      "  <expires>60</expires>\n</body>\n";
  const GoldenCase rows[] = {
      {"new login request with id 7", 41, true,
       [](KGMMessage& m) { static_cast<KGMCULoginRequest&>(m).id = 7; },
       "POST http://:0/cuLogin HTTP/1.1", FormHeaders("cuLogin", kLoginBody.size()), kLoginBody},
      {"login request with every text set", 41, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCULoginRequest&>(m);
         std::strcpy(r.host, "10.1.2.3");
         r.port = 8000;
         r.id = 4294967295u;
         std::strcpy(r.username, "ann");
         std::strcpy(r.password, "pw");
         r._role = -2;
         r._macAddr = "00:11";
         r.auth = 1;
         r.response = "d1g";
         r.realm = "";
         r.nonce = "n0";
         r.loginType = 3;
         r.cuVersion = "5.1";
       },
       "POST http://10.1.2.3:8000/cuLogin HTTP/1.1",
       FormHeaders("cuLogin", kFullLogin.size()), kFullLogin},
      {"login answer, every element in wire order", 41, false,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCULoginResponse&>(m);
         std::strcpy(r.sessionkey, "k1");
         r.time = -5;
         r.id = 9;
         r.expires = 4294967295u;
         r.realm = "r";
       },
       "HTTP/1.1 200 OK", XmlHeaders("cuLogin", kLoginAnswer.size()), kLoginAnswer},
      {"heartbeat request", 43, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUHeartBeatRequest&>(m);
         r.id = 7;
         r.expires = 60;
       },
       "POST http://:0/cuHeartbeat HTTP/1.1", FormHeaders("cuHeartbeat", 15), "id=7&expires=60"},
      {"heartbeat answer printed by PrintToBuffer", 43, false,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUHeartBeatResponse&>(m);
         r.unit = 1;
         r.time = 2;
         r.expires = 60;
       },
       "HTTP/1.1 200 OK", XmlHeaders("cuHeartbeat", heartbeatAnswer.size()), heartbeatAnswer},
  };
  for (const GoldenCase& g : rows) RunGolden(g);
}

KGMCULoginRequest& LoginReq(KGMMessage& m) { return static_cast<KGMCULoginRequest&>(m); }
KGMCULoginResponse& LoginResp(KGMMessage& m) { return static_cast<KGMCULoginResponse&>(m); }
KGMCUHeartBeatResponse& Beat(KGMMessage& m) { return static_cast<KGMCUHeartBeatResponse&>(m); }

TEST(LoginMessages, Decode) {
  const std::string u80(80, 'u');
  const std::string n80(80, 'n');
  const DecodeRow rows[] = {
      {"the default login body gives the same fields", 41, true, RequestText("cuLogin", kLoginBody), 1,
       [](KGMMessage& m) {
         EXPECT_EQ(7u, LoginReq(m).id);
         EXPECT_EQ("qrn", LoginReq(m).realm);
         EXPECT_STREQ("", LoginReq(m).username);
         EXPECT_EQ("", LoginReq(m).cuVersion);
       }},
      {"user name cut to 63, nonce whole", 41, true,
       RequestText("cuLogin", "username=" + u80 + "&nonce=" + n80), 1,
       [u80, n80](KGMMessage& m) {
         EXPECT_EQ(u80.substr(0, 63), LoginReq(m).username);
         EXPECT_EQ(n80, LoginReq(m).nonce);
       }},
      {"missing keys: numbers 0, texts empty, realm empty", 41, true,
       RequestText("cuLogin", "password=p"), 1,
       [](KGMMessage& m) {
         EXPECT_STREQ("p", LoginReq(m).password);
         EXPECT_EQ("", LoginReq(m).realm);
         EXPECT_EQ(0u, LoginReq(m).id);
       }},
      {"reads saturate instead of overflowing", 41, true,
       RequestText("cuLogin", "id=99999999999&_role=-99999999999&auth=99999999999&loginType=-1"), 1,
       [](KGMMessage& m) {
         EXPECT_EQ(4294967295u, LoginReq(m).id);
         EXPECT_EQ(INT32_MIN, LoginReq(m)._role);
         EXPECT_EQ(INT32_MAX, LoginReq(m).auth);
         EXPECT_EQ(-1, LoginReq(m).loginType);
       }},
      {"short login body", 41, true, RequestText("cuLogin", "id=1", 10), -1, nullptr},
      {"login answer: the root's name plays no part", 41, false,
       ResponseText("cuLogin", "<reply><sessionkey>abc</sessionkey></reply>"), 1,
       [](KGMMessage& m) { EXPECT_STREQ("abc", LoginResp(m).sessionkey); }},
      {"login answer without isLeader reads 0; unsigned values whole", 41, false,
       ResponseText("cuLogin", "<body><id>4294967295</id><curServerTime>3000000000</curServerTime>"
                               "<sessionkey>0123456789abcdefXYZ</sessionkey></body>"),
       1,
       [](KGMMessage& m) {
         EXPECT_EQ(0, LoginResp(m).isLeader);
         EXPECT_EQ(4294967295u, LoginResp(m).id);
         EXPECT_EQ(3000000000u, LoginResp(m).curServerTime);
         EXPECT_STREQ("0123456789abcde", LoginResp(m).sessionkey);
       }},
      {"login answer that is no XML reads as empty", 41, false,
       ResponseText("cuLogin", "this is <not xml"), 1,
       [](KGMMessage& m) {
         EXPECT_EQ(0, LoginResp(m).isLeader);
         EXPECT_STREQ("", LoginResp(m).sessionkey);
       }},
      {"login answer with a short body", 41, false, ResponseText("cuLogin", "<body/>", 99), -1,
       nullptr},
      {"heartbeat request keys in any order", 43, true, RequestText("cuHeartbeat", "expires=30&id=5"), 1,
       [](KGMMessage& m) {
         EXPECT_EQ(5u, static_cast<KGMCUHeartBeatRequest&>(m).id);
         EXPECT_EQ(30u, static_cast<KGMCUHeartBeatRequest&>(m).expires);
       }},
      {"heartbeat answer", 43, false,
       ResponseText("cuHeartbeat", "<body><unit>4</unit><time>5</time><expires>6</expires></body>"), 1,
       [](KGMMessage& m) { EXPECT_EQ(6u, Beat(m).expires); }},
      {"heartbeat answer without expires fails, earlier fields kept", 43, false,
       ResponseText("cuHeartbeat", "<body><unit>4</unit><time>5</time></body>"), -1,
       [](KGMMessage& m) {
         EXPECT_EQ(4u, Beat(m).unit);
         EXPECT_EQ(5u, Beat(m).time);
         EXPECT_EQ(0u, Beat(m).expires);
       }},
      {"heartbeat answer that is no XML", 43, false, ResponseText("cuHeartbeat", "<body><unit>"), -1,
       nullptr},
  };
  for (const DecodeRow& row : rows) CheckDecode(row);
}

TEST(LoginMessages, SecretsNeverReachTheLog) {
  LogCapture log;
  // A password that cannot travel as a form value is refused; the log line
  // names neither it nor the digest.
  Owned<KGMCULoginRequest> request(NewRequestOf(41));
  std::strcpy(request->password, "pa&ss=w0rd");
  request->response = "dig&est=X";
  EXPECT_EQ(-1, request->Encode());
  // A broken answer is logged without the session key it holds.
  Owned<KGMCULoginResponse> answer(NewResponseOf(41));
  std::string broken = ResponseText("cuLogin", "<body><sessionkey>S3SS10NK3Y</sessionkey><x>");
  EXPECT_LT(0, answer->Decode(broken.c_str(), static_cast<uint32_t>(broken.size())));
  ASSERT_FALSE(log.lines.empty());
  for (const std::string& line : log.lines) {
    EXPECT_EQ(std::string::npos, line.find("pa&ss")) << line;
    EXPECT_EQ(std::string::npos, line.find("dig&est")) << line;
    EXPECT_EQ(std::string::npos, line.find("PPPP")) << line;
    EXPECT_EQ(std::string::npos, line.find("S3SS10NK3Y")) << line;
  }
}

}  // namespace

namespace {

TEST(LoginMessages, AnAnswerOverTheBodyIsRefusedNotCut) {
  Owned<KGMCULoginResponse> m(NewResponseOf(41));
  m->realm.assign(7000, 'r');
  EXPECT_EQ(0, m->Encode());  // still fits
  m->nonce.assign(2000, 'n');
  EXPECT_EQ(-1, m->Encode());
}

}  // namespace

namespace {

TEST(LoginMessages, ALoginBodyOverTheLimitIsCutAndCountedAsSent) {
  Owned<KGMCULoginRequest> m(NewRequestOf(41));
  m->_macAddr.assign(9000, 'm');
  Encoded e = EncodeAndSplit(*m.raw());
  ASSERT_EQ(0, e.result);
  EXPECT_EQ(8191u, e.body.size());
  EXPECT_EQ("Content-Length: 8191", e.headers[0]);
  EXPECT_EQ(0u, e.body.find("id=0&username=&password=&_role=0&_macAddr=mmm"));
}

}  // namespace
