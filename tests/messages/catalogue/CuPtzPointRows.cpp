// Catalogue rows of the client unit's PTZ and preset points, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuPtzPointRows[] = {
    {65, "cuPtz", "KGMCUPtzRequest", "KGMCUPtzResponse", 65, 65, METHOD_POST},
    {78, "cuPrePoint", "KGMCUPointRequest", "KGMCUPointResponse", 78, 78, METHOD_POST},
    {106, "cuPtzArrange", "KGMCUPtzArrangeRequest", "KGMCUPtzArrangeResponse", 106, 106, METHOD_POST},
    {107, "cuPtzNotify", "KGMCUPtzNotifyRequest", "KGMCUPtzNotifyResponse", 107, 107, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuPtzPointRows);

}  // namespace
