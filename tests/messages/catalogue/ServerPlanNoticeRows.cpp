// The server operations of snapshot, picture, storage-plan, path-plan and
// area notices, typed from their descriptions.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerPlanNoticeRows[] = {
    {102, "startSnap", "KGMSnapRequest", "KGMSnapResponse", 102, 102, METHOD_POST},
    {212, "funPicStoragePlan", "KGMPlanStorageRequest", "KGMPlanStorageResponse", 212, 212,
     METHOD_POST},
    {1006, "funModifyPathPlan", "KGMModifyPathPlanRequest", "KGMModifyPathPlanResponse", 1006, 1006,
     METHOD_POST},
    {1018, "funAreasNotify", "KGMNotifyAreasRequest", "KGMNotifyAreasReponse", 1018, 1018,
     METHOD_POST},
    {1021, "funPicInfo", "KGMFunSavePicInfoRequest", "KGMFunSavePicInfoResponse", 1021, 1021,
     METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerPlanNoticeRows);

}  // namespace
