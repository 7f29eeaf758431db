// Resource, login and server-information messages.
#include "messages/server/ResourceMessages.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "tests/messages/MessageTestKit.h"
#include "messaging/CMessageLayer.h"
#include "messaging/CNetReceiver.h"
#include "messaging/IMessageHandler.h"
#include "tests/messaging/MessageLayerTestPeer.h"

using namespace msgtest::response_rows;

namespace {

const char* const kForm = "application/octet-stream";
const char* const kXml = "text/xml";

using Info = KGMGetServerInfoResponse;

TEST(ResourceMessages, Golden) {
  const std::string longUrl(400, 'u');
  const std::string longIp(70, '1');
  const Golden cases[] = {
      {"resource question", 316, false,
       [](KGMMessage& m) { As<KGMGetResourceRequest>(m).ResURL = "http://x/a.jpg"; },
       "POST http://h:7/GetResource HTTP/1.1", kForm, "ResURL=http://x/a.jpg"},
      {"resource URL cut to 376 characters", 316, false,
       [&](KGMMessage& m) { As<KGMGetResourceRequest>(m).ResURL = longUrl; },
       "POST http://h:7/GetResource HTTP/1.1", kForm, "ResURL=" + longUrl.substr(0, 376)},
      {"resource sent with the sender's body", 317, false,
       [](KGMMessage& m) { std::strcpy(m.Http().body, "raw"); },
       "POST http://h:7/SendResource HTTP/1.1", kForm, "raw"},
      {"login", 318, false,
       [](KGMMessage& m) {
         As<KGMLoginRequest>(m).Expires = 30;
         As<KGMLoginRequest>(m).Param = 2;
       },
       "POST http://h:7/Login HTTP/1.1", kForm, "Expires=30&Param=2"},
      {"server info change", 319, false,
       [](KGMMessage& m) { As<KGMNotifyServerInfoChangeRequest>(m).Type = 3; },
       "POST http://h:7/NotifyServerInfoChange HTTP/1.1", kForm, "Type=3"},
      {"server info question", 320, false, nullptr, "POST http://h:7/GetServerInfo HTTP/1.1", kForm,
       "Type=0"},
      {"empty server info answer", 320, true, nullptr, "HTTP/1.1 200 OK", kXml,
       XmlLines("  <ServerType>0</ServerType>\n")},
      {"units in ascending id, addresses in ascending IP text", 320, true,
       [](KGMMessage& m) {
         auto& r = As<Info>(m);
         r.ServerType = 5;
         r.serverInfo[9];
         r.serverInfo[2]["10.0.0.9"] = 80;
         r.serverInfo[2]["10.0.0.10"] = 81;
         r.serverInfo[-1]["b"] = -3;
       },
       "HTTP/1.1 200 OK", kXml,
       XmlLines("  <ServerType>5</ServerType>\n"
               "  <ServerInfo unitID=\"-1\">\n    <Address>b:-3</Address>\n  </ServerInfo>\n"
               "  <ServerInfo unitID=\"2\">\n    <Address>10.0.0.10:81</Address>\n"
               "    <Address>10.0.0.9:80</Address>\n  </ServerInfo>\n"
               "  <ServerInfo unitID=\"9\" />\n")},
      {"an address text is cut to 63 characters", 320, true,
       [&](KGMMessage& m) { As<Info>(m).serverInfo[1][longIp] = 8; }, "HTTP/1.1 200 OK", kXml,
       XmlLines("  <ServerType>0</ServerType>\n  <ServerInfo unitID=\"1\">\n    <Address>" +
               longIp.substr(0, 63) + "</Address>\n  </ServerInfo>\n")},
      {"login answer", 318, true, nullptr, "HTTP/1.1 200 OK", kXml, UselessXml()},
      {"server info change answer", 319, true, nullptr, "HTTP/1.1 200 OK", kXml, UselessXml()},
      {"resource answer is the head only", 316, true, nullptr, "HTTP/1.1 200 OK", nullptr, ""},
  };
  for (const Golden& g : cases) CheckGolden(g);
}

std::string Units(const std::string& inner) { return ResponseText("GetServerInfo", XmlLines(inner)); }

TEST(ResourceMessages, Decode) {
  const std::string longUrl(1000, 'r');
  const DecodeCase cases[] = {
      {"server info question reads Type -1 as 4294967295", 320, false,
       RequestText("GetServerInfo", "Type=-1"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(4294967295u, As<KGMGetServerInfoRequest>(m).Type); }},
      {"server info change reads Type the same way", 319, false,
       RequestText("NotifyServerInfoChange", "Type=-1"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(4294967295u, As<KGMNotifyServerInfoChangeRequest>(m).Type); }},
      {"login in any order", 318, false, RequestText("Login", "Param=5&Expires=9"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(9u, As<KGMLoginRequest>(m).Expires);
         EXPECT_EQ(5u, As<KGMLoginRequest>(m).Param);
       }},
      {"a long resource URL is assigned whole", 316, false, RequestText("GetResource", "ResURL=" + longUrl),
       kWhole, [&](KGMMessage& m) { EXPECT_EQ(longUrl, As<KGMGetResourceRequest>(m).ResURL); }},
      {"units, a repeated IP and an address without colon", 320, true,
       Units("  <ServerInfo unitID=\"3\"><Address>a:1</Address><Address>nocolon</Address>"
             "<Address>a:2</Address><Address>b:</Address></ServerInfo>\n"
             "  <ServerInfo unitID=\"4\"><Address>only</Address></ServerInfo>\n"
             "  <ServerType>4</ServerType>\n"),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<Info>(m);
         EXPECT_EQ(4u, r.ServerType);
         ASSERT_EQ(1u, r.serverInfo.size());
         EXPECT_EQ((Info::AddressMap{{"a", 2}, {"b", 0}}), r.serverInfo.at(3));
       }},
      {"a unit without unitID gives -202 and keeps the units before it", 320, true,
       Units("  <ServerType>4</ServerType>\n"
             "  <ServerInfo unitID=\"1\"><Address>10.0.0.1:80</Address></ServerInfo>\n"
             "  <ServerInfo><Address>10.0.0.2:80</Address></ServerInfo>\n"),
       kDecodeServerInfoWithoutUnit,
       [](KGMMessage& m) {
         auto& r = As<Info>(m);
         EXPECT_EQ(0u, r.ServerType);
         EXPECT_EQ((Info::UnitMap{{1, {{"10.0.0.1", 80}}}}), r.serverInfo);
       }},
      {"no ServerType leaves it; received units replace held ones", 320, true,
       Units("  <ServerInfo unitID=\"7\"><Address>x:1</Address></ServerInfo>\n"
             "  <ServerInfo unitID=\"8\"></ServerInfo>\n"),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<Info>(m);
         EXPECT_EQ(6u, r.ServerType);
         EXPECT_EQ((Info::UnitMap{{7, {{"x", 1}}}, {8, {{"keep", 2}}}}), r.serverInfo);
       },
       [](KGMMessage& m) {
         auto& r = As<Info>(m);
         r.ServerType = 6;
         r.serverInfo[7]["old"] = 9;
         r.serverInfo[8]["keep"] = 2;
       }},
      {"server info answer waits for a short body", 320, true,
       ResponseText("GetServerInfo", "<body/>", 100), -2, nullptr},
      {"server info answer needs a body root", 320, true, ResponseText("GetServerInfo", "<other/>"), -1,
       nullptr},
      {"login answer waits for a short body", 318, true, ResponseText("Login", UselessXml(), 120), -2,
       nullptr},
      {"server info change answer refuses a short body", 319, true,
       ResponseText("NotifyServerInfoChange", UselessXml(), 120), -1, nullptr},
  };
  for (const DecodeCase& c : cases) CheckDecode(c);
}

