// The client-unit family's rows of the operation table: one array, each
// block of rows under the subjects it serves, in id order within a block.
#include "messages/cu/AlarmMessages.h"
#include "messages/cu/AlarmQueryMessages.h"
#include "messages/cu/AlarmSettingMessages.h"
#include "messages/cu/AreaMessages.h"
#include "messages/cu/AreaPictureQueryMessages.h"
#include "messages/cu/CameraControlMessages.h"
#include "messages/cu/CruiseLoadMessages.h"
#include "messages/cu/DeviceQueryMessages.h"
#include "messages/cu/DeviceSettingQueryMessages.h"
#include "messages/cu/DiagnosisQueryMessages.h"
#include "messages/cu/DoorMessages.h"
#include "messages/cu/EnvironmentMessages.h"
#include "messages/cu/FunctionMessages.h"
#include "messages/cu/GrantMessages.h"
#include "messages/cu/IvsMessages.h"
#include "messages/cu/ListQueryMessages.h"
#include "messages/cu/LoginMessages.h"
#include "messages/cu/MatrixMessages.h"
#include "messages/cu/PasswordUdiskMessages.h"
#include "messages/cu/PathPlanMessages.h"
#include "messages/cu/PersonCountDiagnosisMessages.h"
#include "messages/cu/PlaybackMessages.h"
#include "messages/cu/PointQueryMessages.h"
#include "messages/cu/PtzPointMessages.h"
#include "messages/cu/RecordQueryMessages.h"
#include "messages/cu/RecordingMessages.h"
#include "messages/cu/SaveMessages.h"
#include "messages/cu/SharedBodyMessages.h"
#include "messages/cu/SitSnapMessages.h"
#include "messages/cu/TalkMessages.h"
#include "messages/cu/VideoMessages.h"
#include "messaging/MessageCreators.h"
#include "messaging/OperationTable.h"

