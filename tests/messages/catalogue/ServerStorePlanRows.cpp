// The server operations of MDS configurations and iSCSI store plans, typed from their descriptions.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerStorePlanRows[] = {
    {334, "setMdsCfg", "KGMGetDevMdsCfgRequest", "KGMGetDevMdsCfgResponse", 334, 334, METHOD_POST},
    {335, "notifyDevMdsCfg", "KGMDevDMSCFGNotifyRequest", "KGMDevDMSCFGNotifyResponse", 335, 335,
     METHOD_POST},
    {350, "getIscsiStorePlan", "KGMGetIscsiStorePlanRequest", "KGMGetIscsiStorePlanResponse", 350,
     350, METHOD_POST},
    {351, "iscsiStorePlanNotify", "KGMIscsiStorePlanNotifyRequest",
     "KGMIscsiStorePlanNotifyResponse", 351, 351, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerStorePlanRows);

}  // namespace
