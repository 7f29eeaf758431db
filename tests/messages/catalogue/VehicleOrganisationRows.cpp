// Organisation and device lookups.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kVehicleOrganisationRows[] = {
    {1029, "cuGetDeviceByChannelID", "KGMCUGetDeviceByChannelIDRequest",
     "KGMCUGetDeviceByChannelIDResponse", 1029, 1029, METHOD_POST},
    {1030, "cuGetOrgByID", "KGMCUGetOrgByIDRequest", "KGMCUGetOrgByIDResponse", 1030, 1030,
     METHOD_POST},
    {1031, "cuGetManuFacByID", "KGMCUGetManuFacByIDRequest", "KGMCUGetManuFacByIDResponse", 1031,
     1031, METHOD_POST},
    {2002, "cuGetDevTree", "KGMCUGetDeviceTreeRequest", "KGMCUGetDeviceTreeResponse", 2002, 2002,
     METHOD_POST},
    {2003, "cuGetOrgTree", "KGMCUGetOrgTreeRequest", "KGMCUGetOrgTreeResponse", 2003, 2003,
     METHOD_POST},
};
EAS_CATALOGUE_ROWS(kVehicleOrganisationRows);

}  // namespace
