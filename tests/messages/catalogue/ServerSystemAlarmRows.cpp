// The server operations of system alarms and storage-plan updates, typed from their descriptions.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerSystemAlarmRows[] = {
    {144, "funSystemAlarm", "KGMFUNSystemAlarmRequest", "KGMFUNSystemAlarmResponse", 144, 144,
     METHOD_POST},
    {214, "funUpdateStoragePlan", "KGMUpdatePlanStorageRequest", "KGMUpdatePlanStorageResponse",
     214, 214, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerSystemAlarmRows);

}  // namespace
