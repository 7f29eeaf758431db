// The vehicle family's rows: every class through the factory and back,
// the response presets, the OP_CLIENT units and the owners of lists, maps
// and buffers dying without a trace.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <typeinfo>

#include "messages/vehicle/ItcDeviceMessages.h"
#include "messages/vehicle/OrganisationMessages.h"
#include "messages/vehicle/VehicleAlarmMessages.h"
#include "messages/vehicle/VehicleSessionMessages.h"
#include "messages/vehicle/WebCascadeMessages.h"
#include "messages/vehicle/ReportMessages.h"
#include "messages/vehicle/SurveyMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;

const uint32_t kVehicleIds[] = {200, 201, 203, 204, 205, 206, 207, 208, 209, 210, 211, 213,
                                216, 217, 218, 352, 360, 361, 362, 363, 364, 365, 366, 367,
                                368, 1026, 1027, 1028, 1029, 1030, 1031, 2000, 2002, 2003,
                                2016, 2122};

std::string Text(KGMMessage& m) {
  HTTPCommon& http = m.Http();
  return std::string(http.head, static_cast<size_t>(http.encodedLength));
}

// Encodes a new object, parses the text through the factory and checks
// that the same class comes back and encodes to the same text.
void RoundTrip(KGMMessage& sent, uint32_t id) {
  ASSERT_EQ(0, sent.Encode());
  const std::string text = Text(sent);
  int consumed = 0;
  Owned<> got(ParseText(text, &consumed));
  ASSERT_TRUE(got) << text;
  EXPECT_EQ(static_cast<int>(text.size()), consumed);
  EXPECT_EQ(typeid(sent).name(), typeid(*got).name());
  EXPECT_EQ(id, got->operation);
  ASSERT_EQ(0, got->Encode());
  EXPECT_EQ(text, Text(*got));
}

