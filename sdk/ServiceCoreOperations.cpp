// Creators of the service core's own operations in the operation table.
#include "messaging/OperationTable.h"
#include "sdk/CUDpAlarmMessages.h"
#include "sdk/EASHeartBeatMessages.h"
#include "sdk/HeartBeatMessages.h"
#include "sdk/LoginPtsMessages.h"
#include "sdk/NotifyPtsListMessages.h"
#include "sdk/NotifyPtsPictureInfoMessages.h"
#include "sdk/PeccancyAlarmMessages.h"
#include "sdk/RegisterToBlsMessages.h"

namespace {

const OperationCreators kServiceCoreOperations[] = {
    {kOperationHeartBeat, &CreateHeartBeatRequest, &CreateHeartBeatResponse},
    {kOperationRegister, &CreateRegisterToBlsRequest, &CreateRegisterToBlsResponse},
    {kOperationCUDpAlarm, &CreateCUDpAlarmRequest, &CreateCUDpAlarmResponse},
    {kOperationLoginPts, &CreateLoginPtsRequest, &CreateLoginPtsResponse},
    {kOperationNotifyPtsList, &CreateNotifyPtsListRequest, &CreateNotifyPtsListResponse},
    {kOperationNotifyPtsPictureInfo, &CreateNotifyPtsPictureInfoRequest,
     &CreateNotifyPtsPictureInfoResponse},
    {kOperationEASHeartBeat, &CreateEASHeartBeatRequest, &CreateEASHeartBeatResponse},
    {kOperationPeccancyAlarm, &CreatePeccancyAlarmRequest, &CreatePeccancyAlarmResponse},
};
EAS_REGISTER_OPERATIONS(kServiceCoreOperations);

}  // namespace
