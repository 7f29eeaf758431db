// The server rows of unregistration, as the operation descriptions give them.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerUnregistrationRows[] = {
    {39, "unregister", "KGMUnregisterFromBlsRequest", "KGMUnregisterFromBlsResponse", 39, 39, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerUnregistrationRows);

}  // namespace
