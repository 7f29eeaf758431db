// Posts to the web administration: the organisation, device and
// linked-resource cascade posts (360 to 368, 2016).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/vehicle/WebCascadeMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;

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

std::function<void(KGMMessage&)> Result(const char* expected) {
  return [expected](KGMMessage& m) { EXPECT_STREQ(expected, static_cast<KGMWebResultResponse&>(m).resultText); };
}

TEST(WebCascadeMessages, Decode) {
  const DecodeCase cases[] = {
      {"short reply", 360, false, ResponseText("addAllOrganization", "ok"), kDecoded, Result("ok")},
      {"long reply keeps 15", 365, false, ResponseText("deleteOrganization", std::string(40, 'r')), kDecoded,
       Result("rrrrrrrrrrrrrrr")},
      {"reply stops at a NUL", 368, false, ResponseText("changeChannelOwer", std::string("ab\0cd", 5)), kDecoded,
       Result("ab")},
      {"incomplete reply", 368, false, ResponseText("changeChannelOwer", "ok", 50), -1, Result("")},
      {"linked resource: incomplete, also above 8192", 2016, false, ResponseText("webLinkedResource", "ok", 9000),
       -1, nullptr},
      {"linked resource", 2016, false, ResponseText("webLinkedResource", "ok"), kDecoded, nullptr},
      // A received post keeps its form in the body and reads no field.
      {"post keeps its form", 367, true,
       RequestText("deleteDevice", "domainId=2&sessionId=5&deviceCode=A1"), kDecoded,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMWebDeleteDeviceRequest&>(m);
         EXPECT_STREQ("domainId=2&sessionId=5&deviceCode=A1", r.body);
         EXPECT_EQ(0u, r.domainId);
         EXPECT_STREQ("", r.deviceCode);
       }},
      {"post: incomplete", 367, true, RequestText("deleteDevice", "x", 9000), -1, nullptr},
      {"sender's post: incomplete", 363, true, RequestText("addDevice", "x", 50), -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecodeAnyCount(c);
}

}  // namespace
