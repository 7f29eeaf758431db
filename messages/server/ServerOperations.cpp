// The server family's rows of the operation table.
#include "messages/server/AlarmSchemeMessages.h"
#include "messages/server/DeviceAreaMessages.h"
#include "messages/server/DmsClientMessages.h"
#include "messages/server/DomainPlaybackMessages.h"
#include "messages/server/GrantCheckMessages.h"
#include "messages/server/MatrixControlMessages.h"
#include "messages/server/PlanNoticeMessages.h"
#include "messages/server/RecordLockMessages.h"
#include "messages/server/RecordPlanMessages.h"
#include "messages/server/ResourceMessages.h"
#include "messages/server/RunningStateMessages.h"
#include "messages/server/StorageServerMessages.h"
#include "messages/server/StorePlanMessages.h"
#include "messages/server/SubscriptionMessages.h"
#include "messages/server/SystemAlarmMessages.h"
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
};
EAS_REGISTER_OPERATIONS(kServerRows);

}  // namespace
