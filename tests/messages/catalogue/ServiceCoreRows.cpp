// The service core's own eight operations, and the fallback row of
// operations the table does not know.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServiceCoreRows[] = {
    {0, "invalidOperation", "KGMUnknownPacketRequest", "KGMUnknownPacketResponse", 0, 0,
     METHOD_POST},
    {3, "heartbeat", "KGMHeartBeatRequest", "KGMHeartBeatResponse", 3, 3, METHOD_POST},
    {38, "register", "KGMRegisterToBlsRequest", "KGMRegisterToBlsResponse", 38, 38, METHOD_POST},
    {202, "cuDpAlarm", "KGMCUDpAlarmRequest", "KGMCUDpAlarmResponse", 202, 202, METHOD_POST},
    {250, "funLoginPts", "KGMLoginPtsRequest", "KGMLoginPtsResponse", 250, 250, METHOD_POST},
    {251, "funNotifyPtsList", "KGMNotifyPtsListRequest", "KGMNotifyPtsListResponse", 251, 251,
     METHOD_POST},
    {252, "funNotifyPtsPictureInfo", "KGMNotifyPtsPictureInfoRequest",
     "KGMNotifyPtsPictureInfoResponse", 252, 252, METHOD_POST},
    {308, "easHeartbeat", "KGMEASHeartBeatRequest", "KGMEASHeartBeatResponse", 308, 308,
     METHOD_POST},
    {1019, "peccancyAlarm", "KGMPeccancyAlarmRequest", "KGMPeccancyAlarmResponse", 1019, 1019,
     METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServiceCoreRows);

}  // namespace
