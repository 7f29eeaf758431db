// The server operations of DMS clients and grants, typed from their descriptions.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerDmsClientRows[] = {
    {58, "dmsDeleteClient", "KGMDeleteDMSClientRequest", "KGMDeleteDMSClientResponse", 58, 58,
     METHOD_POST},
    {59, "dmsAddClient", "KGMAddDMSClientRequest", "KGMAddDMSClientResponse", 59, 59, METHOD_POST},
    {60, "dmsCancelGrant", "KGMCancelGrantRequest", "KGMCancelGrantResponse", 60, 60, METHOD_POST},
    {61, "dmsGrantClient", "KGMGrantClientRequest", "KGMGrantClientResponse", 61, 61, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerDmsClientRows);

}  // namespace
