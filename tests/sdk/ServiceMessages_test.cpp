// The service core's own messages: their bodies byte for byte, and what
// their decoders accept.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messaging/KGMMessageFactory.h"
#include "sdk/CUDpAlarmMessages.h"
#include "sdk/EASHeartBeatMessages.h"
#include "sdk/HeartBeatMessages.h"
#include "sdk/LoginPtsMessages.h"
#include "sdk/NotifyPtsListMessages.h"
#include "sdk/NotifyPtsPictureInfoMessages.h"
#include "sdk/PeccancyAlarmMessages.h"
#include "sdk/RegisterToBlsMessages.h"

namespace {

template <typename T>
struct Owned {
  explicit Owned(KGMMessage* m) : p(static_cast<T*>(m)) {}
  ~Owned() {
    if (p != nullptr) p->Release();
  }
  T* operator->() { return p; }
  T* p;
};

std::string Text(KGMMessage* m) {
  HTTPCommon& http = m->Http();
  return std::string(http.head, static_cast<size_t>(http.encodedLength));
}

std::string BodyOf(KGMMessage* m) {
  EXPECT_EQ(0, m->Encode());
  std::string text = Text(m);
  return text.substr(text.find("\r\n\r\n") + 4);
}

std::string Request(const std::string& operation, const std::string& body) {
  return "POST http://:0/" + operation + " HTTP/1.1\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nKGM_Asynch:operation=" + operation +
         "&session=0&sequence=5&unit=UnKnown&id=0\r\n\r\n" + body;
}

std::string Response(const std::string& operation, const std::string& xml) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(xml.size()) +
         "\r\nKGM_Asynch:operation=" + operation + "&session=0&sequence=5&unit=PCS&id=0\r\n\r\n" +
         xml;
}

// Parses through the factory, so the operation table's creators are used.
KGMMessage* Parse(const std::string& text) {
  std::string buffer = text;
  int consumed = 0;
  return KGMMessageFactory::ParseMessage(&buffer[0], static_cast<uint32_t>(buffer.size()), &consumed);
}

TEST(RegisterToBlsRequest, OptionalPairsAreWrittenOnlyWhenSet) {
  struct Case {
    uint32_t proxyPort;
    const char* marryip;
    const char* tcpAddr;
    const char* tail;
  } cases[] = {
      {0, "", "", "&sn=&"},
      {8080, "", "", "&sn=&proxyPort=8080&"},
      {4294967295u, "", "", "&sn=&"},
      {0, "10.0.0.1", "", "&sn=&marryip=10.0.0.1&"},
      {1, "m", "t:1", "&sn=&proxyPort=1&marryip=m&tcpAddr=t:1"},
  };
  for (const Case& c : cases) {
    Owned<KGMRegisterToBlsRequest> m(CreateRegisterToBlsRequest());
    m->type = 14;
    m->id = 7;
    m->proxyPort = c.proxyPort;
    std::strcpy(m->marryip, c.marryip);
    std::strcpy(m->tcpAddr, c.tcpAddr);
    std::string body = BodyOf(m.p);
    EXPECT_EQ(std::string("type=14&id=7&capability=0&session=0&path=") + c.tail, body);
    EXPECT_NE(std::string::npos, Text(m.p).find("KGM_Asynch:operation=register&session=0&"));
  }
}

TEST(RegisterToBlsResponse, ExpiresAndTimeAreRequiredIdIsNot) {
  Owned<KGMRegisterToBlsResponse> ok(Parse(Response(
      "register", "<body><expires>30</expires><time>9</time></body>")));
  ASSERT_NE(nullptr, ok.p);
  EXPECT_EQ(30u, ok->expires);
  EXPECT_EQ(0u, ok->id);
  EXPECT_EQ(nullptr, Parse(Response("register", "<body><time>9</time></body>")));
  EXPECT_EQ(nullptr, Parse(Response("register", "not xml")));
}

TEST(HeartBeatRequest, FixedBody) {
  Owned<KGMHeartBeatRequest> m(CreateHeartBeatRequest());
  EXPECT_EQ("expires=0&capability=0&session=0&count=0", BodyOf(m.p));
}

TEST(CUDpAlarmRequest, BodyStopsAt8191Characters) {
  Owned<KGMCUDpAlarmRequest> m(CreateCUDpAlarmRequest());
  for (char* path : {m->img0Path, m->img1Path, m->img2Path, m->img3Path, m->img4Path, m->img5Path}) {
    std::memset(path, 'p', 1023);
  }
  std::memset(m->message, 'm', 4095);
  std::string body = BodyOf(m.p);
  EXPECT_EQ(8191u, body.size());
  EXPECT_EQ(std::string::npos, body.find("_nRtPlate3"));
}

TEST(CUDpAlarmRequest, ReceivedImagePathsKeepTheirWholeText) {
  std::string path(300, 'q');
  Owned<KGMCUDpAlarmRequest> m(Parse(Request("cuDpAlarm", "status=257&img0Path=" + path + "&id=x")));
  ASSERT_NE(nullptr, m.p);
  EXPECT_EQ(path, std::string(m->img0Path));
  EXPECT_EQ(1, m->status);  // low 8 bits
  EXPECT_STREQ("x", m->id);
}

