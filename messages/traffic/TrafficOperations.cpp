// The traffic family's rows of the operation table.
#include "messaging/MessageCreators.h"
#include "messaging/OperationTable.h"

#include "messages/traffic/AlarmConfirmMessages.h"
#include "messages/traffic/AlarmHostMessages.h"
#include "messages/traffic/AlarmHostStatusMessages.h"
#include "messages/traffic/AllAlarmMessages.h"
#include "messages/traffic/BackupMessages.h"
#include "messages/traffic/CatchPictureMessages.h"
#include "messages/traffic/DevTrafficFlowMessages.h"
#include "messages/traffic/FaceSearchMessages.h"
#include "messages/traffic/FocusMessages.h"
#include "messages/traffic/InformationMessages.h"
#include "messages/traffic/IvsfSearchMessages.h"
#include "messages/traffic/OsdSmsMessages.h"
#include "messages/traffic/RecordStatusMessages.h"
#include "messages/traffic/TrafficFlowMessages.h"
#include "messages/traffic/TrafficMessageMessages.h"
#include "messages/traffic/ViolationMessages.h"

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
};

}  // namespace

EAS_REGISTER_OPERATIONS(kTrafficRows);
