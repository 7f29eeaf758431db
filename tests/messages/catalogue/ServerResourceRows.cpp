// The server operations of resources, unit login and server information, typed from their
// descriptions.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerResourceRows[] = {
    {316, "GetResource", "KGMGetResourceRequest", "KGMGetResourceResponse", 316, 316, METHOD_POST},
    {317, "SendResource", "KGMSendResourceRequest", "KGMSendResourceResponse", 317, 317,
     METHOD_POST},
    {318, "Login", "KGMLoginRequest", "KGMLoginResponse", 318, 318, METHOD_POST},
    {319, "NotifyServerInfoChange", "KGMNotifyServerInfoChangeRequest",
     "KGMNotifyServerInfoChangeResponse", 319, 319, METHOD_POST},
    {320, "GetServerInfo", "KGMGetServerInfoRequest", "KGMGetServerInfoResponse", 320, 320,
     METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerResourceRows);

}  // namespace
