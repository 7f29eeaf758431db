// Vehicle-information sessions.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kVehicleSessionRows[] = {
    {200, "cuStartCarInfo", "KGMCUCarInfoRequest", "KGMCUCarInfoResponse", 200, 200, METHOD_POST},
    {201, "cuStopCarInfo", "KGMCUStopCarInfoRequest", "KGMCUStopCarInfoResponse", 201, 201,
     METHOD_POST},
};
EAS_CATALOGUE_ROWS(kVehicleSessionRows);

}  // namespace
