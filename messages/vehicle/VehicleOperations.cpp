// Creators of the vehicle, watch-list and administration operations in the
// operation table.
#include "messages/vehicle/ChannelRightMessages.h"
#include "messages/vehicle/ClientNoticeMessages.h"
#include "messages/vehicle/FingerprintMessages.h"
#include "messages/vehicle/InterrogationCaseMessages.h"
#include "messages/vehicle/ItcDeviceMessages.h"
#include "messages/vehicle/OrganisationMessages.h"
#include "messages/vehicle/PtsNoticeMessages.h"
#include "messages/vehicle/RecordTagMessages.h"
#include "messages/vehicle/ReportMessages.h"
#include "messages/vehicle/SchemeMessages.h"
#include "messages/vehicle/SurveyMessages.h"
#include "messages/vehicle/TVWallMessages.h"
#include "messages/vehicle/VehicleAlarmMessages.h"
#include "messages/vehicle/VehicleSessionMessages.h"
#include "messages/vehicle/WebCascadeMessages.h"
#include "messaging/MessageCreators.h"
#include "messaging/OperationTable.h"

namespace {

const OperationCreators kVehicleOperations[] = {
    // Channel rights, e-map, TV walls, record tags, client notices, FTP
    // configuration, schemes and interrogation case records.
    EAS_OPERATION_ROW(355, KGMCUGetEmapInfoRequest, KGMCUGetEmapInfoResponse),
    EAS_OPERATION_ROW(356, KGMCUGetTVWallConfigRequest, KGMCUGetTVWallConfigResponse),
    {357, &NewRequest<357, KGMFunGetTVWallConfigRequest>,
     &NewResponse<356, KGMFunGetTVWallConfigResponse>},
    EAS_OPERATION_ROW(358, KGMCuGetTVWallListRequest, KGMCuGetTVWallListResponse),
    {359, &NewRequest<359, KGMCUQueryRecordByAlarmInfoRequest>,
     &NewResponse<114, KGMCUQueryRecordByAlarmInfoResponse>},
    EAS_OPERATION_ROW(369, KGMCUQueryRecordTagRequest, KGMCUQueryRecordTagResponse),
    EAS_OPERATION_ROW(370, KGMCUOperateRecordTagRequest, KGMCUOperateRecordTagResponse),
    {371, &NewRequest<371, KGMCUQueryFTPConfigRequest>,
     &NewResponse<74, KGMCUQueryFTPConfigResponse>},
    EAS_OPERATION_ROW(372, KGMCUQueryTVWallTaskListRequest, KGMCUQueryTVWallTaskListResponse),
    EAS_OPERATION_ROW(373, KGMCUGetTVWallTaskInfoRequest, KGMCUGetTVWallTaskInfoResponse),
    EAS_OPERATION_ROW(374, KGMFunGetTVWallTaskInfoRequest, KGMFunGetTVWallTaskInfoResponse),
    EAS_OPERATION_ROW(375, KGMCUDeleteUserfileRequest, KGMCUDeleteUserfileResponse),
    EAS_OPERATION_ROW(376, KGMCUTVWallTaskUpdateRequest, KGMCUTVWallTaskUpdateResponse),
    EAS_OPERATION_ROW(1032, KGMCuGetSchemeListRequest, KGMCuGetSchemeListResponse),
    EAS_OPERATION_ROW(1033, KGMCUGetSchemeInfoRequest, KGMCUGetSchemeInfoResponse),
    EAS_OPERATION_ROW(1034, KGMCUSaveSchemeFileRequest, KGMCUSaveSchemeFileResponse),
    EAS_OPERATION_ROW(1035, KGMCUDeleteSchemeInfoRequest, KGMCUDeleteSchemeInfoResponse),
    EAS_OPERATION_ROW(2004, KGMCUQueryInterrogationCaseInfoRequest,
                      KGMCUQueryInterrogationCaseInfoResponse),
    EAS_OPERATION_ROW(2005, KGMCUSaveInterrogationCaseInfoRequest,
                      KGMCUSaveInterrogationCaseInfoResponse),
    EAS_OPERATION_ROW(2006, KGMCUSaveInterrogationPersonInfoRequest,
                      KGMCUSaveInterrogationPersonInfoResponse),
    EAS_OPERATION_ROW(2007, KGMCUSaveInterrogationInfoRequest, KGMCUSaveInterrogationInfoResponse),
    EAS_OPERATION_ROW(2008, KGMGetChnRightRequest, KGMGetChnRightResponse),
    EAS_OPERATION_ROW(2009, KGMCUBatchGetStatusRequest, KGMCUBatchGetStatusResponse),
    EAS_OPERATION_ROW(2010, KGMCUOptNotifyRequest, KGMCUOptNotifyResponse),
    EAS_OPERATION_ROW(2011, KGMRedirectRequest, KGMRedirectResponse),
    EAS_OPERATION_ROW(2012, KGMNotifyRequest, KGMNotifyResponse),
    EAS_OPERATION_ROW(2013, KGMGetLinkedResourceRequest, KGMGetLinkedResourceResponse),
    EAS_OPERATION_ROW(2154, KGMCuQueryLotPointsRequest, KGMCuQueryLotPointsResponse),
    // Vehicle sessions and alarms, ITC devices, surveys, PTS notices, web
    // cascade posts, IVS alarm with picture, reports, organisation
    // lookups, fingerprints.
    EAS_OPERATION_ROW(200, KGMCUCarInfoRequest, KGMCUCarInfoResponse),
    EAS_OPERATION_ROW(201, KGMCUStopCarInfoRequest, KGMCUStopCarInfoResponse),
    EAS_OPERATION_ROW(203, KGMCUWantedAlarmRequest, KGMCUWantedAlarmResponse),
    EAS_OPERATION_ROW(204, KGMAddITCDeviceRequset, KGMAddITCDeviceResponse),
    EAS_OPERATION_ROW(205, KGMDeleteItcDeviceRequest, KGMDeleteItcDeviceResponse),
    EAS_OPERATION_ROW(206, KGMFUNPtsWorkNotifyRequest, KGMFUNPtsWorkNotifyResponse),
    EAS_OPERATION_ROW(207, KGMFUNBatchSurveyRequest, KGMFUNBatchSurveyResponse),
    EAS_OPERATION_ROW(208, KGMFUNSurveyCompleteRequest, KGMFUNSurveyCompleteResponse),
    EAS_OPERATION_ROW(209, KGMFUNSingleSurAddRequest, KGMFUNSingleSurAddResponse),
    EAS_OPERATION_ROW(210, KGMFUNSingleSurModRequest, KGMFUNSingleSurModResponse),
    EAS_OPERATION_ROW(211, CPtsRtpToPtsReq, CPtsRtpToPtsRes),
    EAS_OPERATION_ROW(213, KGM_FUN_WayRequest, KGM_FUN_WayResponse),
    EAS_OPERATION_ROW(216, KGMFUNRegDevCompleteRequest, KGMFUNRegDevCompleteResponse),
    EAS_OPERATION_ROW(217, KGMSaveDomainFileRequest, KGMSaveDomainFileResponse),
    EAS_OPERATION_ROW(218, KGMCUMfAlarmRequest, KGMCUMfAlarmResponse),
    // The IVS alarm with picture answers as "cuIVSAlarm" until a request
    // gives it its own id.
    {352, &NewRequest<352, KGMIvsAlarmWithPicRequest>, &NewResponse<149, KGMIvsAlarmWithPicResponse>},
    EAS_OPERATION_ROW(360, KGMWebAddALLOrganizationRequest, KGMWebAddALLOrganizationResponse),
    EAS_OPERATION_ROW(361, KGMWebAddOrganizationRequest, KGMWebAddOrganizationResponse),
    EAS_OPERATION_ROW(362, KGMWebAddAllDeviceRequest, KGMWebAddAllDeviceResponse),
    EAS_OPERATION_ROW(363, KGMWebAddDeviceRequest, KGMWebAddDeviceResponse),
    EAS_OPERATION_ROW(364, KGMWebModifyOrganizationRequest, KGMWebModifyOrganizationResponse),
    EAS_OPERATION_ROW(365, KGMWebDeleteOrganizationRequest, KGMWebDeleteOrganizationResponse),
    EAS_OPERATION_ROW(366, KGMWebModifyDeviceRequest, KGMWebModifyDeviceResponse),
    EAS_OPERATION_ROW(367, KGMWebDeleteDeviceRequest, KGMWebDeleteDeviceResponse),
    EAS_OPERATION_ROW(368, KGMWebChangeChnOwerRequest, KGMWebChangeChnOwerResponse),
    EAS_OPERATION_ROW(1026, KGMCUOperationReportRequest, KGMCUOperationReportResponse),
    // The device-change and organisation reports answer as "cuFunMessage".
    {1027, &NewRequest<1027, KGMCUDeviceModifyMessageRequest>,
     &NewResponse<47, KGMCUDeviceModifyMessageResponse>},
    {1028, &NewRequest<1028, KGMCUOrgMessageRequest>, &NewResponse<47, KGMCUOrgMessageResponse>},
    EAS_OPERATION_ROW(1029, KGMCUGetDeviceByChannelIDRequest, KGMCUGetDeviceByChannelIDResponse),
    EAS_OPERATION_ROW(1030, KGMCUGetOrgByIDRequest, KGMCUGetOrgByIDResponse),
    EAS_OPERATION_ROW(1031, KGMCUGetManuFacByIDRequest, KGMCUGetManuFacByIDResponse),
    EAS_OPERATION_ROW(2000, KGMGetDactylogramRequest, KGMGetDactylogramResponse),
    EAS_OPERATION_ROW(2002, KGMCUGetDeviceTreeRequest, KGMCUGetDeviceTreeResponse),
    EAS_OPERATION_ROW(2003, KGMCUGetOrgTreeRequest, KGMCUGetOrgTreeResponse),
    EAS_OPERATION_ROW(2016, KGMWebLinkedResourceRequest, KGMWebLinkedResourceResponse),
    EAS_OPERATION_ROW(2122, KGM_NotifyPoliceSurveryRequest, KGM_NotifyPoliceSurveryResponse),
};
EAS_REGISTER_OPERATIONS(kVehicleOperations);

}  // namespace
