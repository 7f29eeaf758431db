// Web organisation and device cascade posts.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kVehicleWebCascadeRows[] = {
    {360, "addAllOrganization", "KGMWebAddALLOrganizationRequest",
     "KGMWebAddALLOrganizationResponse", 360, 360, METHOD_POST},
    {361, "addOrganization", "KGMWebAddOrganizationRequest", "KGMWebAddOrganizationResponse", 361,
     361, METHOD_POST},
    {362, "addAllDevice", "KGMWebAddAllDeviceRequest", "KGMWebAddAllDeviceResponse", 362, 362,
     METHOD_POST},
    {363, "addDevice", "KGMWebAddDeviceRequest", "KGMWebAddDeviceResponse", 363, 363, METHOD_POST},
    {364, "modifyOrganization", "KGMWebModifyOrganizationRequest",
     "KGMWebModifyOrganizationResponse", 364, 364, METHOD_POST},
    {365, "deleteOrganization", "KGMWebDeleteOrganizationRequest",
     "KGMWebDeleteOrganizationResponse", 365, 365, METHOD_POST},
    {366, "modifyDevice", "KGMWebModifyDeviceRequest", "KGMWebModifyDeviceResponse", 366, 366,
     METHOD_POST},
    {367, "deleteDevice", "KGMWebDeleteDeviceRequest", "KGMWebDeleteDeviceResponse", 367, 367,
     METHOD_POST},
    {368, "changeChannelOwer", "KGMWebChangeChnOwerRequest", "KGMWebChangeChnOwerResponse", 368,
     368, METHOD_POST},
    {2016, "webLinkedResource", "KGMWebLinkedResourceRequest", "KGMWebLinkedResourceResponse",
     2016, 2016, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kVehicleWebCascadeRows);

}  // namespace
