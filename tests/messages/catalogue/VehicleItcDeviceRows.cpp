// ITC checkpoint devices.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kVehicleItcDeviceRows[] = {
    {204, "funAddItcDevice", "KGMAddITCDeviceRequset", "KGMAddITCDeviceResponse", 204, 204,
     METHOD_POST},
    {205, "fundelItcDevice", "KGMDeleteItcDeviceRequest", "KGMDeleteItcDeviceResponse", 205, 205,
     METHOD_POST},
};
EAS_CATALOGUE_ROWS(kVehicleItcDeviceRows);

}  // namespace
