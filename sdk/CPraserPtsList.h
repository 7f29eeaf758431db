// CPraserPtsList: reads the PTS list that PCS pushes in a "funNotifyPtsList"
// notification: XML whose first "PTSLIST" element holds one entry per
// server (its first "pts" child and every element sibling after it), each
// entry's values given as attributes.
#ifndef SDK_CPRASERPTSLIST_H
#define SDK_CPRASERPTSLIST_H

#include <cstdint>
#include <map>

struct PtsListEntry {
  uint32_t id = 0;  // the key of the list
  char name[256] = {};
  char ip[64] = {};
  uint32_t serverId = 0;
  uint32_t type = 0;
  uint32_t bandWidth = 0;
  char ipy[64] = {};
  uint32_t port = 0;
  char coding[256] = {};
  uint32_t picPort = 0;
  uint32_t picPorty = 0;
};

class CPraserPtsList {
 public:
  virtual ~CPraserPtsList() = default;

  // Parses `xml` into `entries` (ascending id; a later entry with an id
  // already there replaces the earlier one). 0, also for a list without
  // entries; -1 for a null text, text that is no XML document (an "Error
  // in" line on standard output) or one without a "PTSLIST" element.
  int Parse(const char* xml, std::map<uint32_t, PtsListEntry>* entries);
};

#endif  // SDK_CPRASERPTSLIST_H