namespace {

const OperationCreators kCuOperations[] = {
    // Login and heartbeat; device, list, area, picture, record-status,
    // device-setting, car-information and diagnosis queries; IVS, cruise,
    // data loading and matrix.
    EAS_OPERATION_ROW(41, KGMCULoginRequest, KGMCULoginResponse),
    EAS_OPERATION_ROW(43, KGMCUHeartBeatRequest, KGMCUHeartBeatResponse),
    EAS_OPERATION_ROW(44, KGMCUGetFileRequest, KGMCUGetFileResponse),
    EAS_OPERATION_ROW(48, KGMCUGetUsergroupRequest, KGMCUGetUsergroupResponse),
    EAS_OPERATION_ROW(63, KGMCUGetDeviceStatusRequest, KGMCUGetDeviceStatusResponse),
    EAS_OPERATION_ROW(76, KGMCULoadCruiseRequest, KGMCULoadCruiseResponse),
    EAS_OPERATION_ROW(81, KGMCUQueryDeviceSettingRequest, KGMCUQueryDeviceSettingResponse),
    EAS_OPERATION_ROW(87, KGMCULoadDataRequest, KGMCULoadDataResponse),
    EAS_OPERATION_ROW(89, KGMCUMatrixStopRequest, KGMCUMatrixStopResponse),
    EAS_OPERATION_ROW(90, KGMCUMatrixStartRequest, KGMCUMatrixStartResponse),
    // Answered by the stop answer, made with the stop operation's id.
    {95, &NewRequest<95, KGMCUMatrixCloseRequest>, &NewResponse<89, KGMCUMatrixStopResponse>},
    EAS_OPERATION_ROW(147, KGMCUMatrixControlRequest, KGMCUMatrixControlResponse),
    EAS_OPERATION_ROW(148, KGMCUGetIVSRuleRequest, KGMCUGetIVSRuleResponse),
    EAS_OPERATION_ROW(149, KGMIvsAlarmRequest, KGMIvsAlarmResponse),
    EAS_OPERATION_ROW(151, KGMIvsAlarmPicRequest, KGMIvsAlarmPicResponse),
    EAS_OPERATION_ROW(152, KGMGetIvsAlarmPicRequest, KGMGetIvsAlarmPicResponse),
    EAS_OPERATION_ROW(156, KGMCUGetServerListRequest, KGMCUGetServerListResponse),
    EAS_OPERATION_ROW(157, KGMCUGetRecordStatusRequest, KGMCUGetRecordStatusResponse),
    EAS_OPERATION_ROW(161, KGMCUQueryCarInfoRequest, KGMCUQueryCarInfoResponse),
    EAS_OPERATION_ROW(173, KGMCUGetGroupRequest, KGMCUGetGroupResponse),
    EAS_OPERATION_ROW(174, KGMCUGetDevDmsRequest, KGMCUGetDevDmsResponse),
    EAS_OPERATION_ROW(323, KGMCUGetDomainInfoRequest, KGMCUGetDomainInfoResponse),
    EAS_OPERATION_ROW(324, KGMCUGetDomainADSByIdRequest, KGMCUGetDomainADSByIdResponse),
    EAS_OPERATION_ROW(325, KGMCUQueryDiagnosisIdRequest, KGMCUQueryDiagnosisIdResponse),
    EAS_OPERATION_ROW(326, KGMCUQueryDiagnosisCountRequest, KGMCUQueryDiagnosisCountResponse),
    EAS_OPERATION_ROW(353, KGMCUGetDeviceStreamTypeRequest, KGMCUGetDeviceStreamTypeResponse),
    EAS_OPERATION_ROW(1010, KGMCUGetAreaInfoRequest, KGMCUGetAreaInfoResponse),
    EAS_OPERATION_ROW(1016, KGMCUGetAreaPointsRequest, KGMCUGetAreaPointsResponse),
    EAS_OPERATION_ROW(1020, KGMCUGetBusInfoRequest, KGMCUGetBusInfoResponse),
    EAS_OPERATION_ROW(1022, KGMCUGetPicInfoRequest, KGMCUGetPicInfoResponse),
    EAS_OPERATION_ROW(1025, KGMCUGetDeviceInfoRequest, KGMCUGetDeviceInfoResponse),
    // Point, record, file, tag, diagnosis, people-count and door-camera
    // queries; area saving; sit and snapshot; live video, playback,
    // recording and talk; the saves; alarm-host and electric-net settings;
    // the system alarm; tracking.
    EAS_OPERATION_ROW(45, KGMCUVideoRequest, KGMCUVideoResponse),
    EAS_OPERATION_ROW(49, KGMCUUploadMonitorRequest, KGMCUUploadMonitorResponse),
    EAS_OPERATION_ROW(50, KGMCUStopVideoRequest, KGMCUStopVideoResponse),
    EAS_OPERATION_ROW(51, KGMCUQueryRecordRequest, KGMCUQueryRecordResponse),
    EAS_OPERATION_ROW(52, KGMCUStartPlayBackRequest, KGMCUStartPlayBackResponse),
    EAS_OPERATION_ROW(74, KGMCUQueryPointRequest, KGMCUQueryPointResponse),
    EAS_OPERATION_ROW(77, KGMCUSaveCruiseRequest, KGMCUSaveCruiseResponse),
    EAS_OPERATION_ROW(84, KGMCUTimePlayRequest, KGMCUTimePlayResponse),
    EAS_OPERATION_ROW(86, KGMCUSaveDataRequest, KGMCUSaveDataResponse),
    EAS_OPERATION_ROW(94, KGMCUSitRequest, KGMCUSitResponse),
    EAS_OPERATION_ROW(97, KGMCUQueryFileRequest, KGMCUQueryFileResponse),
    EAS_OPERATION_ROW(98, KGMCUStartTalkRequest, KGMCUStartTalkResponse),
    EAS_OPERATION_ROW(114, KGMCUQueryRecordByAlarmRequest, KGMCUQueryRecordByAlarmResponse),
    EAS_OPERATION_ROW(134, KGMCUSetAlarmHostRequest, KGMCUSetAlarmHostResponse),
    EAS_OPERATION_ROW(138, KGMCUSaveVideoTagRequest, KGMCUSaveVideoTagResponse),
    EAS_OPERATION_ROW(139, KGMCUQueryVideoTagRequest, KGMCUQueryVideoTagResponse),
    EAS_OPERATION_ROW(145, KGMCUSystemAlarmRequest, KGMCUSystemAlarmResponse),
    EAS_OPERATION_ROW(155, KGMCUQueryPersonsRequest, KGMCUQueryPersonsResponse),
    EAS_OPERATION_ROW(160, KGMCUQueryDoorCameraRequest, KGMCUQueryDoorCameraResponse),
    EAS_OPERATION_ROW(162, KGMCUSaveCarInfoRequest, KGMCUSaveCarInfoResponse),
    EAS_OPERATION_ROW(176, KGMCUConIntelliTraclerRequest, KGMCUConIntelliTraclerResponse),
    EAS_OPERATION_ROW(327, KGMCUQueryDiagnosisInfoRequest, KGMCUQueryDiagnosisInfoResponse),
    EAS_OPERATION_ROW(329, KGMCUStartQueryPersonCountRequest, KGMCUStartQueryPersonCountResponse),
    EAS_OPERATION_ROW(330, KGMCUQueryPersonCountRequest, KGMCUQueryPersonCountResponse),
    EAS_OPERATION_ROW(331, KGMCUStopQueryPersonCountRequest, KGMCUStopQueryPersonCountResponse),
    EAS_OPERATION_ROW(332, KGMCURealVideoDiagnosisAlarmRequest, KGMCURealVideoDiagnosisAlarmResponse),
    EAS_OPERATION_ROW(340, KGMCUIscsiPlaybackByTimeRequest, KGMCUIscsiPlaybackByTimeResponse),
    EAS_OPERATION_ROW(342, KGMCUQueryIscsiRecordRequest, KGMCUQueryIscsiRecordResponse),
    EAS_OPERATION_ROW(1000, KGMCUSnapRequest, KGMCUSnapResponse),
    EAS_OPERATION_ROW(1002, KGMCUStartRecordRequest, KGMCUStartRecordResponse),
    EAS_OPERATION_ROW(1003, KGMCUStopRecordRequest, KGMCUStopRecordResponse),
    EAS_OPERATION_ROW(1004, KGMCUSaveConfigRequest, KGMCUSaveConfigResponse),
    EAS_OPERATION_ROW(1011, KGMCUSaveAreaInfoRequest, KGMCUSaveAreaInfoResponse),
    EAS_OPERATION_ROW(1014, KGMCUSaveDevAreaRelationRequest, KGMCUSaveDevAreaRelationResponse),
    // The electric-net answer is made as the alarm-host answer's operation.
    {2210, &NewRequest<2210, KGMCUSetElectricNetRequest>,
     &NewResponse<134, KGMCUSetElectricNetResponse>},
    EAS_OPERATION_ROW(2262, KGMCUQueryPointExRequest, KGMCUQueryPointExResponse),
    // Alarms and their queries and counts; camera and device control; DMS
    // connection and grants; doors; areas; environment; password, U-disk and
    // file download; PTZ and preset points; path plans and device areas;
    // function messages, operation log and OSD alarm; and the operations
    // made of shared bodies only.
    EAS_OPERATION_ROW(42, KGMCULogoutRequest, KGMCULogoutResponse),
    EAS_OPERATION_ROW(46, KGMCUChangePasswordRequest, KGMCUChangePasswordResponse),
    EAS_OPERATION_ROW(47, KGMCUMessageRequest, KGMCUMessageResponse),
    EAS_OPERATION_ROW(53, KGMCUStopPlayBackRequest, KGMCUStopPlayBackResponse),
    EAS_OPERATION_ROW(62, KGMCUAlarmRequest, KGMCUAlarmResponse),
    EAS_OPERATION_ROW(64, KGMCUDeviceStatusRequest, KGMCUDeviceStatusResponse),
    EAS_OPERATION_ROW(65, KGMCUPtzRequest, KGMCUPtzResponse),
    EAS_OPERATION_ROW(66, KGMCUConnectToDMSRequest, KGMCUConnectToDMSResponse),
    EAS_OPERATION_ROW(67, KGMCUDeviceGrantRequest, KGMCUDeviceGrantResponse),
    EAS_OPERATION_ROW(75, KGMCUCameraOperationRequest, KGMCUCameraOperationResponse),
    EAS_OPERATION_ROW(78, KGMCUPointRequest, KGMCUPointResponse),
    // "prePoint" is answered by the preset-point answer, made with 78's id;
    // its request belongs to the server family's rows.
    {79, nullptr, &NewResponse<78, KGMCUPointResponse>},
    EAS_OPERATION_ROW(80, KGMCUDeviceSetRequest, KGMCUDeviceSetResponse),
    EAS_OPERATION_ROW(88, KGMCUCancelGrantRequest, KGMCUCancelGrantResponse),
    EAS_OPERATION_ROW(106, KGMCUPtzArrangeRequest, KGMCUPtzArrangeResponse),
    EAS_OPERATION_ROW(107, KGMCUPtzNotifyRequest, KGMCUPtzNotifyResponse),
    EAS_OPERATION_ROW(108, KGMCUAlarmUpdateRequest, KGMCUAlarmUpdateResponse),
    EAS_OPERATION_ROW(109, KGMCUQueryAlarmRequest, KGMCUQueryAlarmResponse),
    EAS_OPERATION_ROW(115, KGMCUControlOutRequest, KGMCUControlOutResponse),
    EAS_OPERATION_ROW(132, KGMCUEnvReportRequest, KGMCUEnvReportResponse),
    EAS_OPERATION_ROW(133, KGMCUEnvQueryRequest, KGMCUEnvQueryResponse),
    EAS_OPERATION_ROW(135, KGMCUDoorProgramRequest, KGMCUDoorProgramResponse),
    EAS_OPERATION_ROW(140, KGMCUQueryVideoTagTypeRequest, KGMCUQueryVideoTagTypeResponse),
    EAS_OPERATION_ROW(159, KGMCUCheckUdiskIdRequest, KGMCUCheckUdiskIdResponse),
    // The door-rule answers of 164 and 166 are made without an operation
    // id; one made for a received request takes the request's.
    {164, &NewRequest<164, KGMCUSetDoorAuthRequest>, &NewResponse<0, KGMCUSetDoorAuthResponse>},
    EAS_OPERATION_ROW(165, KGMCUGetDoorAuthRequest, KGMCUGetDoorAuthResponse),
    {166, &NewRequest<166, KGMCUDelDoorAuthRequest>, &NewResponse<0, KGMCUDelDoorAuthResponse>},
    EAS_OPERATION_ROW(168, KGMCUAlarmTypeQueryRequest, KGMCUAlarmTypeQueryResponse),
    EAS_OPERATION_ROW(169, KGMCUDatetimeTemplateQueryRequest, KGMCUDatetimeTemplateQueryResponse),
    EAS_OPERATION_ROW(171, KGMCUQueryAlarmCountRequest, KGMCUQueryAlarmCountResponse),
    EAS_OPERATION_ROW(177, KGMAllCardInfoRequest, KGMAllCardInfoResponse),
    EAS_OPERATION_ROW(178, KGMAllUserExtInfoRequest, KGMAllUserExtInfoResponse),
    EAS_OPERATION_ROW(328, KGMCUStopQueryDiagnosisInfoRequest, KGMCUStopQueryDiagnosisInfoResponse),
    EAS_OPERATION_ROW(333, KGMCUOperateLogRequest, KGMCUOperateLogResponse),
    EAS_OPERATION_ROW(354, KGMNotifyDevFrameTypeRequest, KGMotifyDevFrameTypeResponse),
    EAS_OPERATION_ROW(1001, KGMCUSnapBakRequest, KGMCUSnapBakResponse),
    EAS_OPERATION_ROW(1005, KGMCUOSDAlarmRequest, KGMCUOSDAlarmResponse),
    EAS_OPERATION_ROW(1007, KGMCUModifyPathPlanRequest, KGMCUModifyPathPlanResponse),
    EAS_OPERATION_ROW(1008, KGMAddDvrVolumeRequest, KGMAddDvrVolumeResponse),
    EAS_OPERATION_ROW(1009, KGMCUDeviceStatusVolumeRequest, KGMCUDeviceStatusVolumeResponse),
    EAS_OPERATION_ROW(1012, KGMCUDeleteAreaInfoRequest, KGMCUDeleteAreaInfoResponse),
    EAS_OPERATION_ROW(1013, KGMCUGetDeviceAreaRequest, KGMCUGetDeviceAreaResponse),
    EAS_OPERATION_ROW(1015, KGMCUModifyDevAreaRelationRequest, KGMCUModifyDevAreaRelationResponse),
    EAS_OPERATION_ROW(1023, KGMCUDownLoadPicFileRequest, KGMCUDownLoadPicFileResponse),
    EAS_OPERATION_ROW(2192, KGMCUQueryAlarmExRequest, KGMCUQueryAlarmExResponse),
    EAS_OPERATION_ROW(2227, KGMCUQueryACCStateRequest, KGMCUQueryACCStateResponse),
};
EAS_REGISTER_OPERATIONS(kCuOperations);

}  // namespace
