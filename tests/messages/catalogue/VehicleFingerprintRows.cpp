// Fingerprints.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kVehicleFingerprintRows[] = {
    {2000, "GetDactylogram", "KGMGetDactylogramRequest", "KGMGetDactylogramResponse", 2000, 2000,
     METHOD_POST},
};
EAS_CATALOGUE_ROWS(kVehicleFingerprintRows);

}  // namespace
