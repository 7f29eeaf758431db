// The management family's rows of the operation table: names, ids,
// classes and methods as the operation descriptions give them, and every
// class through Encode, the factory and CreateResponse.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <typeinfo>

#include "ManagementTestSupport.h"
#include "messages/management/DomainMessages.h"
#include "messages/management/FieldlessManagementMessages.h"
#include "messages/management/MenuRightMessages.h"
#include "messages/management/NewsMessages.h"
#include "messages/management/OptionMessages.h"
#include "messages/management/PatrolMessages.h"
#include "messages/management/RecordStatusMessages.h"
#include "messages/management/ServerManagementMessages.h"
#include "messages/management/SharingMessages.h"
#include "messages/management/UserChannelWebMessages.h"
#include "messaging/KGMMessageFactory.h"
#include "messaging/MessageCreators.h"

using namespace mgmt_test;

namespace {

// True when `m` is exactly of class T.
template <class T>
bool Is(const KGMMessage* m) {
  return m != nullptr && typeid(*m) == typeid(T);
}

struct Row {
  uint32_t id;
  const char* name;
  bool (*request)(const KGMMessage*);
  bool (*response)(const KGMMessage*);
  uint32_t responseOperation;  // what the response creator stores
};

const Row kRows[] = {
    {2014, "doorOvertimeRule", &Is<KGMDoorOvertimeRuleRequest>, &Is<KGMDoorOvertimeRuleResponse>, 2014},
    {2015, "getMenuRight", &Is<KGMCUGetMenuRightRequest>, &Is<KGMCUGetMenuRightResponse>, 2015},
    {2017, "webAddAllLinkedDev", &Is<KGMWebAddAllLinkedDeviceRequest>, &Is<KGMWebAddAllLinkedDeviceResponse>, 2017},
    {2018, "webAddLinkedDev", &Is<KGMWebAddLinkedDeviceRequest>, &Is<KGMWebAddLinkedDeviceResponse>, 2018},
    {2019, "webModifyLinkedDev", &Is<KGMWebModifyLinkedDeviceRequest>, &Is<KGMWebModifyLinkedDeviceResponse>, 2019},
    {2020, "webDeleteLinkedDev", &Is<KGMWebDeleteLinkedDeviceRequest>, &Is<KGMWebDeleteLinkedDeviceResponse>, 2020},
    {2021, "cuResetDevice", &Is<KGMCUResetDeviceRequest>, &Is<KGMCUResetDeviceResponse>, 2021},
    {2022, "cuGetDevTreeEx", &Is<KGMCUGetDeviceTreeExRequest>, &Is<KGMCUGetDeviceTreeExResponse>, 2022},
    {2023, "cuOption", &Is<KGMOptionRequest>, &Is<KGMOptionResponse>, 2023},
    {2024, "GetServerDesc", &Is<KGMGetServerDescRequest>, &Is<KGMGetServerDescResponse>, 2024},
    {2025, "GetServersStatus", &Is<KGMGetServersStatusRequest>, &Is<KGMGetServersStatusResponse>, 2025},
    {2026, "ReportServerStatus", &Is<KGMReportServerStatusRequest>, &Is<KGMReportServerStatusResponse>, 2026},
    {2027, "RestartServer", &Is<KGMRestartServerRequest>, &Is<KGMRestartServerResponse>, 2027},
    {2028, "GetRedirectServerList", &Is<KGMFunGetServerListRequest>, &Is<KGMFunGetServerListResponse>, 2028},
    {2029, "AlarmRecordExtend", &Is<KGMAlarmRecordExtendRequest>, &Is<KGMAlarmRecordExtendResponse>, 2029},
    {2030, "cuPatrolPerson", &Is<KGMCUPatrolPersonRequest>, &Is<KGMCUPatrolPersonResponse>, 2030},
    {2031, "cuPatrolAddress", &Is<KGMCUPatrolAddressRequest>, &Is<KGMCUPatrolAddressResponse>, 2031},
    {2032, "cuPatrolEvent", &Is<KGMCUPatrolEventRequest>, &Is<KGMCUPatrolEventResponse>, 2032},
    {2033, "cuPatrolStick", &Is<KGMCUPatrolStickRequest>, &Is<KGMCUPatrolStickResponse>, 2033},
    {2034, "cuPatrolAddressGroups", &Is<KGMCUPatrolAddressGroupsRequest>, &Is<KGMCUPatrolAddressGroupsResponse>, 2034},
    {2035, "cuPatrolMapGroups", &Is<KGMCUPatrolMapGroupsRequest>, &Is<KGMCUPatrolMapGroupsResponse>, 2035},
    {2036, "cuPatrolLinePlan", &Is<KGMCUPatrolLinePlanRequest>, &Is<KGMCUPatrolLinePlanResponse>, 2036},
    {2037, "cuPatrolRecord", &Is<KGMCUPatrolRecordRequest>, &Is<KGMCUPatrolRecordResponse>, 2037},
    {2038, "cuPatrolLine", &Is<KGMCUPatrolLineRequest>, &Is<KGMCUPatrolLineResponse>, 2038},
    {2039, "cuPatrolCallRecord", &Is<KGMCUPatrolCallRecordRequest>, &Is<KGMCUPatrolCallRecordResponse>, 2039},
    {2040, "cuPatrolMsgUpdate", &Is<KGMWebPatrolMsgUpdateRequest>, &Is<KGMWebPatrolMsgUpdateResponse>, 2040},
    {2041, "SafeLogin", &Is<KGMSafeLoginRequest>, &Is<KGMSafeLoginResponse>, 2041},
    {2042, "SaveMCaliInfo", &Is<KGMSaveMCaliInfoRequest>, &Is<KGMSaveMCaliInfoResponse>, 2042},
    {2043, "LoadMCaliInfo", &Is<KGMLoadMCaliInfoRequest>, &Is<KGMLoadMCaliInfoResponse>, 2043},
    {2044, "MCaliInfoNotify", &Is<KGMMCaliInfoNotifyRequest>, &Is<KGMMCaliInfoNotifyResponse>, 2044},
    {2045, "cuGetRecordStatusPlus", &Is<KGMCUGetRecordStatusPlusRequest>, &Is<KGMCUGetRecordStatusPlusResponse>, 157},
    {2046, "funGetRecordStatusPlus", &Is<KGMFunGetRecordStatusPlusRequest>, &Is<KGMFunGetRecordStatusPlusResponse>, 157},
    {2047, "userStat", &Is<KGMCUUserStatRequest>, &Is<KGMCUUserStatResponse>, 2047},
    {2048, "shareVideo", &Is<KGMCUShareVideoRequest>, &Is<KGMCUShareVideoResponse>, 2048},
    {2049, "funShareVideo", &Is<KGMFunShareVideoRequest>, &Is<KGMFunShareVideoResponse>, 2049},
    {2050, "AppAlarm", &Is<KGMAppAlarmRequest>, &Is<KGMAppAlarmResponse>, 2050},
    {2051, "CU_NotifyRelation", &Is<KGMCU_NotifyRelationRequest>, &Is<KGMCU_NotifyRelationResponse>, 2051},
    {2052, "CU_GetUserCameraId", &Is<KGMCU_GetUserCameraIdRequest>, &Is<KGMCU_GetUserCameraIdResponse>, 2052},
    {2053, "CU_CUToCU", &Is<KGMCUToCURequest>, &Is<KGMCUToCUResponse>, 2053},
    {2054, "CU_TalkLog", &Is<KGMCU_TalkLogRequest>, &Is<KGMCU_TalkLogResponse>, 2054},
    {2055, "CU_VideoShare", &Is<KGMCU_VideoShareRequest>, &Is<KGMCU_VideoShareResponse>, 2055},
    {2056, "CU_GetMenuTool", &Is<KGMCU_GetMenuToolRequest>, &Is<KGMCU_GetMenuToolResponse>, 2056},
    {2057, "CU_GetNews", &Is<KGMCU_GetNewsRequest>, &Is<KGMCU_GetNewsResponse>, 2057},
    {2058, "CU_NotifyNewsRequest", &Is<KGMCU_NotifyNewsRequestRequest>, &Is<KGMCU_NotifyNewsRequestResponse>, 2058},
    {2059, "OilFieldInfoRequest", &Is<KGMOilFieldInfoRequest>, &Is<KGMOilFieldInfoResponse>, 2059},
    {2060, "ShareRtspUrl", &Is<KGMShareRtspUrlRequest>, &Is<KGMShareRtspUrlResponse>, 2060},
    {2061, "Web_AddAllUserChn", &Is<KGMWeb_AddAllUserChnRequest>, &Is<KGMWeb_AddAllUserChnResponse>, 2061},
    {2062, "Web_AddUserChn", &Is<KGMWeb_AddUserChnRequest>, &Is<KGMWeb_AddUserChnResponse>, 2062},
    {2063, "Web_ModifyUserChn", &Is<KGMWeb_ModifyUserChnRequest>, &Is<KGMWeb_ModifyUserChnResponse>, 2063},
    {2064, "Web_DeleteUserChn", &Is<KGMWeb_DeleteUserChnRequest>, &Is<KGMWeb_DeleteUserChnResponse>, 2064},
    {2065, "UploadPicture", &Is<KGMUploadPictureRequest>, &Is<KGMUploadPictureResponse>, 2065},
    {2066, "CUGetAllDomainInfo", &Is<KGMCUGetAllDomainInfoRequest>, &Is<KGMCUGetAllDomainInfoResponse>, 2066},
    {2067, "CU_NotifyDomainStatus", &Is<KGMCU_NotifyDomainStatusRequest>, &Is<KGMCU_NotifyDomainStatusResponse>, 2067},
};

std::string Text(KGMMessage& m) {
  return std::string(m.Http().head, static_cast<size_t>(m.Http().encodedLength));
}

void ForgetBody(KGMMessage& m) {
  m.Http().body[0] = '\0';
  m.Http().contentLength = 0;
}

KGMMessage* ParseText(const std::string& text) {
  std::string buffer = text;
  int consumed = 0;
  return KGMMessageFactory::ParseMessage(&buffer[0], static_cast<uint32_t>(buffer.size()),
                                         &consumed);
}

TEST(ManagementOperations, RowsOfTheTable) {
  EXPECT_EQ(53u, std::size(kRows));
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const OperationEntry* entry = FindOperationByName(row.name);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(row.id, static_cast<uint32_t>(entry->id));
    Owned request(entry->requestCreator ? entry->requestCreator() : nullptr);
    Owned response(entry->responseCreator ? entry->responseCreator() : nullptr);
    ASSERT_TRUE(row.request(request.p));
    ASSERT_TRUE(row.response(response.p));
    EXPECT_EQ(row.id, request->operation);
    EXPECT_EQ(METHOD_POST, request->Http().method);
    EXPECT_EQ(row.responseOperation, response->operation);
    EXPECT_EQ(0u, request->unit);
    EXPECT_EQ(0u, response->unit);
  }
  // Names compare byte for byte.
  EXPECT_EQ(nullptr, FindOperationByName("getserverdesc"));
}

