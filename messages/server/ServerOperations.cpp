// The server family's rows of the operation table.
#include "messages/server/AlarmSchemeMessages.h"
#include "messages/server/DeviceAreaMessages.h"
#include "messages/server/DmsClientMessages.h"
#include "messages/server/DomainPlaybackMessages.h"
#include "messages/server/GrantCheckMessages.h"
#include "messages/server/MatrixControlMessages.h"
#include "messages/server/NoticeMessages.h"
#include "messages/server/PlanNoticeMessages.h"
#include "messages/server/PlaybackMessages.h"
#include "messages/server/PtzMessages.h"
#include "messages/server/RecordLockMessages.h"
#include "messages/server/RecordPlanMessages.h"
#include "messages/server/RecordQueryMessages.h"
#include "messages/server/RecordingMessages.h"
#include "messages/server/RegistrationMessages.h"
#include "messages/server/RemovalMessages.h"
#include "messages/server/ResourceMessages.h"
#include "messages/server/RunningStateMessages.h"
#include "messages/server/ServerLoginMessages.h"
#include "messages/server/StorageServerMessages.h"
#include "messages/server/StorePlanMessages.h"
#include "messages/server/SubscriptionMessages.h"
#include "messages/server/SystemAlarmMessages.h"
#include "messages/server/TalkMessages.h"
#include "messages/server/TimeMessages.h"
#include "messages/server/TimePlaybackMessages.h"
#include "messages/server/UnregistrationMessages.h"
#include "messaging/MessageCreators.h"
#include "messaging/OperationTable.h"

