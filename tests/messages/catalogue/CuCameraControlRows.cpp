// Catalogue rows of the client unit's camera and device control, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuCameraControlRows[] = {
    {64, "cuDeviceStatus", "KGMCUDeviceStatusRequest", "KGMCUDeviceStatusResponse", 64, 64, METHOD_POST},
    {75, "cuCameraOperation", "KGMCUCameraOperationRequest", "KGMCUCameraOperationResponse", 75, 75, METHOD_POST},
    {80, "cuDevSet", "KGMCUDeviceSetRequest", "KGMCUDeviceSetResponse", 80, 80, METHOD_POST},
    {115, "cuControlOut", "KGMCUControlOutRequest", "KGMCUControlOutResponse", 115, 115, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuCameraControlRows);

}  // namespace