// Every request goes out and comes back through the factory as its own
// class with the same fields: encoded again from its fields alone (the
// received body emptied) it gives the same text. The response made for it
// is the row's response class under the row's id, and goes the same way.
TEST(ManagementOperations, FactoryRoundTrips) {
  const int32_t baseline = LiveMessageCount();
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    Owned request(Prepared(row.id, true, nullptr));
    ASSERT_EQ(0, request->Encode());
    const std::string text = Text(*request.p);
    Owned back(ParseText(text));
    ASSERT_TRUE(row.request(back.p)) << text;
    // The destination is the sender's, not part of what arrives.
    auto* received = static_cast<KGMMessageRequest*>(back.p);
    std::strcpy(received->host, "h");
    received->port = 8080;
    ForgetBody(*back.p);
    ASSERT_EQ(0, back->Encode());
    EXPECT_EQ(text, Text(*back.p));

    Owned answer(KGMMessageFactory::CreateResponse(back.p, 200, "OK"));
    ASSERT_TRUE(row.response(answer.p));
    EXPECT_EQ(row.id, answer->operation);
    ASSERT_EQ(0, answer->Encode());
    const std::string answerText = Text(*answer.p);
    Owned answerBack(ParseText(answerText));
    ASSERT_TRUE(row.response(answerBack.p)) << answerText;
    ForgetBody(*answerBack.p);
    ASSERT_EQ(0, answerBack->Encode());
    EXPECT_EQ(answerText, Text(*answerBack.p));
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

// The extended menu-right request (its row is the traffic family's) goes
// through the factory when that row is filled in.
TEST(ManagementOperations, ExtendedMenuRightRequestRoundTrip) {
  Owned request(NewRequest<2207, KGMCUGetMenuRightExRequest>());
  std::strcpy(dynamic_cast<KGMCUGetMenuRightExRequest*>(request.p)->userId, "u9");
  ASSERT_EQ(0, request->Encode());
  Owned back(NewRequest<2207, KGMCUGetMenuRightExRequest>());
  const std::string text = Text(*request.p);
  ASSERT_GT(back->Decode(text.data(), static_cast<uint32_t>(text.size())), 0);
  EXPECT_STREQ("u9", dynamic_cast<KGMCUGetMenuRightExRequest*>(back.p)->userId);
  ASSERT_EQ(0, back->Encode());
  EXPECT_EQ(text, Text(*back.p));
}

// Documents, lists, texts and buffers the classes own are freed with them.
TEST(ManagementOperations, OwnersFreeWhatTheyHold) {
  const int32_t baseline = LiveMessageCount();
  {
    Owned option(Create(2023, true));
    auto* o = dynamic_cast<KGMOptionRequest*>(option.p);
    o->options.rootName = "opt";
    o->options.entries["a"] = std::string(100, 'x');
    o->attachedBody = new uint8_t[64];
    Owned rights(Create(2015, false));
    dynamic_cast<KGMCUGetMenuRightResponse*>(rights.p)->types.assign(1000, 7);
    Owned share(Create(2048, true));
    auto* s = dynamic_cast<KGMCUShareVideoRequest*>(share.p);
    s->recordList.resize(10);
    s->valueList.assign(10, 1);
    s->payload = new uint8_t[32];
    Owned status(Create(2045, true));
    auto* r = dynamic_cast<KGMCUGetRecordStatusPlusRequest*>(status.p);
    r->texts.assign(5, std::string(50, 't'));
    r->payload = new uint8_t[16];
    Owned server(Create(2024, true));
    dynamic_cast<KGMGetServerDescRequest*>(server.p)->domainID = std::string(500, 'd').c_str();
    Owned patrol(Create(2035, true));
    dynamic_cast<KGMCUPatrolMapGroupsRequest*>(patrol.p)->buffers.SetBody("abc", 3);
    Owned redirect(Create(2028, false));
    dynamic_cast<KGMFunGetServerListResponse*>(redirect.p)->keyedLists["k"].resize(3);
    Owned chat(Create(2053, false));
    dynamic_cast<KGMCUToCUResponse*>(chat.p)->document.entries["m"] = "hi";
    EXPECT_EQ(baseline + 8, LiveMessageCount());
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

}  // namespace
