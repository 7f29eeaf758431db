// Creators of the management, interrogation and diagnosis operations in
// the operation table.
#include "messages/management/BodyCarryingMessages.h"
#include "messages/management/BurnerNoticeMessages.h"
#include "messages/management/ChannelFlowMessages.h"
#include "messages/management/ClientAlarmMessages.h"
#include "messages/management/DeviceStateMessages.h"
#include "messages/management/DiagnosisReportQueryMessages.h"
#include "messages/management/DiscBurnerMessages.h"
#include "messages/management/DiscRecordMessages.h"
#include "messages/management/DomainMessages.h"
#include "messages/management/EncodePlanMessages.h"
#include "messages/management/FieldlessManagementMessages.h"
#include "messages/management/FiveUnionMessages.h"
#include "messages/management/InterrogationRoomMessages.h"
#include "messages/management/JsonStreamMessages.h"
#include "messages/management/KeyValueConfigMessages.h"
#include "messages/management/LabelPesMessages.h"
#include "messages/management/MenuRightMessages.h"
#include "messages/management/NewsMessages.h"
#include "messages/management/NoteLabelTemplateMessages.h"
#include "messages/management/OptionMessages.h"
#include "messages/management/PatrolMessages.h"
#include "messages/management/PersonRecordMessages.h"
#include "messages/management/PicInPicRecordMessages.h"
#include "messages/management/PointTimeSmsMessages.h"
#include "messages/management/RecordStatusMessages.h"
#include "messages/management/ServerManagementMessages.h"
#include "messages/management/SharingMessages.h"
#include "messages/management/UserChannelWebMessages.h"
#include "messages/management/UserInfoSaveMessages.h"
#include "messages/management/VideoLockMessages.h"
#include "messages/management/VqdsMessages.h"
#include "messaging/MessageCreators.h"
#include "messaging/OperationTable.h"