class Arrivals : public IMessageHandler {
 public:
  int OnMessage(CMessageLayer*, KGMMessage* m, const char*) override {
    std::lock_guard<std::mutex> lock(mu_);
    operations_.push_back(m->operation);
    return 0;
  }
  std::vector<uint32_t> operations() {
    std::lock_guard<std::mutex> lock(mu_);
    return operations_;
  }

 private:
  std::mutex mu_;
  std::vector<uint32_t> operations_;
};

// A server list the decoder refuses with -202 is dropped by the receive
// path, and the messages behind it on the same connection still arrive.
TEST(ResourceMessages, RefusedServerListDoesNotStopTheConnection) {
  const int baseline = LiveMessageCount();
  ASSERT_TRUE(StartNetReceivers());
  {
    Arrivals handler;
    layertest::LoopbackPeer peer;
    CMessageLayer layer(&handler);
    ASSERT_EQ(0, layer.Connect("127.0.0.1", peer.port(), 3000));
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(peer.Send(Units("  <ServerInfo unitID=\"1\"><Address>a:1</Address></ServerInfo>\n"
                                "  <ServerInfo><Address>b:2</Address></ServerInfo>\n") +
                          RequestText("Login", "Expires=1&Param=2") +
                          Units("  <ServerType>1</ServerType>\n")));
    EXPECT_TRUE(layertest::WaitFor([&] { return handler.operations().size() >= 2; }));
    EXPECT_EQ((std::vector<uint32_t>{318, 320}), handler.operations());
  }
  StopNetReceivers();
  EXPECT_TRUE(layertest::WaitFor([&] { return LiveMessageCount() == baseline; }));
}

}  // namespace
