// Catalogue rows of the client unit's door access, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuDoorRows[] = {
    {135, "cuDoorProgram", "KGMCUDoorProgramRequest", "KGMCUDoorProgramResponse", 135, 135, METHOD_POST},
    {164, "cuSetDoorAuth", "KGMCUSetDoorAuthRequest", "KGMCUSetDoorAuthResponse", 164, 0, METHOD_POST},
    {165, "cuGetDoorAuth", "KGMCUGetDoorAuthRequest", "KGMCUGetDoorAuthResponse", 165, 165, METHOD_POST},
    {166, "cuDelDoorAuth", "KGMCUDelDoorAuthRequest", "KGMCUDelDoorAuthResponse", 166, 0, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuDoorRows);

}  // namespace