TEST(NotifyPtsListRequest, ParseBodySplitsSizeAndXml) {
  Owned<KGMNotifyPtsListRequest> m(CreateNotifyPtsListRequest());
  EXPECT_EQ(-1, m->ParseBody(nullptr, 5));
  EXPECT_EQ(0, m->ParseBody("", 0));
  EXPECT_EQ(0u, m->size);
  EXPECT_STREQ("", m->xml);
  std::string body = "size=4&xml=<a/>";
  EXPECT_EQ(0, m->ParseBody(body.c_str(), static_cast<uint32_t>(body.size())));
  EXPECT_EQ(4u, m->size);
  EXPECT_STREQ("<a/>", m->xml);
  // Only `length` bytes are read, terminated or not.
  const char unterminated[] = {'x', 'm', 'l', '=', '<', 'b', '/', '>', '!', '!'};
  EXPECT_EQ(0, m->ParseBody(unterminated, 8));
  EXPECT_STREQ("<b/>", m->xml);
}

TEST(NotifyPtsListResponse, ResultElementRoundTrip) {
  Owned<KGMNotifyPtsListResponse> m(CreateNotifyPtsListResponse());
  m->result = 3;
  std::string body = BodyOf(m.p);
  EXPECT_NE(std::string::npos, body.find("<result>3</result>"));
  Owned<KGMNotifyPtsListResponse> back(Parse(Text(m.p)));
  ASSERT_NE(nullptr, back.p);
  EXPECT_EQ(3u, back->result);
  EXPECT_EQ(nullptr, Parse(Response("funNotifyPtsList", "<body><other>1</other></body>")));
}

TEST(LoginPts, RequestBodyAndRequiredResponseElements) {
  Owned<KGMLoginPtsRequest> m(CreateLoginPtsRequest());
  std::strcpy(m->username, "qrnc");
  std::strcpy(m->password, "kvt");
  EXPECT_EQ("username=qrnc&password=kvt", BodyOf(m.p));
  Owned<KGMLoginPtsResponse> ok(Parse(Response(
      "funLoginPts", "<body><sessionkey>5</sessionkey><heartbeat>x</heartbeat><useless>0</useless></body>")));
  ASSERT_NE(nullptr, ok.p);
  EXPECT_EQ(5u, ok->sessionkey);
  EXPECT_EQ(0u, ok->heartbeat);
  EXPECT_EQ(nullptr, Parse(Response("funLoginPts",
                                    "<body><sessionkey>5</sessionkey><heartbeat>3</heartbeat></body>")));
}

TEST(EASHeartBeat, KeyOrderDoesNotMatterOnDecode) {
  Owned<KGMEASHeartBeatRequest> m(Parse(Request("easHeartbeat", "expires=5&easId=7")));
  ASSERT_NE(nullptr, m.p);
  EXPECT_EQ(7u, m->easId);
  EXPECT_EQ(0u, m->sessionkey);
  EXPECT_EQ(5u, m->expires);
  Owned<KGMEASHeartBeatResponse> r(Parse(Response(
      "easHeartbeat", "<body><easId>1</easId><sessionkey>2</sessionkey><time/><expires>4</expires></body>")));
  ASSERT_NE(nullptr, r.p);
  EXPECT_EQ(0u, r->time);
  EXPECT_EQ(4u, r->expires);
}

TEST(NotifyPtsPictureInfoRequest, DefaultsAndWireOrder) {
  Owned<KGMNotifyPtsPictureInfoRequest> m(
      Parse(Request("funNotifyPtsPictureInfo", "devid=d&carNum=" + std::string(40, 'c'))));
  ASSERT_NE(nullptr, m.p);
  EXPECT_EQ(1u, m->isNeedStore);
  EXPECT_EQ(31u, std::strlen(m->carNum));
  Owned<KGMNotifyPtsPictureInfoRequest> out(CreateNotifyPtsPictureInfoRequest());
  out->captureTime = 18446744073709551615ull;
  std::string body = BodyOf(out.p);
  EXPECT_EQ(0u, body.find("devid=&devChnId=0&chnId=&"));
  EXPECT_NE(std::string::npos, body.find("&captureTime=18446744073709551615&picGroupStoreID=0&isNeedStore=1&"));
  EXPECT_NE(std::string::npos, body.find("&iLeft=0&iTop=0&iRight=0&iBottom=0"));
  EXPECT_EQ('0', body.back());
}

TEST(PeccancyAlarmRequest, KeysAreCaseSensitiveLiterals) {
  Owned<KGMPeccancyAlarmRequest> m(Parse(Request(
      "peccancyAlarm", "latitude=1&state=3&State=4&message=" + std::string(5000, 'x') + "&AlarmID=z")));
  ASSERT_NE(nullptr, m.p);
  EXPECT_STREQ("", m->latidude);
  EXPECT_EQ(4u, m->State);
  EXPECT_EQ(4095u, std::strlen(m->message));
  EXPECT_STREQ("z", m->AlarmID);
  Owned<KGMPeccancyAlarmRequest> full(CreatePeccancyAlarmRequest());
  std::memset(full->message, 'm', 4095);
  std::string body = BodyOf(full.p);
  EXPECT_EQ(std::string::npos, body.find('&', body.rfind("AlarmID=")));
}

}  // namespace
