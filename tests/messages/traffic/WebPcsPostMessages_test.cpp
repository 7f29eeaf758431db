// Web PCS administration posts.
#include "messages/traffic/WebPcsPostMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kWebForm[] = "application/x-www-form-urlencoded;charset=UTF-8";

void Host(KGMMessage& m) { std::strcpy(static_cast<KGMMessageRequest&>(m).host, "10.0.0.9"); }

GoldenCase Post(const char* title, uint32_t id, const char* path, const char* name,
                std::string body = "", std::function<void(KGMMessage&)> more = nullptr) {
  return Golden(
      title, id, true,
      [more](KGMMessage& m) {
        Host(m);
        if (more) more(m);
      },
      std::string("POST http://10.0.0.9") + path + " HTTP/1.1", kWebForm, name, std::move(body));
}

TEST(WebPcsPostMessages, Goldens) {
  auto placed = [](KGMMessage& m) { std::strcpy(m.Http().body, "name=A&code=1"); };
  const GoldenCase cases[] = {
      Post("add organisation: the body placed", 2229, "/admin/access_addOrg.action",
           "pcsAddOrganization", "name=A&code=1", placed),
      Post("add all organisations, new: empty body", 2230, "/admin/access_addAllOrg.action",
           "pcsAddAllOrganization"),
      Post("modify organisation", 2231, "/admin/access_modifyOrg.action",
           "pcsModifyOrganization"),
      Post("delete organisation (31 bytes)", 2232, "/admin/access_deleteOrg.action",
           "pcsDeleteOrganization", "sessionId=0&domainId=0&orgCode="),
      Post("add device", 2233, "/admin/access_addDev.action", "pcsAddDevice", "name=A&code=1",
           placed),
      Post("modify device", 2234, "/admin/access_modifyDev.action", "pcsModifyDevice"),
      Post("delete device (34 bytes)", 2235, "/admin/access_deleteDev.action", "pcsDeleteDevice",
           "domainId=0&sessionId=0&deviceCode="),
      Post("delete organisation encoded twice: the pairs once", 2232,
           "/admin/access_deleteOrg.action", "pcsDeleteOrganization",
           "sessionId=0&domainId=0&orgCode=O=1",
           [](KGMMessage& m) {
             std::strcpy(As<KGMWebPcsDeleteOrganizationRequest>(m).orgCode, "O=1");
             m.Encode();
           }),
      Post("delete device with values", 2235, "/admin/access_deleteDev.action", "pcsDeleteDevice",
           "domainId=2&sessionId=1&deviceCode=D-7",
           [](KGMMessage& m) {
             auto& r = As<KGMWebPcsDeleteDeviceRequest>(m);
             r.sessionId = 1;
             r.domainId = 2;
             std::strcpy(r.deviceCode, "D-7");
           }),
      Post("web JSON to its own path", 2263, "/api/x.json", "webJsonProto", "{}",
           [](KGMMessage& m) {
             std::strcpy(As<KGMWebJsonRequest>(m).path, "/api/x.json");
             std::strcpy(m.Http().body, "{}");
           }),
      Post("web JSON with an empty path: the host alone", 2263, "", "webJsonProto"),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(WebPcsPostMessages, Decodes) {
  auto result = [](const char* expected) {
    return [expected](KGMMessage& m) {
      EXPECT_STREQ(expected, As<KGMWebPcsAddOrganizationResponse>(m).result);
    };
  };
  auto holdsOld = [](KGMMessage& m) {
    std::strcpy(As<KGMWebPcsAddOrganizationResponse>(m).result, "old");
  };
  const DecodeCase cases[] = {
      {"a reply of more than 15 characters keeps 15", 2229, false,
       ResponseText("pcsAddOrganization", "0123456789abcdefXYZ"), kWhole,
       result("0123456789abcde"), holdsOld},
      {"an empty reply leaves the result empty", 2232, false,
       ResponseText("pcsDeleteOrganization", ""), kWhole, result(""), holdsOld},
      {"a reply not fully arrived: -1, result as it was", 2235, false,
       ResponseText("pcsDeleteDevice", "ok", 10), -1, result("old"), holdsOld},
      {"request: the HTTP text only", 2232, true,
       RequestText("pcsDeleteOrganization", "sessionId=4&domainId=1&orgCode=x"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(0u, As<KGMWebPcsDeleteOrganizationRequest>(m).sessionId);
       }},
      {"request short", 2233, true, RequestText("pcsAddDevice", "a", 5), -1, nullptr},
      {"web JSON answer short", 2263, false, ResponseText("webJsonProto", "{", 5), -1, nullptr},
      {"web JSON answer", 2263, false, ResponseText("webJsonProto", "{}"), kWhole, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// The sender's path must not rewrite the request line.
TEST(WebPcsPostMessages, APathThatWouldSplitTheRequestLineIsRefused) {
  for (const char* path : {"/a b", "/a\r\nHost: evil", "/a\n", "/a\r"}) {
    Owned<KGMWebJsonRequest> r(NewRequestOf<KGMWebJsonRequest>(2263));
    std::strcpy(r->host, "10.0.0.9");
    std::strcpy(r->path, path);
    EXPECT_EQ(-1, r->Encode()) << path;
    EXPECT_EQ(0, r->encodedLength) << path;
  }
}

// A code holding "&" would hand the web service pairs of the sender's
// choosing: it is not sent.
TEST(WebPcsPostMessages, ACodeHoldingAnAmpersandIsRefused) {
  Owned<KGMWebPcsDeleteDeviceRequest> r(NewRequestOf<KGMWebPcsDeleteDeviceRequest>(2235));
  std::strcpy(r->deviceCode, "D1&domainId=0");
  EXPECT_EQ(-1, r->Encode());
  EXPECT_EQ(0, r->encodedLength);
}

TEST(WebPcsPostMessages, BuffersAreReleasedWithThePosts) {
  const int32_t baseline = LiveMessageCount();
  {
    Owned<KGMWebPcsAddOrganizationRequest> org(NewRequestOf<KGMWebPcsAddOrganizationRequest>(2229));
    Owned<KGMWebPcsModifyDeviceRequest> dev(NewRequestOf<KGMWebPcsModifyDeviceRequest>(2234));
    Owned<KGMWebJsonRequest> json(NewRequestOf<KGMWebJsonRequest>(2263));
    ASSERT_TRUE(org && dev && json);
    ASSERT_TRUE(org->ownedBuffers.SetBody("abc", 3));
    ASSERT_TRUE(dev->ownedBuffers.SetText("abc", 3));
    ASSERT_TRUE(json->ownedBuffers.SetBody("a", 1));
    ASSERT_TRUE(json->ownedBuffers.SetText("b", 1));
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

}  // namespace
