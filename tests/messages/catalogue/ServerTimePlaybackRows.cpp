// The server rows of time and iSCSI playback, as the operation descriptions give them.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerTimePlaybackRows[] = {
    {85, "startTimePlayback", "KGMTimePlayRequest", "KGMTimePlayResponse", 85, 85, METHOD_POST},
    {341, "issciTimePlayback", "KGMIscsiPlaybackByTimeRequest", "KGMIscsiPlaybackByTimeResponse", 341, 341, METHOD_POST},
    {348, "cuStopIscsiPlayback", "KGMCUStopIscsiPlayBackRequest", "KGMCUStopIscsiPlayBackResponse", 348, 348, METHOD_POST},
    {349, "stopIscsiPlayback", "KGMStopIscsiPlaybackRequest", "KGMStopIscsiPlaybackResponse", 349, 349, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerTimePlaybackRows);

}  // namespace
