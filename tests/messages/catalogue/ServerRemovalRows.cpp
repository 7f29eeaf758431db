// The server rows of removals, as the operation descriptions give them.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerRemovalRows[] = {
    {5, "deleteCamera", "KGMDeleteCameraRequest", "KGMDeleteCameraResponse", 5, 5, METHOD_POST},
    {9, "deleteClient", "KGMDeleteClientRequest", "KGMDeleteClientResponse", 9, 9, METHOD_POST},
    {21, "deleteRecord", "KGMDeleteRecordRequest", "KGMDeleteRecordResponse", 21, 21, METHOD_POST},
    {215, "funDeleteStoragePlan", "KGMDeletePlanStorageRequest", "KGMDeletePlanStorageResponse", 215, 215, METHOD_POST},
    {336, "deleteIscsiRecord", "KGMDelISCSIRecordNotifyRequest", "KGMDelISCSIRecordNotifyResponse", 336, 336, METHOD_POST},
    {1024, "funDeletePicInfo", "KGMFunDeletePicInfoRequest", "KGMFunDeletePicInfoResponse", 1024, 1024, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerRemovalRows);

}  // namespace
