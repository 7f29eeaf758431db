// The server rows of PTZ and preset points, as the operation descriptions give them.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerPtzRows[] = {
    {70, "internalPtz", "KGMPtzRequest", "KGMPtzResponse", 70, 70, METHOD_POST},
    // The request is the server family's; the answer is the client unit's
    // point answer, made with 78's id (registered with the client-unit rows).
    {79, "prePoint", "KGMPointRequest", "KGMCUPointResponse", 79, 78, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerPtzRows);

}  // namespace