namespace {

const OperationCreators kServerRows[] = {
    // Alarm schemes, resources and server information, grant checks, DMS
    // clients, store plans, record plans, domain playback, storage servers,
    // device areas, record locks, subscriptions, matrix control, running
    // state, plan notices, system alarms.
    EAS_OPERATION_ROW(29, KGMMessageSubscribeRequest, KGMMessageSubscribeResponse),
    EAS_OPERATION_ROW(30, KGMMessageNotifyRequest, KGMMessageNotifyResponse),
    EAS_OPERATION_ROW(58, KGMDeleteDMSClientRequest, KGMDeleteDMSClientResponse),
    EAS_OPERATION_ROW(59, KGMAddDMSClientRequest, KGMAddDMSClientResponse),
    EAS_OPERATION_ROW(60, KGMCancelGrantRequest, KGMCancelGrantResponse),
    EAS_OPERATION_ROW(61, KGMGrantClientRequest, KGMGrantClientResponse),
    EAS_OPERATION_ROW(91, KGMMatrixStopRequest, KGMMatrixStopResponse),
    EAS_OPERATION_ROW(92, KGMMatrixStartRequest, KGMMatrixStartResponse),
    EAS_OPERATION_ROW(96, KGMMatrixCloseRequest, KGMMatrixCloseResponse),
    EAS_OPERATION_ROW(102, KGMSnapRequest, KGMSnapResponse),
    EAS_OPERATION_ROW(105, KGMAddRecordPlanRequest, KGMAddRecordPlanResponse),
    EAS_OPERATION_ROW(110, KGMDomainPlayRequest, KGMDomainPlayResponse),
    EAS_OPERATION_ROW(126, KGMReportRunningStatRequest, KGMReportRunningStatResponse),
    EAS_OPERATION_ROW(144, KGMFUNSystemAlarmRequest, KGMFUNSystemAlarmResponse),
    EAS_OPERATION_ROW(146, KGMMatrixControlRequest, KGMMatrixControlResponse),
    EAS_OPERATION_ROW(153, KGMLockRecordRequest, KGMLockRecordResponse),
    EAS_OPERATION_ROW(154, KGMUnLockRecordRequest, KGMUnLockRecordResponse),
    EAS_OPERATION_ROW(172, KGMFUNStartAlarmRecordRequest, KGMFUNStartAlarmRecordResponse),
    EAS_OPERATION_ROW(175, KGMCheckGrantRequest, KGMCheckGrantResponse),
    EAS_OPERATION_ROW(212, KGMPlanStorageRequest, KGMPlanStorageResponse),
    EAS_OPERATION_ROW(214, KGMUpdatePlanStorageRequest, KGMUpdatePlanStorageResponse),
    EAS_OPERATION_ROW(309, KGMGetAlarmSchemeRequest, KGMGetAlarmSchemeResponse),
    EAS_OPERATION_ROW(310, KGMNotifyAlarmSchemeInfoRequest, KGMNotifyAlarmSchemeInfoResponse),
    EAS_OPERATION_ROW(311, KGMNotifyAlarmSchemeChangeRequest, KGMNotifyAlarmSchemeChangeResponse),
    EAS_OPERATION_ROW(312, KGMSetAlarmEnableRequest, KGMSetAlarmEnableResponse),
    EAS_OPERATION_ROW(313, KGMReportAlarmRequest, KGMReportAlarmResponse),
    EAS_OPERATION_ROW(314, KGMQueryAlarmRequest, KGMQueryAlarmResponse),
    EAS_OPERATION_ROW(315, KGMNotifyReportAlarmCloseRequest, KGMNotifyReportAlarmCloseResponse),
    EAS_OPERATION_ROW(316, KGMGetResourceRequest, KGMGetResourceResponse),
    EAS_OPERATION_ROW(317, KGMSendResourceRequest, KGMSendResourceResponse),
    EAS_OPERATION_ROW(318, KGMLoginRequest, KGMLoginResponse),
    EAS_OPERATION_ROW(319, KGMNotifyServerInfoChangeRequest, KGMNotifyServerInfoChangeResponse),
    EAS_OPERATION_ROW(320, KGMGetServerInfoRequest, KGMGetServerInfoResponse),
    EAS_OPERATION_ROW(334, KGMGetDevMdsCfgRequest, KGMGetDevMdsCfgResponse),
    EAS_OPERATION_ROW(335, KGMDevDMSCFGNotifyRequest, KGMDevDMSCFGNotifyResponse),
    EAS_OPERATION_ROW(337, KGMAddISCSIRecordNotifyRequest, KGMAddISCSIRecordNotifyResponse),
    EAS_OPERATION_ROW(338, KGMGetEssInfoRequest, KGMGetEssInfoResponse),
    EAS_OPERATION_ROW(339, KGMEssInfoNotifyRequest, KGMEssInfoNotifyResponse),
    EAS_OPERATION_ROW(344, KGMGetBlockInfoRequest, KGMGetBlockInfoResponse),
    EAS_OPERATION_ROW(345, KGMGetDevStreamInfoRequest, KGMGetDevStreamInfoResponse),
    EAS_OPERATION_ROW(346, KGMDevStreamInfoNotifyRequest, KGMDevStreamInfoNotifyResponse),
    EAS_OPERATION_ROW(347, KGMGetMdsInfoRequest, KGMGetMdsInfoResponse),
    EAS_OPERATION_ROW(350, KGMGetIscsiStorePlanRequest, KGMGetIscsiStorePlanResponse),
    EAS_OPERATION_ROW(351, KGMIscsiStorePlanNotifyRequest, KGMIscsiStorePlanNotifyResponse),
    EAS_OPERATION_ROW(1006, KGMModifyPathPlanRequest, KGMModifyPathPlanResponse),
    EAS_OPERATION_ROW(1017, KGMGetDeviceAreaInfosRequest, KGMGetDeviceAreaInfosResponse),
    EAS_OPERATION_ROW(1018, KGMNotifyAreasRequest, KGMNotifyAreasReponse),
    EAS_OPERATION_ROW(1021, KGMFunSavePicInfoRequest, KGMFunSavePicInfoResponse),
    EAS_OPERATION_ROW(2001, KGMCheckDactylogramRequest, KGMCheckDactylogramResponse),
    // Registration, removal, notices, server login, PTZ and preset points,
    // record queries, playback, recording, talk (with the client unit's
    // "cuStopTalk"), time, unregistration, time and iSCSI playback.
    EAS_OPERATION_ROW(1, KGMLoginFunServerRequest, KGMLoginFunServerResponse),
    EAS_OPERATION_ROW(2, KGMLogoutFunServerRequest, KGMLogoutFunServerResponse),
    EAS_OPERATION_ROW(4, KGMAddCameraRequest, KGMAddCameraResponse),
    EAS_OPERATION_ROW(5, KGMDeleteCameraRequest, KGMDeleteCameraResponse),
    EAS_OPERATION_ROW(8, KGMAddClientRequest, KGMAddClientResponse),
    EAS_OPERATION_ROW(9, KGMDeleteClientRequest, KGMDeleteClientResponse),
    EAS_OPERATION_ROW(14, KGMStartRecordRequest, KGMStartRecordResponse),
    EAS_OPERATION_ROW(17, KGMStopRecordRequest, KGMStopRecordResponse),
    EAS_OPERATION_ROW(20, KGMStartPlaybackRequest, KGMStartPlaybackResponse),
    EAS_OPERATION_ROW(21, KGMDeleteRecordRequest, KGMDeleteRecordResponse),
    EAS_OPERATION_ROW(28, KGMTimeSyncRequest, KGMTimeSyncResponse),
    EAS_OPERATION_ROW(39, KGMUnregisterFromBlsRequest, KGMUnregisterFromBlsResponse),
    EAS_OPERATION_ROW(54, KGMAddDvrRequest, KGMAddDvrResponse),
    EAS_OPERATION_ROW(55, KGMDeleteDvrRequest, KGMDeleteDvrResponse),
    EAS_OPERATION_ROW(68, KGMAlarmRequest, KGMAlarmResponse),
    EAS_OPERATION_ROW(69, KGMDeviceStatusRequest, KGMDeviceStatusResponse),
    EAS_OPERATION_ROW(70, KGMPtzRequest, KGMPtzResponse),
    EAS_OPERATION_ROW(71, KGMStopPlaybackRequest, KGMStopPlaybackResponse),
    EAS_OPERATION_ROW(72, KGMQueryRecordRequest, KGMQueryRecordResponse),
    // The answer is the client unit's point answer, registered with 78
    // ("cuPrePoint"), whose creator stores 78.
    {79, &NewRequest<79, KGMPointRequest>, nullptr},
    EAS_OPERATION_ROW(85, KGMTimePlayRequest, KGMTimePlayResponse),
    EAS_OPERATION_ROW(93, KGMDdnsConfigNotifyRequest, KGMDdnsConfigNotifyResponse),
    EAS_OPERATION_ROW(99, KGMCUStopTalkRequest, KGMCUStopTalkResponse),
    EAS_OPERATION_ROW(100, KGMStartTalkRequest, KGMStartTalkResponse),
    EAS_OPERATION_ROW(101, KGMStopTalkRequest, KGMStopTalkResponse),
    EAS_OPERATION_ROW(103, KGMStartSnapTaskRequest, KGMStartSnapTaskResponse),
    EAS_OPERATION_ROW(111, KGMFunRecordFileNotifyRequest, KGMFunRecordFileNotifyResponse),
    EAS_OPERATION_ROW(112, KGMDeviceRecordStatusRequest, KGMDeviceRecordStatusResponse),
    EAS_OPERATION_ROW(117, KGMStopRecordPlanRequest, KGMStopRecordPlanResponse),
    EAS_OPERATION_ROW(137, KGMSyncTimeRequest, KGMSyncTimeResponse),
    EAS_OPERATION_ROW(150, KGMDecoderPrintRequest, KGMDecoderPrintResponse),
    EAS_OPERATION_ROW(158, KGMGetRecordStatusRequest, KGMGetRecordStatusResponse),
    EAS_OPERATION_ROW(163, KGMTimingDvrRequest, KGMTimingDvrResponse),
    EAS_OPERATION_ROW(215, KGMDeletePlanStorageRequest, KGMDeletePlanStorageResponse),
    EAS_OPERATION_ROW(322, KGMGetDevStateRequest, KGMGetDevStateResponse),
    EAS_OPERATION_ROW(336, KGMDelISCSIRecordNotifyRequest, KGMDelISCSIRecordNotifyResponse),
    EAS_OPERATION_ROW(341, KGMIscsiPlaybackByTimeRequest, KGMIscsiPlaybackByTimeResponse),
    EAS_OPERATION_ROW(343, KGMQueryIscsiRunningRecordRequest, KGMQueryIscsiRunningRecordResponse),
    EAS_OPERATION_ROW(348, KGMCUStopIscsiPlayBackRequest, KGMCUStopIscsiPlayBackResponse),
    EAS_OPERATION_ROW(349, KGMStopIscsiPlaybackRequest, KGMStopIscsiPlaybackResponse),
    EAS_OPERATION_ROW(1024, KGMFunDeletePicInfoRequest, KGMFunDeletePicInfoResponse),
};
EAS_REGISTER_OPERATIONS(kServerRows);

}  // namespace
