// CPTSHandle: the PTS side of the service core, registered as handler 2
// ("PTSHandler"). Holds every PTS server connection under the handle it
// gave out, lets the exports add, replace and remove servers, and, as the
// periodic work of its worker, reconnects every server whose interval has
// passed.
//
// Threads: host threads call AddServer and DeletePTS; the PTS worker runs
// OnTick; the destructor runs after the worker stopped. lock_ is held for
// each whole operation, also across the connects of a tick (up to 3 s per
// address), so a host call may wait that long; the receiver thread never
// takes it.
#ifndef PTSHANDLER_CPTSHANDLE_H
#define PTSHANDLER_CPTSHANDLE_H

#include <atomic>
#include <cstdint>
#include <map>

#include "EAS_SDK.h"
#include "QZ_API/QZ_Mutex.h"
#include "sdk/IPlateChain.h"

class CBasePTS;

class CPTSHandle : public IPlateChain {
 public:
  CPTSHandle();
  // Destroys every connection (no offline reports).
  ~CPTSHandle() override;

  // Enters `connection` under `handle` unless the handle is taken (then
  // nothing is entered and false is returned; the caller still owns it).
  bool AddPTS(uint32_t handle, CBasePTS* connection);
  // Destroys the first connection (ascending handle) whose serverId is
  // `serverId`. 0 whether or not one was found.
  int DeletePTS(uint32_t serverId);

  // What EAS_AddPTS does: replaces a server with the record's serverId, in
  // one step, by the connection for the record under the next handle, and
  // returns the handle.
  int32_t AddServer(const EAS_PtsServerRecord& record);

  int OnPdu(uint32_t threadId, IPdu* pdu) override { return 0; }
  // The reconnect pass. Returns 1.
  int OnTick(uint32_t threadId) override;

  size_t ServerCount();

 private:
  QZ_Mutex lock_;  // re-entrant
  std::map<uint32_t, CBasePTS*> servers_;  // owned; guarded by lock_
  std::atomic<uint32_t> nextHandle_;
};

#endif  // PTSHANDLER_CPTSHANDLE_H
