#include "PTSHandler/CPTSHandle.h"

#include "PTSHandler/CBasePTS.h"
#include "logging/LogPrint.h"
#include "messaging/CNetReceiver.h"
#include "sdk/EasSettings.h"

CPTSHandle::CPTSHandle() : nextHandle_(0) {}

CPTSHandle::~CPTSHandle() {
  std::map<uint32_t, ConnectionRef> all;
  {
    QZ_Guard<QZ_Mutex> guard(lock_);
    all.swap(servers_);
  }
  // Outside the lock: a callback in progress may still call an export.
  for (auto& item : all) LetGo(std::move(item.second));
}

bool CPTSHandle::AddPTS(uint32_t handle, ConnectionRef connection) {
  QZ_Guard<QZ_Mutex> guard(lock_);
  return servers_.emplace(handle, std::move(connection)).second;
}

CPTSHandle::ConnectionRef CPTSHandle::TakeOut(uint32_t serverId) {
  for (auto it = servers_.begin(); it != servers_.end(); ++it) {
    if (it->second->serverId == serverId) {
      QZ_LOG(LOG_INFO, "PTS server %u (handle %u) removed", serverId, it->first);
      ConnectionRef connection = std::move(it->second);
      servers_.erase(it);
      return connection;
    }
  }
  return nullptr;
}

void CPTSHandle::LetGo(ConnectionRef connection) {
  if (connection == nullptr) return;
  connection->Close();
  // A callback for it that began before the close may still run on the
  // receiver; from a host thread, wait for it, so that none runs once the
  // export returns. On the receiver no other callback can be running.
  AwaitPollInProgress();
  // The last holder frees it: here, or the tick once its attempt is over.
  connection.reset();
}

int CPTSHandle::DeletePTS(uint32_t serverId) {
  ConnectionRef gone;
  {
    QZ_Guard<QZ_Mutex> guard(lock_);
    gone = TakeOut(serverId);
  }
  LetGo(std::move(gone));
  return 0;
}

int32_t CPTSHandle::AddServer(const EAS_PtsServerRecord& record) {
  uint32_t handle = nextHandle_.fetch_add(1) + 1;
  // Built without the lock; the old connection goes and the new one comes
  // in one hold of it, so two adds of one server id never leave two.
  ConnectionRef connection =
      CBasePTS::MakeShared(handle, record.serverId, record.ip, record.ipy, record.port);
  connection->picPort = record.picPort;
  connection->picPorty = record.picPorty;
  ConnectionRef old;
  bool entered;
  {
    QZ_Guard<QZ_Mutex> guard(lock_);
    old = TakeOut(record.serverId);
    // The lock is re-entrant: AddPTS enters it within this one hold.
    entered = AddPTS(handle, connection);
    // Under the lock: another thread may replace the connection after it.
    if (entered) {
      QZ_LOG(LOG_INFO, "PTS server %u [%s, %s : %u] added as handle %u", record.serverId,
             connection->ip, connection->ipy, record.port, handle);
    }
  }
  LetGo(std::move(old));
  // Cannot happen (handles are never given out twice); the old one stays
  // removed, as asked, and the new one goes outside the lock too.
  if (!entered) return -1;
  return static_cast<int32_t>(handle);
}

int CPTSHandle::OnTick(uint32_t) {
  // The lock only to see which connections there are: connects and logins
  // run without it, each on a reference of the tick's own.
  {
    QZ_Guard<QZ_Mutex> guard(lock_);
    tickList_.clear();
    for (auto& item : servers_) tickList_.push_back(item.second);
  }
  uint32_t interval = PtsReconnectInterval.load();
  for (ConnectionRef& connection : tickList_) {
    // No attempt waits for its peer here: each begun one is looked at on
    // every pass, so a server that cannot be reached delays no other.
    if (connection->ConnectInProgress()) {
      connection->ContinueConnect();
      continue;
    }
    int64_t now = MonotonicSeconds();
    // A server never tried is tried now, whatever the interval.
    if (ReconnectDue(now, connection->lastConnectTry, interval)) {
      connection->lastConnectTry = now;
      connection->Connect();
    }
  }
  // Connections removed meanwhile are freed here, on the worker.
  tickList_.clear();
  return 1;
}

size_t CPTSHandle::ServerCount() {
  QZ_Guard<QZ_Mutex> guard(lock_);
  return servers_.size();
}
