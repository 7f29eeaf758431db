// Posts to the web administration: the organisation, device and
// linked-resource cascade posts (360 to 368, 2016).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/vehicle/WebCascadeMessages.h"
#include "tests/messages/vehicle/VehicleTestSupport.h"

namespace {

using namespace vehicle_test;

const char kFormType[] = "application/x-www-form-urlencoded;charset=UTF-8";

void Web(KGMMessage& m) { std::strcpy(static_cast<KGMMessageRequest&>(m).host, "web.example:8080"); }

template <typename T>
void Delete(KGMMessage& m, char (T::*code)[4096], const char* text) {
  Web(m);
  auto& r = static_cast<T&>(m);
  r.sessionId = 5;
  r.domainId = 2;
  std::strcpy(r.*code, text);
}

std::vector<std::string> WebHeaders(size_t length, const char* name) {
  return Headers(length, kFormType, name);
}

TEST(WebCascadeMessages, Golden) {
  const GoldenCase cases[] = {
      {"delete organisation", 365, true,
       [](KGMMessage& m) { Delete(m, &KGMWebDeleteOrganizationRequest::orgCode, "A1"); },
       "POST http://web.example:8080/admin/cascade_deleteOrg.action HTTP/1.1",
       WebHeaders(33, "deleteOrganization"), "sessionId=5&domainId=2&orgCode=A1"},
      {"delete device writes domainId first", 367, true,
       [](KGMMessage& m) { Delete(m, &KGMWebDeleteDeviceRequest::deviceCode, "A1"); },
       "POST http://web.example:8080/admin/cascade_deleteDev.action HTTP/1.1",
       WebHeaders(36, "deleteDevice"), "domainId=2&sessionId=5&deviceCode=A1"},
      {"change owner", 368, true,
       [](KGMMessage& m) { Delete(m, &KGMWebChangeChnOwerRequest::channelId, "C9"); },
       "POST http://web.example:8080/admin/cascade_changeChnOwer.action HTTP/1.1",
       WebHeaders(35, "changeChannelOwer"), "domainId=2&sessionId=5&channelId=C9"},
      {"delete behind the sender's text", 365, true,
       [](KGMMessage& m) {
         std::strcpy(static_cast<KGMMessageRequest&>(m).body, "x=1&");
         Delete(m, &KGMWebDeleteOrganizationRequest::orgCode, "A1");
       },
       "POST http://web.example:8080/admin/cascade_deleteOrg.action HTTP/1.1",
       WebHeaders(37, "deleteOrganization"), "x=1&sessionId=5&domainId=2&orgCode=A1"},
      {"add device: fields never reach the wire", 363, true,
       [](KGMMessage& m) {
         Web(m);
         auto& r = static_cast<KGMWebAddDeviceRequest&>(m);
         r.numberA = 4;
         std::strcpy(r.text, "unsent");
       },
       "POST http://web.example:8080/admin/cascade_addDev.action HTTP/1.1",
       WebHeaders(0, "addDevice"), ""},
      {"add organisation sends the sender's form", 361, true,
       [](KGMMessage& m) {
         Web(m);
         std::strcpy(static_cast<KGMMessageRequest&>(m).body, "name=North&code=01");
       },
       "POST http://web.example:8080/admin/cascade_addOrg.action HTTP/1.1",
       WebHeaders(18, "addOrganization"), "name=North&code=01"},
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(WebCascadeMessages, EveryPostHasItsPath) {
  const struct {
    uint32_t id;
    const char* path;
  } posts[] = {
      {360, "/admin/cascade_addAllOrg.action"},   {361, "/admin/cascade_addOrg.action"},
      {362, "/admin/cascade_addAllDev.action"},   {363, "/admin/cascade_addDev.action"},
      {364, "/admin/cascade_modifyOrg.action"},   {365, "/admin/cascade_deleteOrg.action"},
      {366, "/admin/cascade_modifyDev.action"},   {367, "/admin/cascade_deleteDev.action"},
      {368, "/admin/cascade_changeChnOwer.action"}, {2016, "/admin/cascade_linkedResource.action"},
  };
  for (const auto& p : posts) {
    SCOPED_TRACE(p.id);
    Owned<> m(NewFromRow(p.id, true));
    Web(*m);
    Encoded e = EncodeAndSplit(*m);
    EXPECT_EQ(0, e.result);
    EXPECT_EQ(std::string("POST http://web.example:8080") + p.path + " HTTP/1.1", e.startLine);
    EXPECT_EQ(kFormType, HeaderValue(e, "Content-Type"));
  }
}

TEST(WebCascadeMessages, Decode) {
  struct Case {
    const char* name;
    std::string body;
    long declared;
    int result;  // 0: the byte count
    const char* resultText;
  };
  const Case cases[] = {
      {"short reply", "ok", -1, 0, "ok"},
      {"long reply keeps 15", std::string(40, 'r'), -1, 0, "rrrrrrrrrrrrrrr"},
      {"incomplete", "ok", 50, -1, ""},
  };
  for (uint32_t op : {360u, 365u, 368u}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(op) + " " + c.name);
      Owned<KGMWebResultResponse> m(NewResponseOf<KGMWebResultResponse>(op));
      int r = DecodeText(*m, ResponseText("addAllOrganization", c.body, c.declared));
      if (c.result == 0) {
        EXPECT_GT(r, 0);
      } else {
        EXPECT_EQ(c.result, r);
      }
      EXPECT_STREQ(c.resultText, m->resultText);
    }
  }
  Owned<> linked(NewFromRow(2016, false));
  EXPECT_EQ(-1, DecodeText(*linked, ResponseText("webLinkedResource", "ok", 9000)));
  EXPECT_GT(DecodeText(*linked, ResponseText("webLinkedResource", "ok")), 0);

  // A received post keeps its form in the body and reads no field.
  Owned<KGMWebDeleteDeviceRequest> post(NewRequestOf<KGMWebDeleteDeviceRequest>(367));
  EXPECT_GT(DecodeText(*post, RequestText("deleteDevice", "domainId=2&sessionId=5&deviceCode=A1")), 0);
  EXPECT_STREQ("domainId=2&sessionId=5&deviceCode=A1", post->body);
  EXPECT_EQ(0u, post->domainId);
  EXPECT_EQ(-1, DecodeText(*post, RequestText("deleteDevice", "x", 9000)));
}

}  // namespace
