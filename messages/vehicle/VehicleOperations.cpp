// Creators of the vehicle, watch-list and administration operations in the
// operation table.
#include "messages/vehicle/ChannelRightMessages.h"
#include "messages/vehicle/ClientNoticeMessages.h"
#include "messages/vehicle/InterrogationCaseMessages.h"
#include "messages/vehicle/RecordTagMessages.h"
#include "messages/vehicle/SchemeMessages.h"
#include "messages/vehicle/TVWallMessages.h"
#include "messaging/MessageCreators.h"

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
};
EAS_REGISTER_OPERATIONS(kVehicleOperations);

}  // namespace
