// The server operations of domain playback, typed from their descriptions.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerDomainPlaybackRows[] = {
    {110, "startDomainPlayback", "KGMDomainPlayRequest", "KGMDomainPlayResponse", 110, 110,
     METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerDomainPlaybackRows);

}  // namespace