TEST(VehicleOperations, EveryClassComesBackThroughTheFactory) {
  const int32_t baseline = LiveMessageCount();
  for (uint32_t id : kVehicleIds) {
    SCOPED_TRACE(id);
    Owned<KGMMessageRequest> request(NewFromRow(id, true));
    ASSERT_TRUE(request);
    EXPECT_EQ(id, request->operation);
    EXPECT_EQ(METHOD_POST, request->method);
    // The two requests whose sender writes the URL get one.
    if (id == 352 || id == 1027) std::strcpy(request->url, "http://pcs:80/x");
    RoundTrip(*request, id);

    // Answers come back under the request's operation.
    Owned<> answer(KGMMessageFactory::CreateResponse(request.get(), 200, "OK"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(id, answer->operation);
    RoundTrip(*answer, id);
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

TEST(VehicleOperations, PresetsAndUnits) {
  const struct {
    uint32_t id;
    uint32_t answerPreset;
    const char* presetName;
    const char* ownName;
  } presets[] = {
      {1027, 47, "cuFunMessage", "cuDeviceModifyMessage"},
      {1028, 47, "cuFunMessage", "cuOrgMessage"},
      {352, 149, "cuIVSAlarm", "cuIVSAlarmWithPic"},
  };
  for (const auto& p : presets) {
    SCOPED_TRACE(p.id);
    Owned<> fromCreator(NewFromRow(p.id, false));
    EXPECT_EQ(p.answerPreset, fromCreator->operation);
    EXPECT_EQ(0, fromCreator->Encode());
    EXPECT_NE(std::string::npos, Text(*fromCreator).find(std::string("operation=") + p.presetName + "&"));
    Owned<> request(NewFromRow(p.id, true));
    Owned<> answer(KGMMessageFactory::CreateResponse(request.get(), 200, "OK"));
    EXPECT_EQ(0, answer->Encode());
    EXPECT_NE(std::string::npos, Text(*answer).find(std::string("operation=") + p.ownName + "&"));
  }
  const struct {
    uint32_t id;
    bool request;
    uint32_t unit;
  } units[] = {{1030, true, 7}, {1030, false, 7}, {1031, true, 7}, {1031, false, 0},
               {1027, true, 7}, {1027, false, 0}, {1028, true, 7},  {1028, false, 0}};
  for (const auto& u : units) {
    SCOPED_TRACE(std::to_string(u.id) + (u.request ? " request" : " answer"));
    Owned<> m(NewFromRow(u.id, u.request));
    EXPECT_EQ(u.unit, m->unit);
  }
}

// A text holding "&" would hand the receiver pairs the sender did not
// mean (an orgCode of x&domainId=9 sets another domain): such a message is
// not encoded at all.
TEST(VehicleOperations, TextsHoldingAmpersandAreRefused) {
  const struct {
    const char* name;
    uint32_t id;
    std::function<void(KGMMessage&)> set;
  } cases[] = {
      {"web orgCode", 365,
       [](KGMMessage& m) { std::strcpy(static_cast<KGMWebDeleteOrganizationRequest&>(m).orgCode, "x&domainId=9"); }},
      {"web deviceCode", 367,
       [](KGMMessage& m) { std::strcpy(static_cast<KGMWebDeleteDeviceRequest&>(m).deviceCode, "a&b=1"); }},
      {"web channelId", 368,
       [](KGMMessage& m) { std::strcpy(static_cast<KGMWebChangeChnOwerRequest&>(m).channelId, "a&b=1"); }},
      {"car info msg1", 200,
       [](KGMMessage& m) { std::strcpy(static_cast<KGMCUCarInfoRequest&>(m).msg1, "p&type=9"); }},
      {"wanted alarm message", 203,
       [](KGMMessage& m) { std::strcpy(static_cast<KGMCUWantedAlarmRequest&>(m).message, "m&isStored=1"); }},
      {"ITC list entry", 204,
       [](KGMMessage& m) { std::strcpy(static_cast<KGMAddITCDeviceRequset&>(m).laneNo[40], "1&port=2"); }},
      {"organisation code", 1030,
       [](KGMMessage& m) { std::strcpy(static_cast<KGMCUGetOrgByIDRequest&>(m).encode, "01&vrpi=1"); }},
      {"device id", 2002,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUGetDeviceTreeRequest&>(m);
         r.count = 1;
         std::strcpy(r.devid[0], "D1&id=3");
       }},
      {"organisation record", 1028,
       [](KGMMessage& m) { std::strcpy(static_cast<KGMCUOrgMessageRequest&>(m).org->mem, "a&op=3"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Owned<> m(NewFromRow(c.id, true));
    c.set(*m);
    EXPECT_EQ(-1, m->Encode());
    EXPECT_STREQ("", m->Http().body);
  }
}

// Objects owning records, maps and buffers free them when they die.
TEST(VehicleOperations, OwnersOfListsMapsAndBuffersLeaveNothingBehind) {
  const int32_t baseline = LiveMessageCount();
  {
    Owned<KGMCUGetOrgByIDRequest> org(NewRequestOf<KGMCUGetOrgByIDRequest>(1030));
    for (int i = 0; i < 100; ++i) org->vrpi.push_back({i, i, i, i, i});
    Owned<KGMCUGetOrgByIDResponse> orgAnswer(NewResponseOf<KGMCUGetOrgByIDResponse>(1030));
    ASSERT_TRUE(orgAnswer->ownedBuffers.SetBody("abc", 3));
    ASSERT_TRUE(orgAnswer->ownedBuffers.SetText("de", 2));
    orgAnswer->records.push_back("r");
    Owned<KGMCUGetDeviceByChannelIDResponse> map(NewResponseOf<KGMCUGetDeviceByChannelIDResponse>(1029));
    map->entries["C1"] = 1;
    Owned<KGMCUDeviceModifyMessageRequest> change(NewRequestOf<KGMCUDeviceModifyMessageRequest>(1027));
    change->data.reset(new uint8_t[16]);
    change->dataLength = 16;
    change->object.reset(new std::string("x"));
    change->entries[1] = DeviceModifyEntry{2, 3};
    Owned<KGMIvsAlarmWithPicRequest> ivs(NewRequestOf<KGMIvsAlarmWithPicRequest>(352));
    ASSERT_TRUE(ivs->ownedBuffers.SetBody("jpg", 3));
    ivs->picture.reset(new uint8_t[8]);
    ivs->pictureLength = 8;
    Owned<KGMFUNBatchSurveyRequest> batch(NewRequestOf<KGMFUNBatchSurveyRequest>(207));
    ASSERT_TRUE(batch->ownedBuffers.SetBody("b", 1));
    Owned<KGMCUOrgMessageRequest> record(NewRequestOf<KGMCUOrgMessageRequest>(1028));
    ASSERT_TRUE(record->org);
    EXPECT_EQ(0u, record->org->id);
    EXPECT_GT(LiveMessageCount(), baseline);
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

}  // namespace
