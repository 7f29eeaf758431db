// The server rows of playback start and stop, as the operation descriptions give them.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerPlaybackRows[] = {
    {20, "startPlayback", "KGMStartPlaybackRequest", "KGMStartPlaybackResponse", 20, 20, METHOD_POST},
    {71, "stopPlayback", "KGMStopPlaybackRequest", "KGMStopPlaybackResponse", 71, 71, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerPlaybackRows);

}  // namespace