namespace {

// The id of "cuGetRecordStatus": the record-status-plus answers are
// created under it, as the other record-status answers are.
constexpr uint32_t kRecordStatusAnswer = 157;
// The id of "FiveUnionListIn": the diagnosis-report answer is created
// under it until the request's operation is copied in.
constexpr uint32_t kFiveUnionListInAnswer = 2112;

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
    // Server management, patrol, menu rights, options, record status plus,
    // sharing, news, domains and web linked-device and user-channel posts.
    EAS_OPERATION_ROW(2014, KGMDoorOvertimeRuleRequest, KGMDoorOvertimeRuleResponse),
    EAS_OPERATION_ROW(2015, KGMCUGetMenuRightRequest, KGMCUGetMenuRightResponse),
    EAS_OPERATION_ROW(2017, KGMWebAddAllLinkedDeviceRequest, KGMWebAddAllLinkedDeviceResponse),
    EAS_OPERATION_ROW(2018, KGMWebAddLinkedDeviceRequest, KGMWebAddLinkedDeviceResponse),
    EAS_OPERATION_ROW(2019, KGMWebModifyLinkedDeviceRequest, KGMWebModifyLinkedDeviceResponse),
    EAS_OPERATION_ROW(2020, KGMWebDeleteLinkedDeviceRequest, KGMWebDeleteLinkedDeviceResponse),
    EAS_OPERATION_ROW(2021, KGMCUResetDeviceRequest, KGMCUResetDeviceResponse),
    EAS_OPERATION_ROW(2022, KGMCUGetDeviceTreeExRequest, KGMCUGetDeviceTreeExResponse),
    EAS_OPERATION_ROW(2023, KGMOptionRequest, KGMOptionResponse),
    EAS_OPERATION_ROW(2024, KGMGetServerDescRequest, KGMGetServerDescResponse),
    EAS_OPERATION_ROW(2025, KGMGetServersStatusRequest, KGMGetServersStatusResponse),
    EAS_OPERATION_ROW(2026, KGMReportServerStatusRequest, KGMReportServerStatusResponse),
    EAS_OPERATION_ROW(2027, KGMRestartServerRequest, KGMRestartServerResponse),
    EAS_OPERATION_ROW(2028, KGMFunGetServerListRequest, KGMFunGetServerListResponse),
    EAS_OPERATION_ROW(2029, KGMAlarmRecordExtendRequest, KGMAlarmRecordExtendResponse),
    EAS_OPERATION_ROW(2030, KGMCUPatrolPersonRequest, KGMCUPatrolPersonResponse),
    EAS_OPERATION_ROW(2031, KGMCUPatrolAddressRequest, KGMCUPatrolAddressResponse),
    EAS_OPERATION_ROW(2032, KGMCUPatrolEventRequest, KGMCUPatrolEventResponse),
    EAS_OPERATION_ROW(2033, KGMCUPatrolStickRequest, KGMCUPatrolStickResponse),
    EAS_OPERATION_ROW(2034, KGMCUPatrolAddressGroupsRequest, KGMCUPatrolAddressGroupsResponse),
    EAS_OPERATION_ROW(2035, KGMCUPatrolMapGroupsRequest, KGMCUPatrolMapGroupsResponse),
    EAS_OPERATION_ROW(2036, KGMCUPatrolLinePlanRequest, KGMCUPatrolLinePlanResponse),
    EAS_OPERATION_ROW(2037, KGMCUPatrolRecordRequest, KGMCUPatrolRecordResponse),
    EAS_OPERATION_ROW(2038, KGMCUPatrolLineRequest, KGMCUPatrolLineResponse),
    EAS_OPERATION_ROW(2039, KGMCUPatrolCallRecordRequest, KGMCUPatrolCallRecordResponse),
    EAS_OPERATION_ROW(2040, KGMWebPatrolMsgUpdateRequest, KGMWebPatrolMsgUpdateResponse),
    EAS_OPERATION_ROW(2041, KGMSafeLoginRequest, KGMSafeLoginResponse),
    EAS_OPERATION_ROW(2042, KGMSaveMCaliInfoRequest, KGMSaveMCaliInfoResponse),
    EAS_OPERATION_ROW(2043, KGMLoadMCaliInfoRequest, KGMLoadMCaliInfoResponse),
    EAS_OPERATION_ROW(2044, KGMMCaliInfoNotifyRequest, KGMMCaliInfoNotifyResponse),
    {2045, &NewRequest<2045, KGMCUGetRecordStatusPlusRequest>,
     &NewResponse<kRecordStatusAnswer, KGMCUGetRecordStatusPlusResponse>},
    {2046, &NewRequest<2046, KGMFunGetRecordStatusPlusRequest>,
     &NewResponse<kRecordStatusAnswer, KGMFunGetRecordStatusPlusResponse>},
    EAS_OPERATION_ROW(2047, KGMCUUserStatRequest, KGMCUUserStatResponse),
    EAS_OPERATION_ROW(2048, KGMCUShareVideoRequest, KGMCUShareVideoResponse),
    EAS_OPERATION_ROW(2049, KGMFunShareVideoRequest, KGMFunShareVideoResponse),
    EAS_OPERATION_ROW(2050, KGMAppAlarmRequest, KGMAppAlarmResponse),
    EAS_OPERATION_ROW(2051, KGMCU_NotifyRelationRequest, KGMCU_NotifyRelationResponse),
    EAS_OPERATION_ROW(2052, KGMCU_GetUserCameraIdRequest, KGMCU_GetUserCameraIdResponse),
    EAS_OPERATION_ROW(2053, KGMCUToCURequest, KGMCUToCUResponse),
    EAS_OPERATION_ROW(2054, KGMCU_TalkLogRequest, KGMCU_TalkLogResponse),
    EAS_OPERATION_ROW(2055, KGMCU_VideoShareRequest, KGMCU_VideoShareResponse),
    EAS_OPERATION_ROW(2056, KGMCU_GetMenuToolRequest, KGMCU_GetMenuToolResponse),
    EAS_OPERATION_ROW(2057, KGMCU_GetNewsRequest, KGMCU_GetNewsResponse),
    EAS_OPERATION_ROW(2058, KGMCU_NotifyNewsRequestRequest, KGMCU_NotifyNewsRequestResponse),
    EAS_OPERATION_ROW(2059, KGMOilFieldInfoRequest, KGMOilFieldInfoResponse),
    EAS_OPERATION_ROW(2060, KGMShareRtspUrlRequest, KGMShareRtspUrlResponse),
    EAS_OPERATION_ROW(2061, KGMWeb_AddAllUserChnRequest, KGMWeb_AddAllUserChnResponse),
    EAS_OPERATION_ROW(2062, KGMWeb_AddUserChnRequest, KGMWeb_AddUserChnResponse),
    EAS_OPERATION_ROW(2063, KGMWeb_ModifyUserChnRequest, KGMWeb_ModifyUserChnResponse),
    EAS_OPERATION_ROW(2064, KGMWeb_DeleteUserChnRequest, KGMWeb_DeleteUserChnResponse),
    EAS_OPERATION_ROW(2065, KGMUploadPictureRequest, KGMUploadPictureResponse),
    EAS_OPERATION_ROW(2066, KGMCUGetAllDomainInfoRequest, KGMCUGetAllDomainInfoResponse),
    EAS_OPERATION_ROW(2067, KGMCU_NotifyDomainStatusRequest, KGMCU_NotifyDomainStatusResponse),
    // Burners, device states, disks, encode plans, interrogation rooms, notes,
    // templates and person records, video locks, client alarms, scan beams,
    // five-union lists, flow state, VQDS notices, the JSON stream, the power
    // controller and diagnosis queries.
    EAS_OPERATION_ROW(2068, KGMCUSetDevBurnerInfoRequest, KGMCUSetDevBurnerInfoResponse),
    EAS_OPERATION_ROW(2069, KGMCUGetDevBurnerInfoRequest, KGMCUGetDevBurnerInfoResponse),
    EAS_OPERATION_ROW(2070, KGMCUGetDevBurnerCDStateRequest, KGMCUGetDevBurnerCDStateResponse),
    EAS_OPERATION_ROW(2071, KGMCUControlDevBurnerRequest, KGMCUControlDevBurnerResponse),
    EAS_OPERATION_ROW(2072, KGMCUControlDevStateRequest, KGMCUControlDevStateResponse),
    EAS_OPERATION_ROW(2073, KGMCUAddSignRequest, KGMCUAddSignResponse),
    EAS_OPERATION_ROW(2074, KGMCUGetEncodePlanRequest, KGMCUGetEncodePlanResponse),
    EAS_OPERATION_ROW(2075, KGMCUSetEncodePlanRequest, KGMCUSetEncodePlanResponse),
    EAS_OPERATION_ROW(2076, KGMCUGetDiskInfoRequest, KGMCUGetDiskInfoResponse),
    EAS_OPERATION_ROW(2077, KGMCUControlDiskRequest, KGMCUControlDiskResponse),
    EAS_OPERATION_ROW(2078, KGMCUQueryInterrogationPersonInfoRequest,
                      KGMCUQueryInterrogationPersonInfoResponse),
    EAS_OPERATION_ROW(2079, KGMCUCommonSentenceRequest, KGMCUCommonSentenceResponse),
    EAS_OPERATION_ROW(2080, KGMCUDownLoadNoteRequest, KGMCUDownLoadNoteResponse),
    EAS_OPERATION_ROW(2081, KGMCUGeneralMessageRequest, KGMCUGeneralMessageResponse),
    EAS_OPERATION_ROW(2082, KGMCUGetInterrogationUserGroupsRequest,
                      KGMCUGetInterrogationUserGroupsResponse),
    EAS_OPERATION_ROW(2083, KGMCUGetSingleCaseInfoRequest, KGMCUGetSingleCaseInfoResponse),
    EAS_OPERATION_ROW(2084, KGMCUInterrogationSeqRequest, KGMCUInterrogationSeqResponse),
    EAS_OPERATION_ROW(2085, KGMCULoginInterrogationRequest, KGMCULoginInterrogationResponse),
    EAS_OPERATION_ROW(2086, KGMCUNoteTemplateRequest, KGMCUNoteTemplateResponse),
    EAS_OPERATION_ROW(2087, KGMCUGetInterrogateLabelInfoRequest,
                      KGMCUGetInterrogateLabelInfoResponse),
    EAS_OPERATION_ROW(2088, KGMCUGetTemplateListRequest, KGMCUGetTemplateListResponse),
    EAS_OPERATION_ROW(2089, KGMCUNotifyAllRequest, KGMCUNotifyAllResponse),
    EAS_OPERATION_ROW(2090, KGMCUSyncTimeRequest, KGMCUSyncTimeResponse),
    EAS_OPERATION_ROW(2095, KGMCU_VideoLockRequest, KGMCU_VideoLockResponse),
    EAS_OPERATION_ROW(2096, KGMVideoLockNotifyRequest, KGMVideoLockNotifyResponse),
    EAS_OPERATION_ROW(2100, KGMAllDeviceStatusRequest, KGMAllDeviceStatusResponse),
    EAS_OPERATION_ROW(2105, KGMCU_CMSDirSearchRequest, KGMCU_CMSDirSearchResponse),
    EAS_OPERATION_ROW(2106, KGMClientAlarmRequest, KGMClientAlarmResponse),
    EAS_OPERATION_ROW(2107, KGMLoginWithVersionRequest, KGMLoginWithVersionResponse),
    EAS_OPERATION_ROW(2109, KGMGetScanBeamBandInfoRequest, KGMGetScanBeamBandInfoResponse),
    EAS_OPERATION_ROW(2110, KGMNotifyScanBeamChangeRequest, KGMNotifyScanBeamChangeResponse),
    EAS_OPERATION_ROW(2111, KGMFiveUnionListAbandonRequest, KGMFiveUnionListAbandonResponse),
    EAS_OPERATION_ROW(2112, KGMFiveUnionListInRequest, KGMFiveUnionListInResponse),
    EAS_OPERATION_ROW(2113, KGMGetWasteLabelRequest, KGMGetWasteLabelResponse),
    EAS_OPERATION_ROW(2114, KGMGetFiveUnionInfoRequest, KGMGetFiveUnionInfoResponse),
    EAS_OPERATION_ROW(2117, KGMFlowStateRequest, KGMFlowStateResponse),
    EAS_OPERATION_ROW(2123, KGMFunVQDSTaskRequest, KGMFunVQDSTaskResponse),
    {2124, &NewRequest<2124, KGMFunVQDSDiagReport>,
     &NewResponse<kFiveUnionListInAnswer, KGMFunVQDSDiagReportResponse>},
    EAS_OPERATION_ROW(2125, KGMTransportJsonStreamRequest, KGMTransportJsonStreamResponse),
    EAS_OPERATION_ROW(2126, KGMGetPowerControlerInfoRequest, KGMGetPowerControlerInfoResponse),
    EAS_OPERATION_ROW(2149, KGMCUChnAlarmTypeQueryRequest, KGMCUChnAlarmTypeQueryResponse),
    EAS_OPERATION_ROW(2167, KGMCUGetVqdChnListRequest, KGMCUGetVqdChnListResponse),
    EAS_OPERATION_ROW(2168, KGMCUGetDiagReportCountRequest, KGMCUGetDiagReportCountResponse),
    EAS_OPERATION_ROW(2169, KGMCUGetDiagReportDataRequest, KGMCUGetDiagReportDataResponse),
    EAS_OPERATION_ROW(2170, KGMCUStopGetDiagReportRequest, KGMCUStopGetDiagReportResponse),
    EAS_OPERATION_ROW(2171, KGMCUGetChnDiagResultCountRequest, KGMCUGetChnDiagResultCountResponse),
    EAS_OPERATION_ROW(2172, KGMCUGetChnDiagResultDataRequest, KGMCUGetChnDiagResultDataResponse),
    EAS_OPERATION_ROW(2173, KGMCUStopGetChnDiagResultRequest, KGMCUStopGetChnDiagResultResponse),
    EAS_OPERATION_ROW(2236, KGMCUSaveAllInterrogationInfoRequestEx,
                      KGMCUSaveAllInterrogationInfoResponseEx),
    EAS_OPERATION_ROW(2237, KGMCUQueryInterrogationPersonInfoRequestEx,
                      KGMCUQueryInterrogationPersonInfoResponseEx),
};
EAS_REGISTER_OPERATIONS(kManagementOperations);

}  // namespace
