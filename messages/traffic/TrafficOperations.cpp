// The traffic family's rows of the operation table.
#include "messaging/MessageCreators.h"
#include "messaging/OperationTable.h"

#include "messages/management/MenuRightMessages.h"
#include "messages/traffic/AlarmConfirmMessages.h"
#include "messages/traffic/AlarmHostMessages.h"
#include "messages/traffic/AlarmHostStatusMessages.h"
#include "messages/traffic/AllAlarmMessages.h"
#include "messages/traffic/BackupMessages.h"
#include "messages/traffic/CatchPictureMessages.h"
#include "messages/traffic/ChannelQueryMessages.h"
#include "messages/traffic/ClientUserMessages.h"
#include "messages/traffic/DevTrafficFlowMessages.h"
#include "messages/traffic/FaceSearchMessages.h"
#include "messages/traffic/FiberNetMessages.h"
#include "messages/traffic/FocusMessages.h"
#include "messages/traffic/InformationMessages.h"
#include "messages/traffic/InterrogationCaseRecordMessages.h"
#include "messages/traffic/IvsfSearchMessages.h"
#include "messages/traffic/JsonTransportMessages.h"
#include "messages/traffic/McdDeviceMessages.h"
#include "messages/traffic/MenuRightExMessages.h"
#include "messages/traffic/MeterMessages.h"
#include "messages/traffic/OsdSmsMessages.h"
#include "messages/traffic/PatrolTaskMessages.h"
#include "messages/traffic/PeopleCountMessages.h"
#include "messages/traffic/PlatformFlowMessages.h"
#include "messages/traffic/PtzConfigMessages.h"
#include "messages/traffic/RecordStatusMessages.h"
#include "messages/traffic/SignStatusMessages.h"
#include "messages/traffic/SpanTestMessages.h"
#include "messages/traffic/TalkRecordMessages.h"
#include "messages/traffic/TrafficFlowMessages.h"
#include "messages/traffic/TrafficMessageMessages.h"
#include "messages/traffic/TransferTyreAlarmMessages.h"
#include "messages/traffic/ViolationMessages.h"
#include "messages/traffic/VmsErrorMessages.h"
#include "messages/traffic/WebPcsPostMessages.h"

