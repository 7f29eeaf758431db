// Catalogue rows of the client unit's DMS connection and device grant, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuGrantRows[] = {
    {66, "cuConnectToDMS", "KGMCUConnectToDMSRequest", "KGMCUConnectToDMSResponse", 66, 66, METHOD_POST},
    {67, "cuDeviceGrant", "KGMCUDeviceGrantRequest", "KGMCUDeviceGrantResponse", 67, 67, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuGrantRows);

}  // namespace
