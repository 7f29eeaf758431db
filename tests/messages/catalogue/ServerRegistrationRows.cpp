// The server rows of camera, client and DVR registration, as the operation descriptions give them.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerRegistrationRows[] = {
    {4, "addCamera", "KGMAddCameraRequest", "KGMAddCameraResponse", 4, 4, METHOD_POST},
    {8, "addClient", "KGMAddClientRequest", "KGMAddClientResponse", 8, 8, METHOD_POST},
    {54, "addDvr", "KGMAddDvrRequest", "KGMAddDvrResponse", 54, 54, METHOD_POST},
    {55, "deleteDvr", "KGMDeleteDvrRequest", "KGMDeleteDvrResponse", 55, 55, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerRegistrationRows);

}  // namespace