namespace {

const OperationCreators kTrafficRows[] = {
    // Violations, traffic messages and flows, face and IVSF searches, catch
    // pictures, backups, information, alarm hosts, all-alarm queries,
    // alarm confirmations, focus, OSD and SMS
    EAS_OPERATION_ROW(2128, KGMCUFaceCongnitionRegRequest, KGMCUFaceCongnitionRegResponse),
    EAS_OPERATION_ROW(2129, KGMCUStartFindFaceRequest, KGMCUStartFindFaceReponese),
    EAS_OPERATION_ROW(2130, KGMCUDoFindFaceRequest, KGMCUDoFindFaceResponse),
    EAS_OPERATION_ROW(2131, KGMCUStopFindFaceRequest, KGMCUStopFindFaceResponse),
    EAS_OPERATION_ROW(2132, KGMCUDetectFaceRequest, KGMCUDetectFaceResponse),
    EAS_OPERATION_ROW(2135, KGMCUQueryInformationRequest, KGMCUQueryInformationResponse),
    EAS_OPERATION_ROW(2136, KGMTrafficFlowRequest, KGMTrafficFlowResponse),
    EAS_OPERATION_ROW(2137, KGMSubscribeTrafficFlowRequest, KGMSubscribeTrafficFlowResponse),
    EAS_OPERATION_ROW(2138, KGMWriteTrafficViolationRequest, KGMWriteTrafficViolationResponse),
    EAS_OPERATION_ROW(2139, KGMQueryTrafficViolationRequest, KGMQueryTrafficViolationResponse),
    EAS_OPERATION_ROW(2141, KGMCUNotifyInformationRequest, KGMCUNotifyInformationResponse),
    EAS_OPERATION_ROW(2143, KGMDMSStartCatchPicRequest, KGMDMSStartCatchPicResponse),
    EAS_OPERATION_ROW(2144, KGMCUWriteBackupRecordRequest, KGMCUWriteBackupRecordResponse),
    EAS_OPERATION_ROW(2145, KGMCUQueryBackupRecordRequest, KGMCUQueryBackupRecordResponse),
    EAS_OPERATION_ROW(2146, KGMCUQueryRecordStatusRequest, KGMCUQueryRecordStatusResponse),
    EAS_OPERATION_ROW(2147, KGMCUMatrixPlaybackControlRequest, KGMCUMatrixPlaybackControlResponse),
    EAS_OPERATION_ROW(2153, KGMDevTrafficFlowRequest, KGMDevTrafficFlowResponse),
    EAS_OPERATION_ROW(2157, KGMVqdsAlarmRequest, KGMVqdsAlarmResponse),
    EAS_OPERATION_ROW(2158, KGMCUControlAlarmHostRequest, KGMCUControlAlarmHostResponse),
    EAS_OPERATION_ROW(2159, KGMCUQueryCustomerRequest, KGMCUQueryCustomerResponse),
    EAS_OPERATION_ROW(2160, KGMCUQueryVideoAlarmDeviceRequest, KGMCUQueryVideoAlarmDeviceResponse),
    EAS_OPERATION_ROW(2161, KGMCUQueryContactRequest, KGMCUQueryContactResponse),
    EAS_OPERATION_ROW(2162, KGMCUGetFocuseControlValueRequest, KGMCUGetFocuseControlValueResponse),
    EAS_OPERATION_ROW(2164, KGMCUFocuseControlRequest, KGMCUFocuseControlResponse),
    EAS_OPERATION_ROW(2165, KGMCUReportAlarmHostStatusRequest, KGMCUReportAlarmHostStatusResponse),
    EAS_OPERATION_ROW(2166, KGMCUQueryAllAlarmRequest, KGMCUQueryAllAlarmResponse),
    EAS_OPERATION_ROW(2179, KGMCUOSDOperationRequest, KGMCUOSDOperationResponse),
    EAS_OPERATION_ROW(2180, KGMCUNotifyOSDChangedRequest, KGMCUNotifyOSDChangedResponse),
    EAS_OPERATION_ROW(2181, KGMCUQuerySMSRequest, KGMCUQuerySMSResponse),
    EAS_OPERATION_ROW(2182, KGMCUStartFindIvsfAlarmRequest, KGMCUStartFindIvsfAlarmResponse),
    EAS_OPERATION_ROW(2183, KGMCUDoFindIvsfAlarmRequest, KGMCUDoFindIvsfAlarmResponse),
    EAS_OPERATION_ROW(2184, KGMCUStopFindIvsfAlarmRequest, KGMCUStopFindIvsfAlarmResponse),
    EAS_OPERATION_ROW(2185, KGMCUGetIvsfAlarmPicRequest, KGMCUGetIvsfAlarmPicResponse),
    EAS_OPERATION_ROW(2186, KGMCUQueryDefendCustomerRequest, KGMCUQueryDefendCustomerResponse),
    EAS_OPERATION_ROW(2187, KGMCUQueryOnlineCustomerRequest, KGMCUQueryOnlineCustomerResponse),
    EAS_OPERATION_ROW(2188, KGMCUQueryAllAlarmCountRequest, KGMCUQueryAllAlarmCountResponse),
    // The answer of a traffic message is created under operation 47.
    {2193, &NewRequest<2193, KGMCUTrafficMessageRequest>,
     &NewResponse<47, KGMCUTrafficMessageResponse>},
    EAS_OPERATION_ROW(2195, KGMCUUserPwdUpdateRequest, KGMCUUserPwdUpdateResponse),
    EAS_OPERATION_ROW(2196, KGMCUAlarmUpdateConfirmRequest, KGMCUAlarmUpdateConfirmResponse),
    // Meters, MCD devices, PTZ configuration, people counts, menu rights, VMS
    // errors, patrol tasks, platform flows, JSON transports, talk records,
    // span tests, channel queries, client users, web PCS posts, transfer and
    // tyre alarms, sign status, PE data, door counts, interrogation cases and
    // fiber networks.
    EAS_OPERATION_ROW(2189, KGMFunUpdateThresholdRequest, KGMFunUpdateThresholdResponse),
    EAS_OPERATION_ROW(2190, KGMReportMeterStatusRequest, KGMReportMeterStatusResponse),
    EAS_OPERATION_ROW(2197, KGMMCDReportDevListRequest, KGMMCDReportDevListResponse),
    EAS_OPERATION_ROW(2198, KGMCUGetPtzCfgRequset, KGMCUGetPtzCfgResponse),
    EAS_OPERATION_ROW(2199, KGMCUSetPtzCfgRequest, KGMCUSetPtzCfgResponse),
    EAS_OPERATION_ROW(2200, KGMMCDReportDevDataRequest, KGMMCDReportDevDataResponse),
    EAS_OPERATION_ROW(2201, KGMMCDDevControlRequest, KGMMCDDevControlResponse),
    EAS_OPERATION_ROW(2202, KGMCUGetSCSChnStateRequest, KGMCUGetSCSChnStateResponse),
    EAS_OPERATION_ROW(2203, KGMVMSReportErrorRequest, KGMVMSReportErrorResponse),
    EAS_OPERATION_ROW(2204, KGMCUPatrolTaskRequest, KGMCUPatrolTaskResponse),
    EAS_OPERATION_ROW(2205, KGMCUGetPeopleCountRequest, KGMCUGetPeopleCountResponse),
    EAS_OPERATION_ROW(2206, KGMCUReportPeopleCountRequest, KGMCUReportPeopleCountResponse),
    // The request is the management family's user-id form.
    EAS_OPERATION_ROW(2207, KGMCUGetMenuRightExRequest, KGMCUGetMenuRightExResponse),
    EAS_OPERATION_ROW(2208, KGMCUGetMeterStatusRequest, KGMCUGetMeterStatusResponse),
    EAS_OPERATION_ROW(2209, KGMQueryPlatformFlowRequest, KGMQueryPlatformFlowResponse),
    EAS_OPERATION_ROW(2211, KGMCUStartGetMeterStatusRequest, KGMCUStartGetMeterStatusResponse),
    EAS_OPERATION_ROW(2212, KGMCUStopGetMeterStatusRequest, KGMCUStopGetMeterStatusResponse),
    EAS_OPERATION_ROW(2213, KGMReportSpanTestInfoRequest, KGMReportSpanTestInfoResponse),
    EAS_OPERATION_ROW(2214, KGMCUGetDynRelChnRequest, KGMCUGetDynRelChnResponse),
    EAS_OPERATION_ROW(2215, KGMGeneralJsonTransportRequest, KGMGeneralJsonTransportResponse),
    EAS_OPERATION_ROW(2216, KGMCUPhoneSubscribeRequest, KGMCUPhoneSubscribeResponse),
    EAS_OPERATION_ROW(2217, KGMCUSaveTalkRecordRequest, KGMCUSaveTalkRecordResponse),
    EAS_OPERATION_ROW(2218, KGMCUQueryTalkRecordRequest, KGMCUQueryTalkRecordResponse),
    EAS_OPERATION_ROW(2219, KGMCUGetFunRightRequest, KGMCUGetFunRightResponse),
    EAS_OPERATION_ROW(2220, KGMCUGetLeaderIdsRequest, KGMCUGetLeaderIdsResponse),
    EAS_OPERATION_ROW(2221, KGMTransferAlarmRequest, KGMTransferAlarmResponse),
    EAS_OPERATION_ROW(2222, KGMCUSignStatusRequest, KGMCUSignStatusResponse),
    EAS_OPERATION_ROW(2223, KGMCUDevInterrogationCaseInfoRequest, KGMCUDevInterrogationCaseInfoResponse),
    EAS_OPERATION_ROW(2224, KGMCUGetPeDataRequest, KGMCUGetPeDataResponse),
    EAS_OPERATION_ROW(2225, KGMCUGetPeDataCountRequest, KGMCUGetPeDataCountResponse),
    EAS_OPERATION_ROW(2226, KGMCUVideoWallRecordRequest, KGMCUVideoWallRecordResponse),
    // The constructors store 2215; the creators then store 2228.
    EAS_OPERATION_ROW(2228, KGMGeneralJsonWithBinaryRequest, KGMGeneralJsonWithBinaryResponse),
    EAS_OPERATION_ROW(2229, KGMWebPcsAddOrganizationRequest, KGMWebPcsAddOrganizationResponse),
    EAS_OPERATION_ROW(2230, KGMWebPcsAddALLOrganizationRequest, KGMWebPcsAddALLOrganizationResponse),
    EAS_OPERATION_ROW(2231, KGMWebPcsModifyOrganizationRequest, KGMWebPcsModifyOrganizationResponse),
    EAS_OPERATION_ROW(2232, KGMWebPcsDeleteOrganizationRequest, KGMWebPcsDeleteOrganizationResponse),
    EAS_OPERATION_ROW(2233, KGMWebPcsAddDeviceRequest, KGMWebPcsAddDeviceResponse),
    EAS_OPERATION_ROW(2234, KGMWebPcsModifyDeviceRequest, KGMWebPcsModifyDeviceResponse),
    EAS_OPERATION_ROW(2235, KGMWebPcsDeleteDeviceRequest, KGMWebPcsDeleteDeviceResponse),
    EAS_OPERATION_ROW(2250, KGMTyreAlarmRequest, KGMTyreAlarmResponse),
    EAS_OPERATION_ROW(2255, KGMCUQueryDoorInAndOutRequest, KGMCUQueryDoorInAndOutResponse),
    EAS_OPERATION_ROW(2256, KGMCUPCaseGeneralRequest, KGMCUPCaseGeneralResponse),
    EAS_OPERATION_ROW(2257, KGMCUSetFiberNetRequest, KGMCUSetFiberNetResponse),
    EAS_OPERATION_ROW(2259, KGMAddITCDeviceExRequset, KGMAddITCDeviceExResponse),
    EAS_OPERATION_ROW(2260, KGMDMSDevSelfCheckNotifyRequest, KGMDMSDevSelfCheckNotifyResponse),
    EAS_OPERATION_ROW(2261, KGMDMSGeneralJsonRequest, KGMDMSGeneralJsonResponse),
    EAS_OPERATION_ROW(2263, KGMWebJsonRequest, KGMWebJsonResponse),
};

}  // namespace

EAS_REGISTER_OPERATIONS(kTrafficRows);
