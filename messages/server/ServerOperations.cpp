// The server family's rows of the operation table.
#include "messages/server/NoticeMessages.h"
#include "messages/server/PlaybackMessages.h"
#include "messages/server/PtzMessages.h"
#include "messages/server/RecordQueryMessages.h"
#include "messages/server/RecordingMessages.h"
#include "messages/server/RegistrationMessages.h"
#include "messages/server/RemovalMessages.h"
#include "messages/server/ServerLoginMessages.h"
#include "messages/server/TalkMessages.h"
#include "messages/server/TimeMessages.h"
#include "messages/server/TimePlaybackMessages.h"
#include "messages/server/UnregistrationMessages.h"
#include "messaging/MessageCreators.h"
#include "messaging/OperationTable.h"

namespace {

const OperationCreators kServerOperations[] = {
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
EAS_REGISTER_OPERATIONS(kServerOperations);

}  // namespace
