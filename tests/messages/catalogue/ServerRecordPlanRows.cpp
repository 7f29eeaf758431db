// The server operations of record plans and iSCSI record notices, typed from their descriptions.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerRecordPlanRows[] = {
    {105, "recordPlanAdd", "KGMAddRecordPlanRequest", "KGMAddRecordPlanResponse", 105, 105,
     METHOD_POST},
    {337, "addIscsiRecord", "KGMAddISCSIRecordNotifyRequest", "KGMAddISCSIRecordNotifyResponse",
     337, 337, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerRecordPlanRows);

}  // namespace
