// Creators of the management, interrogation and diagnosis operations in
// the operation table.
#include "messages/management/BodyCarryingMessages.h"
#include "messages/management/BurnerNoticeMessages.h"
#include "messages/management/DiscRecordMessages.h"
#include "messages/management/KeyValueConfigMessages.h"
#include "messages/management/LabelPesMessages.h"
#include "messages/management/PicInPicRecordMessages.h"
#include "messages/management/PointTimeSmsMessages.h"
#include "messages/management/UserInfoSaveMessages.h"
#include "messaging/MessageCreators.h"

namespace {

const OperationCreators kManagementOperations[] = {
    // Labels, picture-in-picture, user info and interrogation saves, disc
    // records, burner notices, key-value documents, body-carrying
    // requests, point times and SMS records.
    EAS_OPERATION_ROW(2091, KGMCUGetUserInfoRequest, KGMCUGetUserInfoResponse),
    EAS_OPERATION_ROW(2092, KGMCUSaveAllInterrogationInfoRequest,
                      KGMCUSaveAllInterrogationInfoResponse),
    EAS_OPERATION_ROW(2093, KGMCUSavePartInterrogationInfoRequest,
                      KGMCUSavePartInterrogationInfoResponse),
    EAS_OPERATION_ROW(2094, KGMCUDiskRecordParamRequest, KGMCUDiskRecordParamResponse),
    EAS_OPERATION_ROW(2097, KGMCUQrnpOperateRecordTagRequest, KGMCUQrnpOperateRecordTagResponse),
    EAS_OPERATION_ROW(2098, KGMCUSetBurnRecordFormatRequest, KGMCUSetBurnRecordFormatResponse),
    EAS_OPERATION_ROW(2099, KGMCUSetBurnRecordStatusRequest, KGMCUSetBurnRecordStatusResponse),
    EAS_OPERATION_ROW(2101, KGMCUNotifyBurnerDataCheckStatusRequest,
                      KGMCUNotifyBurnerDataCheckStatusResponse),
    EAS_OPERATION_ROW(2102, KGMCUDownLoadLogoPicRequest, KGMCUDownLoadLogoPicResponse),
    EAS_OPERATION_ROW(2103, KGMCUUploadFileBurnedRequest, KGMCUUploadFileBurnedResponse),
    EAS_OPERATION_ROW(2104, KGMCUNotifyUploadFileBurnedStatusRequest,
                      KGMCUNotifyUploadFileBurnedStatusResponse),
    EAS_OPERATION_ROW(2108, KGMCUSetBurnerFullConfigRequest, KGMCUSetBurnerFullConfigResponse),
    EAS_OPERATION_ROW(2115, KGMBatchSetDevPropRequest, KGMBatchSetDevPropResponse),
    EAS_OPERATION_ROW(2116, KGMTrafficConfigRequest, KGMTrafficConfigResponse),
    EAS_OPERATION_ROW(2118, KGMCarWifiStateRequest, KGMCarWifiStateResponse),
    EAS_OPERATION_ROW(2119, KGMTrafficMsgRequest, KGMTrafficMsgResponse),
    EAS_OPERATION_ROW(2120, KGMCUGetAuthorityRequest, KGMCUGetAuthorityResponse),
    EAS_OPERATION_ROW(2121, KGMCUNotifyMessageRequest, KGMCUNotifyMessageResponse),
    EAS_OPERATION_ROW(2127, KGMGetLabelByFormCodeRequest, KGMGetLabelByFormCodeResponse),
    EAS_OPERATION_ROW(2133, KGMFUNBatchSurveyBinaryRequest, KGMFUNBatchSurveyBinaryResponse),
    EAS_OPERATION_ROW(2140, KGMBorvikPicInPicRequest, KGMBorvikPicInPicResponse),
    EAS_OPERATION_ROW(2142, KGMPESGetChnlIdRequest, KGMPESGetChnlIdResponse),
    EAS_OPERATION_ROW(2148, KGMCUSetPicInPicRequest, KGMCUSetPicInPicResponse),
    EAS_OPERATION_ROW(2150, KGMCUGetPicInPicCapRequest, KGMCUGetPicInPicCapResponse),
    EAS_OPERATION_ROW(2151, KGMCUGetPicInPicRequest, KGMCUGetPicInPicResponse),
    EAS_OPERATION_ROW(2152, KGMCuDelRecordRequest, KGMCuDelRecordResponse),
    EAS_OPERATION_ROW(2155, KGMCUQueryPointTimeRequest, KGMCUQueryPointTimeResponse),
    EAS_OPERATION_ROW(2156, KGMCUPElecNoteTemplateRequest, KGMCUPElecNoteTemplateResponse),
    EAS_OPERATION_ROW(2191, KGMCUSaveSMSRequest, KGMCUSaveSMSResponse),
};
EAS_REGISTER_OPERATIONS(kManagementOperations);

}  // namespace
