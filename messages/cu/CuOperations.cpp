// The client-unit family's rows of the operation table: one array, each
// block of rows under the subjects it serves, in id order within a block.
#include "messages/cu/AreaPictureQueryMessages.h"
#include "messages/cu/CruiseLoadMessages.h"
#include "messages/cu/DeviceQueryMessages.h"
#include "messages/cu/DeviceSettingQueryMessages.h"
#include "messages/cu/DiagnosisQueryMessages.h"
#include "messages/cu/IvsMessages.h"
#include "messages/cu/ListQueryMessages.h"
#include "messages/cu/LoginMessages.h"
#include "messages/cu/MatrixMessages.h"
#include "messaging/MessageCreators.h"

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
};
EAS_REGISTER_OPERATIONS(kCuOperations);

}  // namespace
