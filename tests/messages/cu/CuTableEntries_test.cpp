// The operation-table entries of the client unit: every one of the 76
// rows by name, classes, bases, method, the operation ids the creators
// store and the start values that are not zero, and a factory round trip
// of every class of the alarm, control and device-management share.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "messages/MessageTestKit.h"
#include "messages/cu/AlarmMessages.h"
#include "messages/cu/AlarmQueryMessages.h"
#include "messages/cu/AreaPictureQueryMessages.h"
#include "messages/cu/DiagnosisQueryMessages.h"
#include "messages/cu/LoginMessages.h"
#include "messages/cu/PasswordUdiskMessages.h"
#include "messaging/KGMLargeMessage.h"
#include "messaging/KGMMessageFactory.h"

using namespace msgtest;

namespace {

std::string ClassName(const KGMMessage& m) {
  int status = 0;
  char* d = abi::__cxa_demangle(typeid(m).name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && d) ? d : typeid(m).name();
  std::free(d);
  return name;
}

enum Base { kPlain, kLargeRequest, kLargeResponse };

struct Entry {
  uint32_t id;
  const char* name;
  const char* request;
  const char* response;
  uint32_t responseOperation;  // what the response creator stores
  Base base;                   // the one class of the row on a large base
};

// Typed from the table of the client unit's entries.
const Entry kEntries[] = {
    {41, "cuLogin", "KGMCULoginRequest", "KGMCULoginResponse", 41, kPlain},
    {42, "cuLogout", "KGMCULogoutRequest", "KGMCULogoutResponse", 42, kPlain},
    {43, "cuHeartbeat", "KGMCUHeartBeatRequest", "KGMCUHeartBeatResponse", 43, kPlain},
    {44, "cuGetFile", "KGMCUGetFileRequest", "KGMCUGetFileResponse", 44, kPlain},
    {46, "cuChangePassword", "KGMCUChangePasswordRequest", "KGMCUChangePasswordResponse", 46, kPlain},
    {47, "cuFunMessage", "KGMCUMessageRequest", "KGMCUMessageResponse", 47, kPlain},
    {48, "cuGetUserGroups", "KGMCUGetUsergroupRequest", "KGMCUGetUsergroupResponse", 48, kPlain},
    {53, "cuStopPlayBack", "KGMCUStopPlayBackRequest", "KGMCUStopPlayBackResponse", 53, kPlain},
    {62, "cuAlarm", "KGMCUAlarmRequest", "KGMCUAlarmResponse", 62, kPlain},
    {63, "cuGetDeviceStatus", "KGMCUGetDeviceStatusRequest", "KGMCUGetDeviceStatusResponse", 63, kPlain},
    {64, "cuDeviceStatus", "KGMCUDeviceStatusRequest", "KGMCUDeviceStatusResponse", 64, kPlain},
    {65, "cuPtz", "KGMCUPtzRequest", "KGMCUPtzResponse", 65, kPlain},
    {66, "cuConnectToDMS", "KGMCUConnectToDMSRequest", "KGMCUConnectToDMSResponse", 66, kPlain},
    {67, "cuDeviceGrant", "KGMCUDeviceGrantRequest", "KGMCUDeviceGrantResponse", 67, kPlain},
    {75, "cuCameraOperation", "KGMCUCameraOperationRequest", "KGMCUCameraOperationResponse", 75, kPlain},
    {76, "cuLoadCruise", "KGMCULoadCruiseRequest", "KGMCULoadCruiseResponse", 76, kPlain},
    {78, "cuPrePoint", "KGMCUPointRequest", "KGMCUPointResponse", 78, kPlain},
    {80, "cuDevSet", "KGMCUDeviceSetRequest", "KGMCUDeviceSetResponse", 80, kPlain},
    {81, "cuQueryDevSetting", "KGMCUQueryDeviceSettingRequest", "KGMCUQueryDeviceSettingResponse", 81, kPlain},
    {87, "cuLoadData", "KGMCULoadDataRequest", "KGMCULoadDataResponse", 87, kPlain},
    {88, "cuCancelGrant", "KGMCUCancelGrantRequest", "KGMCUCancelGrantResponse", 88, kPlain},
    {89, "cuStopMatrix", "KGMCUMatrixStopRequest", "KGMCUMatrixStopResponse", 89, kPlain},
    {90, "cuStartMatrix", "KGMCUMatrixStartRequest", "KGMCUMatrixStartResponse", 90, kPlain},
    {95, "cuCloseMatrix", "KGMCUMatrixCloseRequest", "KGMCUMatrixStopResponse", 89, kPlain},
    {106, "cuPtzArrange", "KGMCUPtzArrangeRequest", "KGMCUPtzArrangeResponse", 106, kPlain},
    {107, "cuPtzNotify", "KGMCUPtzNotifyRequest", "KGMCUPtzNotifyResponse", 107, kPlain},
    {108, "cuAlarmUpdate", "KGMCUAlarmUpdateRequest", "KGMCUAlarmUpdateResponse", 108, kPlain},
    {109, "cuQueryAlarm", "KGMCUQueryAlarmRequest", "KGMCUQueryAlarmResponse", 109, kPlain},
    {115, "cuControlOut", "KGMCUControlOutRequest", "KGMCUControlOutResponse", 115, kPlain},
    {132, "cuEnvReport", "KGMCUEnvReportRequest", "KGMCUEnvReportResponse", 132, kPlain},
    {133, "cuEnvQuery", "KGMCUEnvQueryRequest", "KGMCUEnvQueryResponse", 133, kLargeResponse},
    {135, "cuDoorProgram", "KGMCUDoorProgramRequest", "KGMCUDoorProgramResponse", 135, kLargeRequest},
    {140, "cuQueryVideoTagType", "KGMCUQueryVideoTagTypeRequest", "KGMCUQueryVideoTagTypeResponse", 140, kPlain},
    {147, "cuControlMatrix", "KGMCUMatrixControlRequest", "KGMCUMatrixControlResponse", 147, kPlain},
    {148, "cuGetIVSRule", "KGMCUGetIVSRuleRequest", "KGMCUGetIVSRuleResponse", 148, kPlain},
    {149, "cuIVSAlarm", "KGMIvsAlarmRequest", "KGMIvsAlarmResponse", 149, kPlain},
    {151, "cuIVSAlarmPic", "KGMIvsAlarmPicRequest", "KGMIvsAlarmPicResponse", 151, kPlain},
    {152, "cuGetIVSAlarmPic", "KGMGetIvsAlarmPicRequest", "KGMGetIvsAlarmPicResponse", 152, kPlain},
    {156, "cuGetServerList", "KGMCUGetServerListRequest", "KGMCUGetServerListResponse", 156, kPlain},
    {157, "cuGetRecordStatus", "KGMCUGetRecordStatusRequest", "KGMCUGetRecordStatusResponse", 157, kPlain},
    {159, "cuCheckUdisk", "KGMCUCheckUdiskIdRequest", "KGMCUCheckUdiskIdResponse", 159, kPlain},
    {161, "cuQueryCarInfo", "KGMCUQueryCarInfoRequest", "KGMCUQueryCarInfoResponse", 161, kPlain},
    {164, "cuSetDoorAuth", "KGMCUSetDoorAuthRequest", "KGMCUSetDoorAuthResponse", 0, kPlain},
    {165, "cuGetDoorAuth", "KGMCUGetDoorAuthRequest", "KGMCUGetDoorAuthResponse", 165, kLargeResponse},
    {166, "cuDelDoorAuth", "KGMCUDelDoorAuthRequest", "KGMCUDelDoorAuthResponse", 0, kPlain},
    {168, "alarmTypeQuery", "KGMCUAlarmTypeQueryRequest", "KGMCUAlarmTypeQueryResponse", 168, kLargeResponse},
    {169, "datetimeTempQuery", "KGMCUDatetimeTemplateQueryRequest", "KGMCUDatetimeTemplateQueryResponse", 169, kLargeResponse},
    {171, "cuQueryAlarmCount", "KGMCUQueryAlarmCountRequest", "KGMCUQueryAlarmCountResponse", 171, kPlain},
    {173, "cuGetGroup", "KGMCUGetGroupRequest", "KGMCUGetGroupResponse", 173, kPlain},
    {174, "cuGetDevDms", "KGMCUGetDevDmsRequest", "KGMCUGetDevDmsResponse", 174, kPlain},
    {177, "allCardInfo", "KGMAllCardInfoRequest", "KGMAllCardInfoResponse", 177, kPlain},
    {178, "allUserExtInfo", "KGMAllUserExtInfoRequest", "KGMAllUserExtInfoResponse", 178, kPlain},
    {323, "cuGetDomainADSInfos", "KGMCUGetDomainInfoRequest", "KGMCUGetDomainInfoResponse", 323, kPlain},
    {324, "cuGetDomainADSAddress", "KGMCUGetDomainADSByIdRequest", "KGMCUGetDomainADSByIdResponse", 324, kPlain},
    {325, "cuQueryDiagId", "KGMCUQueryDiagnosisIdRequest", "KGMCUQueryDiagnosisIdResponse", 325, kPlain},
    {326, "cuQueryDiagCount", "KGMCUQueryDiagnosisCountRequest", "KGMCUQueryDiagnosisCountResponse", 326, kPlain},
    {328, "cuStopQueryDiagInfo", "KGMCUStopQueryDiagnosisInfoRequest", "KGMCUStopQueryDiagnosisInfoResponse", 328, kPlain},
    {333, "cuOperateLog", "KGMCUOperateLogRequest", "KGMCUOperateLogResponse", 333, kPlain},
    {353, "cuGetDeviceStreamType", "KGMCUGetDeviceStreamTypeRequest", "KGMCUGetDeviceStreamTypeResponse", 353, kPlain},
    {354, "funNotifyDevFrameType", "KGMNotifyDevFrameTypeRequest", "KGMotifyDevFrameTypeResponse", 354, kPlain},
    {1001, "cuSnapPicBak", "KGMCUSnapBakRequest", "KGMCUSnapBakResponse", 1001, kPlain},
    {1005, "cuOsdAlarm", "KGMCUOSDAlarmRequest", "KGMCUOSDAlarmResponse", 1005, kPlain},
    {1007, "cuModifyPathPlan", "KGMCUModifyPathPlanRequest", "KGMCUModifyPathPlanResponse", 1007, kPlain},
    {1008, "addDvrVolume", "KGMAddDvrVolumeRequest", "KGMAddDvrVolumeResponse", 1008, kPlain},
    {1009, "cuDeviceStatusVolume", "KGMCUDeviceStatusVolumeRequest", "KGMCUDeviceStatusVolumeResponse", 1009, kPlain},
    {1010, "cuLoadAreaInfo", "KGMCUGetAreaInfoRequest", "KGMCUGetAreaInfoResponse", 1010, kPlain},
    {1012, "cuDeleteAreaInfo", "KGMCUDeleteAreaInfoRequest", "KGMCUDeleteAreaInfoResponse", 1012, kPlain},
    {1013, "cuGetDeviceAreaRelation", "KGMCUGetDeviceAreaRequest", "KGMCUGetDeviceAreaResponse", 1013, kPlain},
    {1015, "cuModifyDevAreaInfos", "KGMCUModifyDevAreaRelationRequest", "KGMCUModifyDevAreaRelationResponse", 1015, kPlain},
    {1016, "cuGetAreaPoints", "KGMCUGetAreaPointsRequest", "KGMCUGetAreaPointsResponse", 1016, kPlain},
    {1020, "cuGetBusInfo", "KGMCUGetBusInfoRequest", "KGMCUGetBusInfoResponse", 1020, kPlain},
    {1022, "cuGetPicInfo", "KGMCUGetPicInfoRequest", "KGMCUGetPicInfoResponse", 1022, kPlain},
    {1023, "cuDownLoadPicFile", "KGMCUDownLoadPicFileRequest", "KGMCUDownLoadPicFileResponse", 1023, kPlain},
    {1025, "cuGetDeviceInfo", "KGMCUGetDeviceInfoRequest", "KGMCUGetDeviceInfoResponse", 1025, kPlain},
    {2192, "cuQueryAlarmEx", "KGMCUQueryAlarmExRequest", "KGMCUQueryAlarmExResponse", 2192, kPlain},
    {2227, "cuQueryACCState", "KGMCUQueryACCStateRequest", "KGMCUQueryACCStateResponse", 2227, kLargeResponse},
};

TEST(CuTableEntries, AllSeventySixRows) {
  ASSERT_EQ(76u, sizeof(kEntries) / sizeof(kEntries[0]));
  const int32_t baseline = LiveMessageCount();
  for (const Entry& e : kEntries) {
    SCOPED_TRACE(e.name);
    const OperationEntry* row = FindOperationById(e.id);
    ASSERT_NE(nullptr, row);
    EXPECT_STREQ(e.name, row->name);
    EXPECT_EQ(row, FindOperationByName(e.name));
    ASSERT_TRUE(row->requestCreator && row->responseCreator);

    Owned<> request(row->requestCreator());
    Owned<> response(row->responseCreator());
    ASSERT_TRUE(request && response);
    EXPECT_EQ(e.request, ClassName(*request));
    EXPECT_EQ(e.response, ClassName(*response));
    EXPECT_EQ(e.id, request->operation);
    EXPECT_EQ(e.responseOperation, response->operation);
    EXPECT_EQ(METHOD_POST, request->Http().method);
    EXPECT_EQ(kMessageKindRequest, request->GetKind());
    EXPECT_EQ(kMessageKindResponse, response->GetKind());
    EXPECT_EQ(e.base == kLargeRequest, dynamic_cast<KGMLargeMessageRequest*>(request.get()) != nullptr);
    EXPECT_EQ(e.base == kLargeResponse,
              dynamic_cast<KGMLargeMessageResponse*>(response.get()) != nullptr);
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

// Names are matched exactly: a change of letter case finds no entry.
TEST(CuTableEntries, NamesAreCaseSensitive) {
  EXPECT_EQ(nullptr, FindOperationByName("cuStopPlayback"));
  EXPECT_EQ(nullptr, FindOperationByName("CUALARM"));
  EXPECT_NE(nullptr, FindOperationByName("cuStopPlayBack"));
}

TEST(CuTableEntries, StartValuesThatAreNotZero) {
  Owned<KGMCULoginRequest> login(NewRequestOf<KGMCULoginRequest>(41));
  EXPECT_EQ("qrn", login->realm);
  Owned<KGMCULoginResponse> loginAnswer(NewResponseOf<KGMCULoginResponse>(41));
  EXPECT_EQ(-1, loginAnswer->isLeader);
  Owned<KGMCUAlarmRequest> alarm(NewRequestOf<KGMCUAlarmRequest>(62));
  EXPECT_EQ(0xFFFFFFFFu, alarm->lastTime);
  EXPECT_EQ(0u, alarm->type);

  Owned<KGMCUQueryAlarmRequest> query(NewRequestOf<KGMCUQueryAlarmRequest>(109));
  Owned<KGMCUQueryAlarmExRequest> queryEx(NewRequestOf<KGMCUQueryAlarmExRequest>(2192));
  for (uint32_t v : {query->channelno, query->endtime, query->devtype, query->handle,
                     queryEx->channelno, queryEx->endtime, queryEx->devtype, queryEx->handle}) {
    EXPECT_EQ(0xFFFFFFFFu, v);
  }
  EXPECT_EQ(0u, query->startTime);
  EXPECT_EQ(0u, queryEx->handle_date);

  Owned<KGMCUGetPicInfoRequest> pic(NewRequestOf<KGMCUGetPicInfoRequest>(1022));
  EXPECT_EQ(0xFFFFFFFFu, pic->channelno);
  Owned<KGMCUQueryDiagnosisCountRequest> diag(NewRequestOf<KGMCUQueryDiagnosisCountRequest>(326));
  EXPECT_EQ(0xFFFFFFFFu, diag->channelno);
  Owned<KGMCUCheckUdiskIdResponse> udisk(NewResponseOf<KGMCUCheckUdiskIdResponse>(159));
  EXPECT_EQ(0xFFFFFFFFu, udisk->status);
  Owned<KGMCUQueryAlarmCountResponse> count(NewResponseOf<KGMCUQueryAlarmCountResponse>(171));
  EXPECT_EQ(-1, count->count);
  EXPECT_EQ(200, count->status);
}

// A received "cuCloseMatrix" answer is the stop answer; one made for a
// received close request carries the close operation.
TEST(CuTableEntries, CloseMatrixIsAnsweredByTheStopAnswer) {
  const std::string text =
      ResponseText("cuCloseMatrix", XmlBody({{"useless", ""}}));
  Owned<> parsed(ParseText(text));
  ASSERT_TRUE(parsed);
  EXPECT_EQ("KGMCUMatrixStopResponse", ClassName(*parsed));
  EXPECT_EQ(95u, parsed->operation);

  Owned<> request(NewFromRow(95, true));
  Owned<> answer(KGMMessageFactory::CreateResponse(request.get(), 200, "OK"));
  ASSERT_TRUE(answer);
  EXPECT_EQ("KGMCUMatrixStopResponse", ClassName(*answer));
  EXPECT_EQ(95u, answer->operation);
}

// Every class of the alarm, control and device-management share: the
// text of a new object parses back through the factory into the same
// class and encodes again to the same text; nothing stays alive.
TEST(CuTableEntries, FactoryRoundTripOfEveryClass) {
  const uint32_t ids[] = {42,  46,  47,  53,  62,  64,  65,  66,   67,   75,   78,   79,
                          80,  88,  106, 107, 108, 109, 115, 132,  133,  135,  140,  159,
                          164, 165, 166, 168, 169, 171, 177, 178,  328,  333,  354,  1001,
                          1005, 1007, 1008, 1009, 1012, 1013, 1015, 1023, 2192, 2227};
  const int32_t baseline = LiveMessageCount();
  for (uint32_t id : ids) {
    for (bool request : {true, false}) {
      SCOPED_TRACE(std::to_string(id) + (request ? " request" : " response"));
      Owned<> fresh(NewFromRow(id, request));
      if (!fresh) {
        EXPECT_EQ(79u, id);  // only its answer is registered here
        continue;
      }
      // The answers made without their own id are made for a request.
      if (!request && (id == 164 || id == 166 || id == 79)) fresh->operation = id;
      ASSERT_EQ(0, fresh->Encode());
      const HTTPCommon& http = fresh->Http();
      const std::string text(http.head, static_cast<size_t>(http.encodedLength));
      int consumed = 0;
      Owned<> parsed(ParseText(text, &consumed));
      ASSERT_TRUE(parsed);
      EXPECT_EQ(static_cast<int>(text.size()), consumed);
      EXPECT_EQ(ClassName(*fresh), ClassName(*parsed));
      EXPECT_EQ(id, parsed->operation);
      ASSERT_EQ(0, parsed->Encode());
      EXPECT_EQ(text, std::string(parsed->Http().head,
                                  static_cast<size_t>(parsed->Http().encodedLength)));
    }
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

}  // namespace
