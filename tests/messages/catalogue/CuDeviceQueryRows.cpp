// Catalogue rows of the client unit's device information and status queries, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuDeviceQueryRows[] = {
    {63, "cuGetDeviceStatus", "KGMCUGetDeviceStatusRequest", "KGMCUGetDeviceStatusResponse", 63, 63, METHOD_POST},
    {174, "cuGetDevDms", "KGMCUGetDevDmsRequest", "KGMCUGetDevDmsResponse", 174, 174, METHOD_POST},
    {353, "cuGetDeviceStreamType", "KGMCUGetDeviceStreamTypeRequest", "KGMCUGetDeviceStreamTypeResponse", 353, 353, METHOD_POST},
    {1020, "cuGetBusInfo", "KGMCUGetBusInfoRequest", "KGMCUGetBusInfoResponse", 1020, 1020, METHOD_POST},
    {1025, "cuGetDeviceInfo", "KGMCUGetDeviceInfoRequest", "KGMCUGetDeviceInfoResponse", 1025, 1025, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuDeviceQueryRows);

}  // namespace
