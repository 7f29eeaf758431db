// CPTSHandle: the PTS side of the service core, registered as handler 2
// ("PTSHandler"). Holds every PTS server connection under the handle it
// gave out, lets the exports add, replace and remove servers, and, as the
// periodic work of its worker, reconnects every server whose interval has
// passed. The attempts of different servers overlap: the tick begins each
// due one and looks at those under way on every pass, never waiting for a
// peer, so a server that cannot be reached holds no other back (only the
// lookup of a name runs on the worker).
//
// Threads: host threads call AddServer and DeletePTS, also from inside any
// host callback; the PTS worker runs OnTick; the destructor runs after the
// worker stopped. lock_ guards the map alone: it is never held while a
// connection connects, logs in, sends, closes or is freed, and no callback
// waits for it long. The registry and the tick share each connection: the
// tick tries the connections it found due with a reference of its own and
// no lock, so a connection removed meanwhile lives until the tick lets it
// go (closed, it no longer connects or reports).
//
// A connection taken out of the map is closed (no offline report) and let
// go outside the lock. From a host thread the call returns only once no
// callback for that server runs any more; from inside a callback the
// server it is called for is freed after that callback has returned.
#ifndef PTSHANDLER_CPTSHANDLE_H
#define PTSHANDLER_CPTSHANDLE_H

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "EAS_SDK.h"
#include "QZ_API/QZ_Mutex.h"
#include "sdk/IPlateChain.h"

class CBasePTS;

class CPTSHandle : public IPlateChain {
 public:
  CPTSHandle();
  // Closes and lets go every connection (no offline reports).
  ~CPTSHandle() override;

  // Enters `connection` under `handle` unless the handle is taken (then
  // nothing is entered and false is returned).
  bool AddPTS(uint32_t handle, std::shared_ptr<CBasePTS> connection);
  // Removes the first connection (ascending handle) whose serverId is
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
  typedef std::shared_ptr<CBasePTS> ConnectionRef;

  // Takes the first connection with `serverId` out of the map (null when
  // none). Caller holds lock_.
  ConnectionRef TakeOut(uint32_t serverId);
  // Closes a connection taken out of the map and drops the reference. No
  // lock held.
  static void LetGo(ConnectionRef connection);

  QZ_Mutex lock_;
  std::map<uint32_t, ConnectionRef> servers_;  // guarded by lock_
  std::atomic<uint32_t> nextHandle_;
  std::vector<ConnectionRef> tickList_;  // worker only: what one tick tries
};

#endif  // PTSHANDLER_CPTSHANDLE_H
