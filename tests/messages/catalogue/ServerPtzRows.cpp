// The server rows of PTZ and preset points, as the operation descriptions give them.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerPtzRows[] = {
    {70, "internalPtz", "KGMPtzRequest", "KGMPtzResponse", 70, 70, METHOD_POST},
    // The answer side is the client unit's point answer (class of "cuPrePoint",
    // storing 78); its issue registers it and completes this row.
    {79, "prePoint", "KGMPointRequest", nullptr, 79, 0, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerPtzRows);

}  // namespace
