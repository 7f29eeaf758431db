// The server rows of talk, with the client unit's "cuStopTalk", as the operation descriptions give them.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerTalkRows[] = {
    {99, "cuStopTalk", "KGMCUStopTalkRequest", "KGMCUStopTalkResponse", 99, 99, METHOD_POST},
    {100, "startTalk", "KGMStartTalkRequest", "KGMStartTalkResponse", 100, 100, METHOD_POST},
    {101, "stopTalk", "KGMStopTalkRequest", "KGMStopTalkResponse", 101, 101, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerTalkRows);

}  // namespace
